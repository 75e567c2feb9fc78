/*
 * Turns a ui::Failure, or any exception, into the sentence the user reads. describe switches on
 * the failure's kind. The local file and database kinds paste where and detail into fixed
 * sentences. Damaged, full, read-only and busy databases get a sentence in the chosen language
 * through plain, with the part's own detail on the next line. The server kinds fill a ServerTexts
 * template through formatted. The exception overload unwraps a FailureError and otherwise passes
 * the exception's own text on.
 */
#include "catalogue/Failures.h"

#include "catalogue/ExchangeTexts.h"
#include "catalogue/ServerTexts.h"

namespace catalogue {
namespace {

// A file or a catalogue in a sentence: „name“ in German, "name" in English.
std::string named(const std::string& where, Language language) {
    // Wraps the name in German low-high quotes or in English straight quotes, whichever the
    // language picks.
    return inLanguage<std::string>(language, "„" + where + "“", "\"" + where + "\"");
}

// A plain sentence in the language, above the failing part's own words.
std::string plain(Language language, const std::string& german, const std::string& english,
                  const std::string& detail) {
    // An empty detail gives the sentence alone, with no trailing line break. Otherwise the detail
    // follows on a line of its own.
    const std::string& sentence = inLanguage(language, german, english);
    return detail.empty() ? sentence : sentence + "\n" + detail;
}

}  // namespace

std::string describe(const ui::Failure& failure, Language language) {
    using Kind = ui::Failure::Kind;
    // Both database phrases are built, each with its own language's quotes, before the switch.
    // plain then keeps only the one that matches the language.
    const std::string database = "Die Datenbank " + named(failure.where, Language::German);
    const std::string theDatabase = "The database " + named(failure.where, Language::English);
    const ServerTexts& t = serverTextsOf(language);
    // A shared catalogue's sentence: %1 the server, %2 the database, %3 the
    // detail (left out with its line when empty).
    const auto server = [&](std::string_view text) {
        // Fills %1 with where (the server), %2 with the database and %3 with the detail. It then
        // drops trailing line breaks, so an empty detail on the last line leaves no blank line
        // behind.
        std::string sentence = formatted(text, {failure.where, failure.database, failure.detail});
        while (!sentence.empty() && sentence.back() == '\n') sentence.pop_back();
        return sentence;
    };
    switch (failure.kind) {
        // Failed carries its whole text in detail, which is shown unchanged. The kinds from
        // CannotOpen to NoBackup build German sentences whatever the language, pasting where and
        // detail into them. EmptyDatabase leaves detail out.
        case Kind::Failed: return failure.detail;
        case Kind::CannotOpen:
            return "Die Datenbank \"" + failure.where + "\" kann nicht geöffnet werden: " + failure.detail;
        case Kind::EmptyDatabase:
            return "Die Datenbank \"" + failure.where +
                   "\" kann nicht geöffnet werden: Die Datei ist leer. Sie wird nicht verändert; bitte sichern oder "
                   "entfernen Sie sie.";
        case Kind::MissingColumn: return "Die Tabelle " + failure.where + " hat keine Spalte " + failure.detail + ".";
        case Kind::NotANumber: return "'" + failure.detail + "' ist kein gültiger Integerwert.";
        case Kind::FolderNotMade:
            return "Der Ordner \"" + failure.where + "\" kann nicht angelegt werden: " + failure.detail;
        case Kind::NoId:
            return "Die App \"" + failure.where + "\" hat keine gültige ID (\"" + failure.detail +
                   "\"); ihre Werte können nicht gelesen werden.";
        case Kind::NoBackup: return "Keine Sicherung in \"" + failure.where + "\": " + failure.detail;
        case Kind::Damaged:
            return plain(language, database + " ist beschädigt.", theDatabase + " is damaged.", failure.detail);
        case Kind::DiskFull:
            return plain(language,
                         database + " kann nicht geschrieben werden, weil der Datenträger voll ist. Bitte schaffen Sie "
                                    "Platz und versuchen Sie es dann noch einmal.",
                         theDatabase + " cannot be written because the disk is full. Please free some space, then "
                                       "try again.",
                         failure.detail);
        case Kind::ReadOnly:
            return plain(language,
                         database + " kann nur gelesen werden. Bitte prüfen Sie, ob die Datei und ihr Ordner "
                                    "geschrieben werden dürfen.",
                         theDatabase + " can only be read. Please check that the file and its folder may be written.",
                         failure.detail);
        case Kind::Busy:
            return plain(language,
                         database + " wird gerade von einem anderen Programm benutzt. Bitte beenden Sie es und "
                                    "versuchen Sie es dann noch einmal.",
                         theDatabase + " is in use by another program. Please end it, then try again.", failure.detail);
        case Kind::Unreachable: return server(t.unreachable);
        case Kind::PasswordNeeded: return server(t.passwordNeeded);
        case Kind::PasswordRefused: return server(t.passwordRefused);
        case Kind::NotSetUp: return server(t.notSetUp);
        case Kind::ServerBusy: return server(t.busy);
        case Kind::Interrupted: return server(t.interrupted);
        // ServerReadOnly is the only server kind taken as it stands, with no placeholders filled.
        case Kind::ServerReadOnly: return std::string(t.readOnly);
        case Kind::NoPasswordFile: return server(t.noPasswordFile);
    }
    // Reached only for a kind value outside the listed ones, which then shows its detail.
    return failure.detail;
}

std::string describe(const std::exception& error, Language language) {
    // Only a FailureError carries a ui::Failure. Every other exception shows its what() text
    // unchanged.
    if (const auto* failure = dynamic_cast<const ui::FailureError*>(&error)) return describe(failure->failure(), language);
    return error.what();
}

}  // namespace catalogue
