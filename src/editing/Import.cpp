/*
 * Imports an exchange file. A single app opens in the editor unsaved through openImported. Several
 * apps are first checked for name and content and against the free ids, then stored in one add
 * after a Yes. asStored applies the editor's rules to each stored app before the write.
 */
#include "editing/Import.h"

#include <optional>
#include <vector>

#include "catalogue/ExchangeTexts.h"
#include "exchange/Exchange.h"
#include "editing/EditorApp.h"
#include "files/WholeFile.h"
#include "evaluation/Score.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
#include "list/ListView.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

namespace editing {
namespace {

using namespace storage;

bool isFree(ui::Key key) { return ui::roleOf(key) == ui::SlotRole::Free; }

// SAVE refuses an app without name or content; of several apps, none is
// stored then, and the file is told as not sound.
std::optional<std::string> unsavable(const std::vector<appdata::App>& apps, const catalogue::ExchangeTexts& t) {
    // Reports only the first problem, numbering apps from 1; the name is checked before the
    // content.
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const std::string where = catalogue::formatted(t.inApp, {std::to_string(i + 1)});
        if (apps[i].name.empty()) return where + ": " + std::string(t.emptyName);
        if (apps[i].content.empty()) return where + ": " + std::string(t.emptyContent);
    }
    return std::nullopt;
}

void storeAll(const Editor& e, const std::vector<appdata::App>& apps) {
    // Without a connection nothing is stored or shown.
    if (!e.FDConnection1.connected()) return;
    ui::Grid& grid = e.c.TGridMain;
    std::vector<appdata::App> stored;
    stored.reserve(apps.size());
    for (const appdata::App& app : apps) stored.push_back(asStored(app));
    list::showRows(grid, e.FDConnection1.store().add(list::listingOf(grid), stored));
    // Sorts by name only when rows follow the header row 0.
    if (grid.rowCount() > 1) list::alphasort(grid, col::kName);
    list::showView(e.c);
}

}  // namespace

appdata::App asStored(const appdata::App& app) {
    appdata::App stored = app;
    for (int i = 0; i < ui::kKeyCount; ++i) {
        appdata::Criterion& criterion = stored.criteria[i];
        // Example: a free criterion with an empty question and weight 40, rating 60 becomes 0 and
        // 0, while a non-free one with weight 0, rating 5 gets weight 1.
        if (isFree(ui::keyAt(i)) && criterion.question.empty()) {
            criterion.weight = 0;
            criterion.rating = 0;
        } else if (criterion.weight == 0 && criterion.rating >= 1) {
            criterion.weight = 1;
        }
    }
    // The value is recomputed from the adjusted criteria, so whatever value the file held is
    // dropped.
    stored.value = evaluation::score(evaluation::inputsOf(stored.criteria)).value;
    return stored;
}

bool openImported(const Editor& e, const appdata::App& app) {
    newApp(e);
    // newApp leaves the detail panel hidden when it refuses, for example on a full list, so that
    // is read as failure.
    if (!e.c.PanAppDet.visible()) return false;
    showApp(e.c, app);
    // Computes the value and its derived displays from the filled inputs.
    evaluation::berechnung(e.c);
    e.c.TConAD.setTabIndex(0);
    e.c.EditADT101.setFocus();
    return true;
}

void importApps(const Editor& e, catalogue::Language language) {
    const catalogue::ExchangeTexts& t = catalogue::exchangeTextsOf(language);
    ui::Platform& platform = e.platform();
    if (refusedAsReadOnly(e)) return;
    const std::optional<std::string> path = platform.chooseFileToOpen({std::string(t.exchangeType)});
    if (!path) return;
    const auto tell = [&](const std::string& problem) {
        platform.showMessage(catalogue::formatted(t.cannotImport, {files::fileName(*path), problem}));
    };

    exchange::Read file = [&] {
        const ui::Busy busy(platform);
        return exchange::readFile(*path, language);
    }();
    if (!file.ok()) return tell(file.problem);
    // A single app skips the name and content checks because SAVE applies them later.
    if (file.apps.size() == 1) {
        openImported(e, file.apps.front());
        return;
    }
    if (const auto problem = unsavable(file.apps, t)) return tell(*problem);

    // Told before the question when the ids already do not suffice.
    std::set<int> taken = listedIds(list::listingOf(e.c.TGridMain));
    // Ids the store holds are added to the list's own ids; a told catalogue failure ends the
    // import.
    try {
        if (e.FDConnection1.connected()) taken.merge(e.FDConnection1.store().takenIds());
    } catch (const ui::FailureError& error) {
        if (toldCatalogueTrouble(e, error)) return;
        throw;
    }
    const std::string count = std::to_string(file.apps.size());
    const auto tellTooFew = [&](int free) {
        platform.showMessage(catalogue::formatted(t.tooFewIds, {count, std::to_string(free)}));
    };
    // Refused before asking when there are fewer free ids than apps, for example 3 free for 5
    // apps.
    if (freeIdCount(taken) < static_cast<int>(file.apps.size())) return tellTooFew(freeIdCount(taken));

    const int answer = ui::myMessageDialog(platform, catalogue::formatted(t.importQuestion, {count}),
                                           ui::DialogType::Confirmation, {ui::DialogButton::Yes, ui::DialogButton::No},
                                           ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;
    try {
        storeAll(e, file.apps);
    } catch (const TooFewIds& few) {
        // The store can still find too few ids if others were taken after the count above; the
        // user is told the free count it reports.
        tellTooFew(few.free);
    } catch (const ui::FailureError& error) {
        if (!toldCatalogueTrouble(e, error)) throw;
    }
}

}  // namespace editing
