#include "catalogue/Failures.h"

namespace catalogue {

std::string describe(const ui::Failure& failure, Language) {
    using Kind = ui::Failure::Kind;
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
        case Kind::NoBackupOfDamaged:
            return "Keine Sicherung in \"" + failure.where + "\": Die Datenbank ist beschädigt (" + failure.detail + ").";
    }
    return failure.detail;
}

std::string describe(const std::exception& error, Language language) {
    if (const auto* failure = dynamic_cast<const ui::FailureError*>(&error)) return describe(failure->failure(), language);
    return error.what();
}

}  // namespace catalogue
