// The handlers of a shared catalogue on a server: choosing it on the start
// screen, connecting at START (with the password a server asks for), and
// bringing colleagues' changes into the list.
#include "app/CatalogueFile.h"
#include "app/main.h"
#include "catalogue/ExchangeTexts.h"
#include "catalogue/Failures.h"
#include "catalogue/ServerTexts.h"
#include "list/AppList.h"
#include "storage/ServerLine.h"

namespace app {
namespace {

// How often the program asks whether colleagues changed the catalogue: a
// change shows in the list within a second or so.
constexpr int kTickMilliseconds = 500;

}  // namespace

void TForm1::bindCatalogue() {
    c.ButStartKatalog.onClick = [this] { ButStartKatalogClick(); };
    c.ButKatalogTesten.onClick = [this] { ButKatalogTestenClick(); };
    c.ButKatalogOK.onClick = [this] { ButKatalogOKClick(); };
    c.ButKatalogAbbrechen.onClick = [this] { ButKatalogAbbrechenClick(); };
}

void TForm1::ButStartKatalogClick() {
    const storage::Location& location = FDConnection1.location();
    const bool server = location.kind == storage::Location::Kind::Server;
    const storage::ServerFields fields = server ? storage::readServerLine(location.where).fields : storage::ServerFields{};
    c.RButKatalogServer.setIsChecked(server);
    c.RButKatalogDatei.setIsChecked(!server);
    c.EditKatalogServer.setText(fields.host);
    c.EditKatalogPort.setText(fields.port);
    c.EditKatalogDatenbank.setText(fields.database);
    c.EditKatalogBenutzer.setText(fields.user);
    c.LabKatalogErgebnis.setText("");
    c.PanPasswort.setVisible(false);
    // In the place of the start text, while it is open.
    c.MemoStart.setVisible(false);
    c.PanKatalog.setVisible(true);
    c.EditKatalogServer.setFocus();
}

// The line the panel's fields make, every other setting of the current
// line kept.
static std::string panelLine(const ui::Controls& c, const storage::Location& location) {
    const std::string old = location.kind == storage::Location::Kind::Server ? location.where : std::string();
    return storage::serverLineWith(old, {c.EditKatalogServer.text(), c.EditKatalogPort.text(),
                                         c.EditKatalogDatenbank.text(), c.EditKatalogBenutzer.text()});
}

void TForm1::ButKatalogTestenClick() {
    if (!c.RButKatalogServer.isChecked()) {
        c.LabKatalogErgebnis.setText("");
        return;
    }
    const catalogue::ServerTexts& t = catalogue::serverTextsOf(language());
    platform.waitingForData(true);
    const storage::ServerCheck check = storage::checkServer(panelLine(c, FDConnection1.location()), "");
    platform.waitingForData(false);
    std::string result;
    if (!check.failure) {
        result = catalogue::formatted(check.readOnly ? t.testFineReadOnly : t.testFine, {std::to_string(check.apps)});
    } else if (check.failure->kind == ui::Failure::Kind::PasswordNeeded) {
        result = t.testPassword;
    } else if (check.failure->kind == ui::Failure::Kind::NotSetUp) {
        result = t.testNotSetUp;
    } else {
        result = catalogue::describe(*check.failure, language());
    }
    c.LabKatalogErgebnis.setText(result);
}

void TForm1::ButKatalogOKClick() {
    const std::string line = c.RButKatalogServer.isChecked() ? panelLine(c, FDConnection1.location()) : "";
    makeFolder(datenpfad);
    writeCatalogueLine(catalogueFilePath(), line, language());
    // The choice holds from now on, this run included.
    options_.catalogue.reset();
    FDConnection1.setLocation(line.empty() ? storage::Location{storage::Location::Kind::File, databasePath()}
                                           : storage::Location{storage::Location::Kind::Server, line});
    c.PanKatalog.setVisible(false);
    c.MemoStart.setVisible(true);
}

void TForm1::ButKatalogAbbrechenClick() {
    c.PanKatalog.setVisible(false);
    c.MemoStart.setVisible(true);
}

bool TForm1::connectCatalogue() {
    const bool asked = c.PanPasswort.visible();
    FDConnection1.setPassword(asked ? c.EditStartPasswort.text() : std::string());
    try {
        FDConnection1.setConnected(true);
    } catch (const ui::FailureError& error) {
        const ui::Failure::Kind kind = error.failure().kind;
        if (kind == ui::Failure::Kind::PasswordNeeded || kind == ui::Failure::Kind::PasswordRefused) {
            // The server asks: the password field asks the user.
            c.PanKatalog.setVisible(false);
            c.LabPasswortFrage.setText(catalogue::describe(error.failure(), language()));
            c.MemoStart.setVisible(false);
            c.PanPasswort.setVisible(true);
            c.EditStartPasswort.setFocus();
            return false;
        }
        if (!ui::isCatalogueTrouble(error.failure())) throw;
        platform.showMessage(catalogue::describe(error.failure(), language()));
        return false;
    }
    FDConnection1.setPassword({});
    storage::AppStore& store = FDConnection1.store();
    if (asked && c.CkBoxStartPasswortMerken.isChecked())
        if (const auto problem = store.keepPassword()) platform.showMessage(catalogue::describe(*problem, language()));
    c.EditStartPasswort.setText("");
    c.PanPasswort.setVisible(false);
    c.PanKatalog.setVisible(false);
    c.MemoStart.setVisible(true);
    if (store.readOnly())
        form.setCaption(form.caption() + std::string(catalogue::serverTextsOf(language()).readOnlyCaption));
    if (!ticking_) {
        ticking_ = true;
        platform.every(kTickMilliseconds, [this] { catalogueTick(); });
    }
    return true;
}

void TForm1::catalogueTick() {
    // Never in the middle of the user's action (a question of it may be
    // open), and not under the comparison, which shows apps of the list.
    if (form.acting() || !FDConnection1.connected()) return;
    form.dispatch([this] {
        storage::AppStore& store = FDConnection1.store();
        if (store.changedElsewhere()) listOutdated_ = true;
        if (!listOutdated_ || c.PanVergleich.visible()) return;
        std::vector<storage::AppCells> rows;
        try {
            rows = store.readList();
        } catch (const ui::FailureError& error) {
            // Told by the next action of the user, which connects anew.
            if (ui::isCatalogueTrouble(error.failure())) return;
            throw;
        }
        listOutdated_ = false;
        list::takeRows(c, rows);
    });
}

}  // namespace app
