#include "editing/Import.h"

#include <optional>
#include <vector>

#include "catalogue/ExchangeTexts.h"
#include "editing/ListRows.h"
#include "exchange/Files.h"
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

// Fewer ids are free than the file holds apps: nothing is written.
struct TooFewIds {
    int free;
};

// SAVE refuses an app without name or content; of several apps, none is
// stored then, and the file is told as not sound.
std::optional<std::string> unsavable(const std::vector<exchange::App>& apps, const catalogue::ExchangeTexts& t) {
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const std::string where = catalogue::formatted(t.inApp, {std::to_string(i + 1)});
        if (apps[i].name.empty()) return where + ": " + std::string(t.emptyName);
        if (apps[i].content.empty()) return where + ": " + std::string(t.emptyContent);
    }
    return std::nullopt;
}

int freeIdCount(const std::set<int>& taken) {
    int count = 0;
    for (int id = kFirstId; id <= kLastId; ++id)
        if (taken.count(id) == 0) ++count;
    return count;
}

void storeAll(const Editor& e, const std::vector<exchange::App>& apps) {
    ui::Grid& grid = e.c.TGridMain;
    std::vector<AppCells> stored;
    const bool written = e.FDConnection1.runInTransaction([&](Query& query) {
        // From what the database holds now: nothing another copy stored
        // since this list was read is dropped, and no id is given twice.
        StoredList rows = inListOrder(grid, readApps(query));
        std::set<int> taken = takenIds(query, rows.rows);
        const int free = freeIdCount(taken);
        if (free < static_cast<int>(apps.size())) throw TooFewIds{free};
        std::set<std::string> names;
        for (const AppCells& row : rows.rows) names.insert(row[col::kName]);
        for (const exchange::App& app : apps) {
            const int id = lowestFreeId(taken);
            taken.insert(id);
            exchange::App named = app;
            named.name = freeName(app.name, names);
            names.insert(named.name);
            const Values values = openedValues(named);
            Questions questions;
            for (int q = 0; q < ui::kQuestionEditCount; ++q) {
                const ui::Key key = ui::questionEditKey(q);
                if (isFree(key)) questions[q] = named.criteria[ui::indexOf(key)].question;
            }
            createAppTables(query, id);
            writeAppTables(query, id, questions, values);
            rows.rows.push_back(importedRow(named, values, id));
        }
        rewriteApps(query, rows.rows);
        stored = std::move(rows.rows);
    });
    if (!written) return;
    list::showRows(grid, stored);
    if (grid.rowCount() > 1) list::alphasort(grid, col::kName);
    list::showView(e.c);
}

}  // namespace

std::string freeName(const std::string& name, const std::set<std::string>& taken) {
    if (taken.count(name) == 0) return name;
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        const std::size_t room = exchange::kTextLimit - ui::utf16Length(suffix);
        const std::string candidate = ui::utf16Left(name, room) + suffix;
        if (taken.count(candidate) == 0) return candidate;
    }
}

Values openedValues(const exchange::App& app) {
    Values values;
    for (int i = 0; i < ui::kKeyCount; ++i) {
        const ui::Key key = ui::keyAt(i);
        int weight = app.criteria[i].weight;
        int rating = app.criteria[i].rating;
        if (isFree(key) && app.criteria[i].question.empty()) {
            weight = 0;
            rating = 0;
        } else if (weight == 0 && rating >= 1) {
            weight = 1;
        }
        values[i] = {std::to_string(weight), std::to_string(rating)};
    }
    return values;
}

