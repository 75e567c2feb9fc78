// The program: the form model, shown in its Qt window.
#include <QApplication>
#include <filesystem>
#include <iostream>

#include "app/CatalogueFile.h"
#include "app/CopyCatalogue.h"
#include "app/LangFile.h"
#include "desktop/Program.h"

namespace {

// --help, --version and a mistaken command line are answered as command-line
// programs answer, on the terminal and without a window (or a display).
int answer(int argc, char** argv, const app::CommandLine& line) {
    QCoreApplication core(argc, argv);
    const std::string folder = app::chooseDataFolder(line.options.dataFolder, desktop::QtPlatform::applicationFolder(),
                                                     desktop::QtPlatform::standardUserDataFolder());
    const catalogue::Language language = app::storedLanguage(folder);
    if (line.action == app::CommandLine::Action::CopyCatalogue) {
        const app::CopyOutcome outcome = app::copyCatalogue(line.copyFrom, line.copyTo, language);
        (outcome.copied ? std::cout : std::cerr) << outcome.text << "\n";
        return outcome.copied ? 0 : 1;
    }
    const std::string text = app::answerOf(
        line, language, folder, app::describeLocation(app::locationOf(line.options, folder), language));
    // A mistaken command line goes to the error stream with exit code 2; help and version go to
    // standard output with 0.
    if (line.action == app::CommandLine::Action::Mistake) {
        std::cerr << text;
        return 2;
    }
    std::cout << text;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::parseCommandLine({argv + 1, argv + argc});
    if (line.options.dataFolder) line.options.dataFolder = std::filesystem::absolute(*line.options.dataFolder).string();
    if (line.action != app::CommandLine::Action::Run) return answer(argc, argv, line);

    // The rest is the toolkit's (-platform, -style, ...).
    std::vector<char*> toolkitArgs = {argv[0]};
    // The pointers point into the strings of line.rest, which live until main returns;
    // QApplication needs its argc and argv valid for as long as it exists.
    for (std::string& arg : line.rest) toolkitArgs.push_back(arg.data());
    int toolkitArgc = static_cast<int>(toolkitArgs.size());
    // The closing null follows the convention that argv[argc] is null; it is not counted in
    // toolkitArgc.
    toolkitArgs.push_back(nullptr);
    QApplication application(toolkitArgc, toolkitArgs.data());
    // QApplication takes out the options it knows and lowers toolkitArgc; whatever is left after
    // the program name is unknown. For example, "-style Fusion --foo" leaves toolkitArgc at 2 with
    // "--foo" at index 1, which is reported, and the exit code is 2.
    if (toolkitArgc > 1) {
        const std::string folder = app::chooseDataFolder(line.options.dataFolder, desktop::QtPlatform::applicationFolder(),
                                                         desktop::QtPlatform::standardUserDataFolder());
        std::cerr << app::unknownArgumentText(toolkitArgs[1], app::storedLanguage(folder));
        return 2;
    }

    desktop::Program program(desktop::QtPlatform::applicationFolder(), line.options);
    // When start returns false, the program ends with 0 and never runs the event loop.
    if (!program.start()) return 0;
    return application.exec();
}
