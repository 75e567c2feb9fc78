#include "catalogue/Failures.h"

namespace catalogue {
namespace {

bool german(Language language) { return language == Language::German; }

// "„name“" in German, "“name”" in English: a file or a catalogue in a sentence.
std::string named(const std::string& where, Language language) {
    return german(language) ? "„" + where + "“" : "\"" + where + "\"";
}

// A plain sentence above the failing part's own words.
std::string withDetail(const std::string& sentence, const std::string& detail) {
    return detail.empty() ? sentence : sentence + "\n" + detail;
}

}  // namespace

std::string describe(const ui::Failure& failure, Language language) {
    using Kind = ui::Failure::Kind;
    const std::string where = named(failure.where, language);
    switch (failure.kind) {
        case Kind::Failed: return failure.detail;
        case Kind::CannotOpen:
            return "Die Datenbank \"" + failure.where + "\" kann nicht geöffnet werden: " + failure.detail;
        case Kind::EmptyDatabase:
            return "Die Datenbank \"" + failure.where +
                   "\" kann nicht geöffnet werden: Die Datei ist leer. Sie wird nicht verändert; bitte sichern oder "
                   "entfernen Sie sie.";
        case Kind::MissingColumn: return "Die Tabelle " + failure.where + " hat keine Spalte " + failure.detail + ".";
        case Kind::NoBackup: return "Keine Sicherung in \"" + failure.where + "\": " + failure.detail;
        case Kind::Damaged:
            return withDetail(german(language) ? "Die Datenbank " + where + " ist beschädigt."
                                               : "The database " + where + " is damaged.",
                              failure.detail);
        case Kind::DiskFull:
            return withDetail(german(language)
                                  ? "Die Datenbank " + where +
                                        " kann nicht geschrieben werden, weil der Datenträger voll ist. Bitte schaffen "
                                        "Sie Platz und versuchen Sie es dann noch einmal."
                                  : "The database " + where +
                                        " cannot be written because the disk is full. Please free some space, then try "
                                        "again.",
                              failure.detail);
        case Kind::ReadOnly:
            return withDetail(german(language)
                                  ? "Die Datenbank " + where +
                                        " kann nur gelesen werden. Bitte prüfen Sie, ob die Datei und ihr Ordner "
                                        "geschrieben werden dürfen."
                                  : "The database " + where +
                                        " can only be read. Please check that the file and its folder may be written.",
                              failure.detail);
        case Kind::Busy:
            return withDetail(german(language)
                                  ? "Die Datenbank " + where +
                                        " wird gerade von einem anderen Programm benutzt. Bitte beenden Sie es und "
                                        "versuchen Sie es dann noch einmal."
                                  : "The database " + where +
                                        " is in use by another program. Please end it, then try again.",
                              failure.detail);
    }
    return failure.detail;
}

std::string describe(const std::exception& error, Language language) {
    if (const auto* failure = dynamic_cast<const ui::FailureError*>(&error)) return describe(failure->failure(), language);
    return error.what();
}

}  // namespace catalogue