AppCells importedRow(const exchange::App& app, const Values& values, int id) {
    evaluation::AppInputs inputs;
    for (int i = 0; i < ui::kKeyCount; ++i)
        inputs[i] = {static_cast<float>(storedPercent(values[i].weight)),
                     static_cast<float>(storedPercent(values[i].rating))};
    AppCells cells;
    cells[col::kName] = app.name;
    cells[col::kContent] = app.content;
    cells[col::kGoals] = app.goals;
    cells[col::kValue] = std::to_string(evaluation::score(inputs).value);
    for (int p = 0; p < ui::kPlatformCount; ++p) {
        cells[col::kFirstLink + p] = app.platforms[p].link;
        cells[col::kFirstPlatform + p] = flag(app.platforms[p].runs);
    }
    cells[col::kUniversity] = flag(app.university);
    cells[col::kKindergarten] = flag(app.kindergarten);
    cells[col::kSchool] = flag(app.school);
    cells[col::kClassFrom] = std::to_string(app.classFrom.value_or(0));
    cells[col::kClassTo] = std::to_string(app.classTo.value_or(0));
    cells[col::kId] = std::to_string(id);
    return cells;
}

bool openImported(const Editor& e, const exchange::App& app) {
    ui::Controls& c = e.c;
    newApp(e);
    if (!c.PanAppDet.visible()) return false;

    // As opening fills the editor: the general data, then the questions,
    // then each criterion's weight and rating, whose rules run as they are
    // set.
    c.EditADT101.setText(app.name);
    c.EditADT102.setText(app.content);
    c.EditADT103.setText(app.goals);
    for (int p = 0; p < ui::kPlatformCount; ++p) {
        c.platformLink[p]->setText(app.platforms[p].link);
        (app.platforms[p].runs ? c.platformYes[p] : c.platformNo[p])->setIsChecked(true);
    }
    c.CkBoxADT101.setIsChecked(app.university);
    c.CkBoxADT102.setIsChecked(app.kindergarten);
    c.CkBoxADT103.setIsChecked(app.school);
    c.CoBoxADT101.setItemIndex(app.classFrom.value_or(0));
    c.CoBoxADT102.setItemIndex(app.classTo.value_or(0));
    evaluation::CkBoxADT103Change(c);
    for (int q = 0; q < ui::kQuestionEditCount; ++q) {
        const ui::Key key = ui::questionEditKey(q);
        if (isFree(key)) c.criterion(key).questionEdit->setText(app.criteria[ui::indexOf(key)].question);
    }
    for (int i = 0; i < ui::kKeyCount; ++i) {
        c.criteria[i].weightBar->setValue(static_cast<float>(app.criteria[i].weight));
        c.criteria[i].ratingBar->setValue(static_cast<float>(app.criteria[i].rating));
    }
    evaluation::berechnung(c);
    c.TConAD.setTabIndex(0);
    c.EditADT101.setFocus();
    return true;
}

void importApps(const Editor& e, catalogue::Language language) {
    const catalogue::ExchangeTexts& t = catalogue::exchangeTextsOf(language);
    ui::Platform& platform = e.platform();
    const std::optional<std::string> path = platform.chooseFileToOpen({std::string(t.exchangeType)});
    if (!path) return;
    const auto tell = [&](const std::string& problem) {
        platform.showMessage(catalogue::formatted(t.cannotImport, {exchange::fileName(*path), problem}));
    };

    exchange::Read file = exchange::readFile(*path, language);
    if (!file.ok()) return tell(file.problem);
    if (file.apps.size() == 1) {
        openImported(e, file.apps.front());
        return;
    }
    if (const auto problem = unsavable(file.apps, t)) return tell(*problem);

    // Told before the question when the ids already do not suffice.
    std::set<int> taken = listedIds(e.c.TGridMain);
    e.FDConnection1.run([&](Query& query) { taken.merge(takenIds(query, readApps(query))); });
    const std::string count = std::to_string(file.apps.size());
    const auto tellTooFew = [&](int free) {
        platform.showMessage(catalogue::formatted(t.tooFewIds, {count, std::to_string(free)}));
    };
    if (freeIdCount(taken) < static_cast<int>(file.apps.size())) return tellTooFew(freeIdCount(taken));

    const int answer = ui::myMessageDialog(platform, catalogue::formatted(t.importQuestion, {count}),
                                           ui::DialogType::Confirmation, {ui::DialogButton::Yes, ui::DialogButton::No},
                                           ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;
    try {
        storeAll(e, file.apps);
    } catch (const TooFewIds& few) {
        tellTooFew(few.free);
    }
}

}  // namespace editing
