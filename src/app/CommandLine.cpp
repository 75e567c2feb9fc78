#include "app/CommandLine.h"

#include "catalogue/Texts.h"

namespace app {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::Help;
        } else if (arg == "--version") {
            if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Version;
        } else if (arg == "--data" || arg.rfind("--data=", 0) == 0) {
            std::string folder;
            if (arg == "--data") {
                if (i + 1 < args.size()) folder = args[++i];
            } else {
                folder = arg.substr(7);
            }
            if (folder.empty()) {
                line.action = CommandLine::Action::Mistake;
                line.mistake = arg;
                return line;
            }
            line.options.dataFolder = folder;
        } else {
            line.rest.push_back(arg);
        }
    }
    return line;
}

std::string answerOf(const CommandLine& line, catalogue::Language language, const std::string& dataFolder) {
    const catalogue::Texts& t = catalogue::textsOf(language);
    switch (line.action) {
        case CommandLine::Action::Version: return "appbewertung " + std::string(catalogue::kVersion) + "\n";
        case CommandLine::Action::Mistake: return std::string(t.missingFolder) + "\n" + std::string(t.usage) + "\n";
        case CommandLine::Action::Help:
        case CommandLine::Action::Run: break;
    }
    std::string text;
    for (std::string_view row : {t.usage, t.about, std::string_view(), t.dataOption, t.helpOption, t.versionOption,
                                 std::string_view()})
        text += std::string(row) + "\n";
    return text + std::string(t.dataFolder) + dataFolder + "\n";
}

std::string unknownArgumentText(const std::string& argument, catalogue::Language language) {
    const catalogue::Texts& t = catalogue::textsOf(language);
    return std::string(t.unknownOption) + argument + "\n" + std::string(t.usage) + "\n";
}

}  // namespace app
