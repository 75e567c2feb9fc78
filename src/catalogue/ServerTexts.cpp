/*
 * Holds the German and English texts for a shared catalogue on a server as two compile-time tables
 * of string views over string literals, and hands out the one that matches a language.
 * serverTextsOf returns a reference to one of these static tables, so a caller may keep the
 * reference and its views for the whole run. applyServerTexts copies only the start-screen
 * captions from that table onto the catalogue panel and the password field. The other fields are
 * not put on any control here: the connection-test results, the conflict and failure messages and
 * the command-line texts are reached through serverTextsOf. Their placeholders such as %1 stay in
 * the text until they are filled later.
 */
#include "catalogue/ServerTexts.h"

#include <string>

#include "catalogue/Language.h"

namespace catalogue {
namespace {

// The German table. Designated initializers must name the fields in the order ServerTexts declares
// them, so a new field goes in at the same place here and in the English table. A field left out
// compiles and becomes an empty view, which would show as a blank caption or message.
constexpr ServerTexts kGerman{
    .catalogueButton = "KATALOG …",
    .ownFile = "Eigene Datei auf diesem Computer",
    .sharedCatalogue = "Gemeinsamer Katalog auf einem Server",
    .server = "Server",
    .port = "Port",
    .database = "Datenbank",
    .user = "Benutzer",
    .testButton = "VERBINDUNG TESTEN",
    .useButton = "ÜBERNEHMEN",
    .cancelButton = "ABBRECHEN",
    .tlsNote = "Verbindungen zu einem anderen Computer sind verschlüsselt, und das Zertifikat des Servers wird "
               "geprüft (sslmode=verify-full). Das Passwort fragt START; gespeichert wird es nur auf Wunsch, in "
               "~/.pgpass.",
    .password = "Passwort",
    .keepPassword = "Passwort in ~/.pgpass aufbewahren",
    .testFine = "Verbindung hergestellt: %1 Apps im Katalog.",
    .testFineReadOnly = "Verbindung hergestellt: %1 Apps im Katalog, nur zum Lesen.",
    .testNotSetUp = "Verbindung hergestellt, aber der Katalog ist noch nicht eingerichtet.",
    .testPassword = "Der Server ist erreichbar und verlangt ein Passwort; START fragt danach.",
    .needServer = "Bitte geben Sie den Server an.",
    .readOnlyCaption = " (nur lesen)",
    .readOnly = "Dieser Katalog kann nur gelesen werden.",
    .changedMeanwhile = "Diese App wurde inzwischen von jemand anderem geändert. Trotzdem speichern?",
    .changedMeanwhileBy = "Diese App wurde inzwischen von %1 geändert (gespeichert am %2). Trotzdem speichern?",
    .deletedMeanwhile = "Diese App wurde inzwischen von jemand anderem gelöscht. Die Liste wurde neu gelesen.",
    .unreachable = "Der gemeinsame Katalog (Datenbank %2 auf %1) ist nicht erreichbar.\n%3",
    .passwordNeeded = "Der Server %1 verlangt ein Passwort für %3. Bitte geben Sie es ein und drücken Sie START.",
    .passwordRefused = "Der Server %1 hat die Anmeldung abgelehnt.\n%3",
    .notSetUp = "Der gemeinsame Katalog (Datenbank %2 auf %1) ist noch nicht eingerichtet. Die Verwaltung des "
                "Servers richtet ihn einmal mit dem Skript appbewertung.sql ein "
                "(/usr/share/appbewertung/postgresql/appbewertung.sql).",
    .busy = "Der Katalog ist gerade durch eine Änderung von jemand anderem belegt. Es wurde nichts geändert; bitte "
            "versuchen Sie es gleich noch einmal.",
    .interrupted = "Die Verbindung zum Katalog (Datenbank %2 auf %1) ist unterbrochen. Es wurde nichts geändert; die "
                   "nächste Aktion verbindet neu.\n%3",
    .noPasswordFile = "Das Passwort konnte nicht in %1 aufbewahrt werden: %3",
    .catalogueOption = "  --catalogue ZEILE  für diesen Lauf den Katalog der Verbindungszeile ZEILE nutzen",
    .copyOption = "  --copy-catalogue VON NACH  alle Apps von einem Katalog in einen leeren anderen kopieren "
                  "(Datei oder Verbindungszeile)",
    .catalogueLine = "Katalog: ",
    .ownFileLine = "Katalog: eigene Datei ",
    .missingCatalogue = "--catalogue braucht eine Verbindungszeile.",
    .missingCopy = "--copy-catalogue braucht zwei Kataloge: VON und NACH.",
    .copied = "%1 Apps nach %2 kopiert.",
    .targetNotEmpty = "%1 enthält schon Apps; es wurde nichts kopiert.",
    .copyFailed = "Es wurde nichts kopiert: %1",
};

// The English table, field for field the same as the German one. The failure texts share one
// numbering: %1 the server, %2 the database and %3 the detail. So a text may use the numbers out
// of order, as in "database %2 on %1", or skip one, as passwordNeeded and noPasswordFile skip %2.
// A translation must keep what each number means, not its position.
constexpr ServerTexts kEnglish{
    .catalogueButton = "CATALOGUE …",
    .ownFile = "My own file on this computer",
    .sharedCatalogue = "A shared catalogue on a server",
    .server = "Server",
    .port = "Port",
    .database = "Database",
    .user = "User",
    .testButton = "TEST CONNECTION",
    .useButton = "USE",
    .cancelButton = "CANCEL",
    .tlsNote = "Connections to another computer are encrypted, and the server's certificate is checked "
               "(sslmode=verify-full). START asks for the password; it is kept only when you wish, in ~/.pgpass.",
    .password = "Password",
    .keepPassword = "Keep the password in ~/.pgpass",
    .testFine = "Connected: %1 apps in the catalogue.",
    .testFineReadOnly = "Connected: %1 apps in the catalogue, for reading only.",
    .testNotSetUp = "Connected, but the catalogue is not set up yet.",
    .testPassword = "The server can be reached and asks for a password; START asks for it.",
    .needServer = "Please name the server.",
    .readOnlyCaption = " (read-only)",
    .readOnly = "This catalogue is read-only.",
    .changedMeanwhile = "This app has been changed by someone else in the meantime. Save anyway?",
    .changedMeanwhileBy = "This app has been changed by %1 in the meantime (saved on %2). Save anyway?",
    .deletedMeanwhile = "This app has been deleted by someone else in the meantime. The list has been read again.",
    .unreachable = "The shared catalogue (database %2 on %1) cannot be reached.\n%3",
    .passwordNeeded = "The server %1 asks for a password for %3. Please enter it and press START.",
    .passwordRefused = "The server %1 refused the login.\n%3",
    .notSetUp = "The shared catalogue (database %2 on %1) is not set up yet. The server's administrator sets it up "
                "once with the script appbewertung.sql (/usr/share/appbewertung/postgresql/appbewertung.sql).",
    .busy = "The catalogue is busy with someone else's change. Nothing was changed; please try again in a moment.",
    .interrupted = "The connection to the catalogue (database %2 on %1) was interrupted. Nothing was changed; the "
                   "next action connects again.\n%3",
    .noPasswordFile = "The password could not be kept in %1: %3",
    .catalogueOption = "  --catalogue LINE  use the catalogue of the connection line LINE for this run",
    .copyOption = "  --copy-catalogue FROM TO  copy every app from one catalogue into another, empty one "
                  "(a file or a connection line)",
    .catalogueLine = "Catalogue: ",
    .ownFileLine = "Catalogue: own file ",
    .missingCatalogue = "--catalogue needs a connection line.",
    .missingCopy = "--copy-catalogue needs two catalogues: FROM and TO.",
    .copied = "Copied %1 apps to %2.",
    .targetNotEmpty = "%1 holds apps already; nothing was copied.",
    .copyFailed = "Nothing was copied: %1",
};

}  // namespace

// Chooses between the two tables through inLanguage. Both tables are static constants, so the
// returned reference never dangles.
const ServerTexts& serverTextsOf(Language language) { return inLanguage(language, kGerman, kEnglish); }

// Sets the captions of the thirteen controls below in the chosen language. It is called again on
// each language pick, so it replaces whatever caption a control held before.
void applyServerTexts(ui::Controls& c, Language language) {
    const ServerTexts& t = serverTextsOf(language);
    // Each view is turned into an owned std::string before it is handed to a control.
    const auto text = [](std::string_view view) { return std::string(view); };
    c.ButStartKatalog.setText(text(t.catalogueButton));
    c.RButKatalogDatei.setText(text(t.ownFile));
    c.RButKatalogServer.setText(text(t.sharedCatalogue));
    c.LabKatalogServer.setText(text(t.server));
    c.LabKatalogPort.setText(text(t.port));
    c.LabKatalogDatenbank.setText(text(t.database));
    c.LabKatalogBenutzer.setText(text(t.user));
    c.ButKatalogTesten.setText(text(t.testButton));
    c.ButKatalogOK.setText(text(t.useButton));
    c.ButKatalogAbbrechen.setText(text(t.cancelButton));
    c.LabKatalogHinweis.setText(text(t.tlsNote));
    // The password label and the keep-password check box sit with the start screen's password
    // field, not inside the panel, yet take their captions from this table too.
    c.LabStartPasswort.setText(text(t.password));
    c.CkBoxStartPasswortMerken.setText(text(t.keepPassword));
}

}  // namespace catalogue
