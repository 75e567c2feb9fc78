#include "catalogue/Texts.h"

namespace catalogue {
namespace {

constexpr Texts kGerman{
    .alreadyOpen = "AppBewertung ist bereits mit diesen Daten geöffnet.",
    .backupFailed = "Die tägliche Sicherung der Daten konnte nicht angelegt werden. Die Arbeit geht ohne sie weiter.",
    .usage = "Aufruf: appbewertung [--data ORDNER]",
    .about = "Apps für den Mathematikunterricht der Grundschule bewerten und auswählen.",
    .dataOption = "  --data ORDNER  die Daten (appbewertung.db, lang.txt) in ORDNER halten",
    .helpOption = "  --help         diese Hilfe zeigen",
    .versionOption = "  --version      die Version zeigen",
    .dataFolder = "Daten: ",
    .unknownOption = "Unbekannte Angabe: ",
    .missingFolder = "--data braucht einen Ordner.",
};

constexpr Texts kEnglish{
    .alreadyOpen = "AppBewertung is already open with these data.",
    .backupFailed = "Today's backup of the data could not be made. Work goes on without it.",
    .usage = "Usage: appbewertung [--data FOLDER]",
    .about = "Rate and choose apps for mathematics lessons in primary school.",
    .dataOption = "  --data FOLDER  keep the data (appbewertung.db, lang.txt) in FOLDER",
    .helpOption = "  --help         show this help",
    .versionOption = "  --version      show the version",
    .dataFolder = "Data: ",
    .unknownOption = "Unknown argument: ",
    .missingFolder = "--data needs a folder.",
};

}  // namespace

const Texts& textsOf(Language language) { return language == Language::German ? kGerman : kEnglish; }

}  // namespace catalogue
