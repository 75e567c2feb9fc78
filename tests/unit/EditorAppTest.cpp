// The app in the editor: an app put into the editor's controls comes back
// out of them unchanged, field for field and criterion for criterion.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "editing/EditorApp.h"
#include "editing/Import.h"
#include "evaluation/routinen.h"
#include "ui/UserActions.h"

namespace {

// An app as the editor can hold it: texts within the fields' limits, class
// indexes the combo boxes show, and criteria that the editor's rules leave
// as they are (asStored settles them).
appdata::App someApp(std::mt19937& random) {
    appdata::App app;
    app.name = "Name " + std::to_string(random() % 1000) + " 'ä'";
    app.content = random() % 2 ? "Inhalt" : "";
    app.goals = "Ziele 😀";
    for (appdata::Platform& platform : app.platforms)
        platform = {random() % 2 == 0, random() % 3 ? "https://example.org/" + std::to_string(random() % 50) : ""};
    app.university = random() % 2;
    app.kindergarten = random() % 2;
    app.school = random() % 2;
    app.classFrom = static_cast<int>(random() % 13);
    app.classTo = static_cast<int>(random() % 13);
    for (int i = 0; i < ui::kKeyCount; ++i) {
        app.criteria[i] = {static_cast<int>(random() % 101), static_cast<int>(random() % 101), {}};
        if (ui::roleOf(ui::keyAt(i)) == ui::SlotRole::Free && random() % 2) app.criteria[i].question = "Frage " + std::to_string(i);
    }
    return editing::asStored(app);
}

TEST(EditorApp, AnAppShownInTheEditorComesBackUnchanged) {
    TempFolder folder;
    scenario::Recorder platform(folder.path().string() + "/");
    app::TForm1 form(platform);
    std::ofstream(folder.path() / "lang.txt") << "0\n";
    form.create();
    ui::user::click(form.c.ButStartSTART);
    std::mt19937 random(20261213);
    for (int round = 0; round < 40; ++round) {
        const appdata::App app = someApp(random);
        evaluation::eingabenleeren(form.c);
        editing::showApp(form.c, app);
        evaluation::berechnung(form.c);
        EXPECT_EQ(editing::editorApp(form.c), app) << "round " << round;
    }
}

}  // namespace
