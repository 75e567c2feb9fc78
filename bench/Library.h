#pragma once
// The seeded library that the cases share.

#include <memory>
#include <stdexcept>
#include <string>

#include "Recorder.h"
#include "SeedApps.h"
#include "TempFolder.h"
#include "app/main.h"
#include "ui/UserActions.h"

constexpr int kApps = 499;

// A temporary folder with appbewertung.db holding 499 apps, each with its
// two tables, and the program started on it.
class Library {
public:
    Library() {
        seed();
        recorder_ = std::make_unique<scenario::Recorder>(folder_.path().string() + "/");
        form_ = std::make_unique<app::TForm1>(*recorder_);
        form_->create();
        ui::user::click(form_->c.ButStartSTART);
        if (!recorder_->errors.empty()) throw std::runtime_error(recorder_->errors.front());
    }
    ~Library() { form_.reset(); }
    app::TForm1& form() { return *form_; }
    scenario::Recorder& recorder() { return *recorder_; }
    std::string database() const { return (folder_.path() / "appbewertung.db").string(); }

    // Opens the app in list row `row` as a double click does.
    void open(int row) {
        ui::user::selectCell(form_->c.TGridMain, 0, row);
        ui::user::doubleClick(form_->c.TGridMain);
    }
    void answerYes() { recorder_->queueAnswer(ui::modal::kYes); }
    void check() {
        if (!recorder_->errors.empty()) throw std::runtime_error(recorder_->errors.front());
    }

private:
    void seed() { seedApps(database(), kApps); }

    TempFolder folder_;
    std::unique_ptr<scenario::Recorder> recorder_;
    std::unique_ptr<app::TForm1> form_;
};

// Made at its first use, and kept for every case after.
inline Library& library() {
    static Library instance;
    return instance;
}
