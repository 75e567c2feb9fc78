/*
 * Runs one scenario against the program. The constructor hands the recorder the temporary folder
 * as the executable folder. start parses the stored arguments as the program's command line and
 * refuses arguments that open no window; it then resolves a relative data folder against the
 * scenario folder, builds TForm1 and has it create its controls. step sends each line to a step, a
 * named check, or a property comparison. finish fails if any error report was left unchecked.
 */
#include "Run.h"

#include "Properties.h"

namespace scenario {

// folder_ is declared before recorder_, so it already exists here. The trailing "/" is needed
// because userDataFolder appends "userdata/" directly.
Run::Run() : recorder_(std::make_unique<Recorder>(folder_.path().string() + "/")) {}

// Destroys the program before the recorder and folder it refers to.
Run::~Run() { program_.reset(); }

void Run::setArguments(Words arguments) {
    if (program_) fail("args must come before start");
    arguments_ = std::move(arguments);
}

void Run::start(double width, double height) {
    if (program_) fail("the form has been created already");
    app::CommandLine line = app::parseCommandLine(arguments_);
    if (line.action != app::CommandLine::Action::Run || !line.rest.empty())
        fail("with these arguments the program answers on the terminal and opens no window");
    // A relative folder is taken from the scenario's folder, as the program
    // takes it from the folder it is started in.
    if (line.options.dataFolder && std::filesystem::path(*line.options.dataFolder).is_relative())
        line.options.dataFolder = path(*line.options.dataFolder).string();
    program_ = std::make_unique<app::TForm1>(*recorder_, width, height, line.options);
    // The lambda reads program_, so it runs only after program_ has been set.
    program_->form.dispatch([this] { program_->create(); });
}

app::TForm1& Run::program() {
    if (!program_) fail("the form has not been created yet (no start step)");
    return *program_;
}

ui::Control& Run::control(const std::string& name) {
    ui::Control* c = program().form.find(name);
    if (!c) fail("no control named " + shown(name));
    return *c;
}

// The count includes the step name: {"click","Button1"} needs 2, and the message says 1 argument.
void needWords(const Words& words, std::size_t count) {
    if (words.size() != count)
        fail("step " + shown(words[0]) + " takes " + std::to_string(count - 1) + " argument(s)");
}

void Run::step(const Words& words) {
    const auto run = [&](const Handler& handler) {
        // A handler count of 0 accepts any number of words.
        if (handler.words != 0) needWords(words, handler.words);
        handler.run(*this, words);
    };
    if (words[0] == "expect") {
        if (words.size() < 2) fail("expect needs what to check");
        const auto check = checks().find(words[1]);
        // A known check name wins. Anything else must be exactly expect, target, value.
        if (check != checks().end()) return run(check->second);
        needWords(words, 3);
        return expectProperty(*this, words[1], words[2]);
    }
    const auto step = steps().find(words[0]);
    if (step == steps().end()) fail("unknown step " + shown(words[0]));
    run(step->second);
}

void Run::finish() {
    // Only the oldest unchecked report is named.
    if (!recorder_->errors.empty()) fail("an error report was never checked: " + shown(recorder_->errors.front()));
}

}  // namespace scenario
