/*
 * Turns the program's arguments into a CommandLine and builds the text printed when the window is
 * not opened. parseCommandLine walks the arguments once. It collects the program's own options and
 * keeps everything else, in order, in rest. The first wrong option ends parsing and is returned at
 * once. answerOf and unknownArgumentText then build the printed text in the chosen language from
 * the catalogue's texts.
 */
#include "app/CommandLine.h"

#include "catalogue/ServerTexts.h"
#include "catalogue/Texts.h"

namespace app {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help replaces whatever action came before, including Version and CopyCatalogue.
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::Help;
        } else if (arg == "--version") {
            // Version only replaces Run, so "--help --version" still prints the help.
            if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Version;
        } else if (arg == "--catalogue" || arg.rfind("--catalogue=", 0) == 0) {
            std::string catalogueLine;
            if (arg == "--catalogue") {
                // The separate form takes the next argument whatever it is, so "--catalogue
                // --help" takes "--help" as the catalogue.
                if (i + 1 < args.size()) catalogueLine = args[++i];
            } else {
                // 12 is the length of "--catalogue=", so "--catalogue=x" gives "x".
                catalogueLine = arg.substr(12);
            }
            if (catalogueLine.empty()) {
                line.action = CommandLine::Action::Mistake;
                line.mistake = "--catalogue";
                return line;
            }
            line.options.catalogue = catalogueLine;
        } else if (arg == "--copy-catalogue") {
            // Two further non-empty arguments are needed. With args {"--copy-catalogue", "a"}, i +
            // 2 = 2 is not below the size 2, so this is a mistake.
            if (i + 2 >= args.size() || args[i + 1].empty() || args[i + 2].empty()) {
                line.action = CommandLine::Action::Mistake;
                line.mistake = "--copy-catalogue";
                return line;
            }
            if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::CopyCatalogue;
            line.copyFrom = args[i + 1];
            line.copyTo = args[i + 2];
            // Skips FROM and TO so that they are not read as options.
            i += 2;
        } else if (arg == "--data" || arg.rfind("--data=", 0) == 0) {
            std::string folder;
            if (arg == "--data") {
                if (i + 1 < args.size()) folder = args[++i];
            } else {
                // 7 is the length of "--data=".
                folder = arg.substr(7);
            }
            if (folder.empty()) {
                line.action = CommandLine::Action::Mistake;
                // Unlike the catalogue options, this keeps the argument as written ("--data" or
                // "--data=..."). answerOf shows the missing-folder text for any mistake other than
                // the two catalogue options.
                line.mistake = arg;
                return line;
            }
            line.options.dataFolder = folder;
        } else {
            // Kept in their order for the toolkit.
            line.rest.push_back(arg);
        }
    }
    return line;
}

// Only Version and Mistake return early. Help, CopyCatalogue and Run all fall through to the help
// text.
std::string answerOf(const CommandLine& line, catalogue::Language language, const std::string& dataFolder,
                     const std::string& catalogueLine) {
    const catalogue::Texts& t = catalogue::textsOf(language);
    const catalogue::ServerTexts& s = catalogue::serverTextsOf(language);
    switch (line.action) {
        case CommandLine::Action::Version: return "appbewertung " + std::string(catalogue::kVersion) + "\n";
        case CommandLine::Action::Mistake: {
            std::string_view what = t.missingFolder;
            if (line.mistake == "--catalogue") what = s.missingCatalogue;
            if (line.mistake == "--copy-catalogue") what = s.missingCopy;
            return std::string(what) + "\n" + std::string(t.usage) + "\n";
        }
        case CommandLine::Action::Help:
        case CommandLine::Action::CopyCatalogue:
        case CommandLine::Action::Run: break;
    }
    std::string text;
    // The empty views add blank lines: one after the about text and one after the options.
    for (std::string_view row : {t.usage, t.about, std::string_view(), t.dataOption, s.catalogueOption, s.copyOption,
                                 t.helpOption, t.versionOption, std::string_view()})
        text += std::string(row) + "\n";
    text += std::string(t.dataFolder) + dataFolder + "\n";
    // The catalogue line is added only when the caller passes one.
    if (!catalogueLine.empty()) text += catalogueLine + "\n";
    return text;
}

std::string unknownArgumentText(const std::string& argument, catalogue::Language language) {
    const catalogue::Texts& t = catalogue::textsOf(language);
    return std::string(t.unknownOption) + argument + "\n" + std::string(t.usage) + "\n";
}

}  // namespace app
