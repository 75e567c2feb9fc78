#pragma once
// The run of one scenario file: its own temporary folder that plays the
// executable's folder, the recorder that stands in for the platform, and the
// program once a start step has created it. Steps and checks work on it.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Recorder.h"
#include "TempFolder.h"
#include "Words.h"
#include "app/main.h"

namespace scenario {

using Words = std::vector<std::string>;

class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Recorder& recorder() { return *recorder_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path path(const std::string& name) const { return folder_.path() / name; }

    // The command-line arguments of the coming start.
    void setArguments(Words arguments);
    // Creates the form as the program does, with the given client size.
    void start(double width, double height);
    // The program; fails the step before the start step.
    app::TForm1& program();
    ui::Control& control(const std::string& name);
    template <class T>
    T& controlOf(const std::string& name) {
        ui::Control& c = control(name);
        if (c.kind() != T::kKind)
            fail(name + " is a " + ui::kindName(c.kind()) + ", not a " + ui::kindName(T::kKind));
        return static_cast<T&>(c);
    }

    // Runs one line's words.
    void step(const Words& words);
    // The end of the file: every error report must have been checked.
    void finish();

private:
    TempFolder folder_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<app::TForm1> program_;
    Words arguments_;
};

// A step or a check: how many words it takes (the step's own name
// included; 0 for any number) and what it does.
struct Handler {
    std::size_t words;
    std::function<void(Run&, const Words&)> run;
};
using HandlerTable = std::map<std::string, Handler, std::less<>>;

// The steps by name (file, start, click, ...), and the checks by the word
// after "expect" (dialog, message, sql, ...). An "expect" whose second word
// is no check's name compares a property (Properties.h).
const HandlerTable& steps();
const HandlerTable& checks();

// Fails unless the words are as many as the handler takes.
void needWords(const Words& words, std::size_t count);

}  // namespace scenario
