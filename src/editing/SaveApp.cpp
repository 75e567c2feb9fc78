#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "editing/AppOperations.h"
#include "editing/ListRows.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
#include "list/ListView.h"
#include "storage/Statements.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

namespace editing {
namespace {

using namespace storage;

void tell(const Editor& e, const std::string& message) {
    ui::myMessageDialog(e.platform(), message, ui::DialogType::Confirmation, {ui::DialogButton::OK},
                        ui::DialogButton::OK);
}

// Name and content must be given, and no other app may carry the name.
bool generalDataAccepted(const Editor& e) {
    ui::Controls& c = e.c;
    const std::string& name = c.EditADT101.text();
    if (name.empty()) {
        tell(e, e.texts.fehlereingabe2);
        return false;
    }
    if (c.EditADT102.text().empty()) {
        tell(e, e.texts.fehlereingabe3);
        return false;
    }
    const int ownId = ui::strToInt(c.LabADT1ID.text());
    bool accepted = true;
    for (int row = 1; row < c.TGridMain.rowCount(); ++row) {
        if (c.TGridMain.cell(col::kName, row) != name) continue;
        // A row whose id is no number is another app than this one.
        std::int32_t id = 0;
        if (ui::tryStrToInt(c.TGridMain.cell(col::kId, row), id) && id == ownId) continue;
        tell(e, e.texts.fehlereingabe1);
        accepted = false;
    }
    return accepted;
}

// The editor's general data as the cells of a list row, summaries empty.
AppCells editorRow(ui::Controls& c, int id) {
    AppCells cells;
    cells[col::kName] = c.EditADT101.text();
    cells[col::kContent] = c.EditADT102.text();
    cells[col::kGoals] = c.EditADT103.text();
    cells[col::kValue] = c.LabADT1Erg.text();
    for (int p = 0; p < ui::kPlatformCount; ++p) cells[col::kFirstLink + p] = c.platformLink[p]->text();
    for (int p = 0; p < ui::kPlatformCount; ++p) cells[col::kFirstPlatform + p] = flag(c.platformYes[p]->isChecked());
    cells[col::kUniversity] = flag(c.CkBoxADT101.isChecked());
    cells[col::kKindergarten] = flag(c.CkBoxADT102.isChecked());
    cells[col::kSchool] = flag(c.CkBoxADT103.isChecked());
    cells[col::kClassFrom] = std::to_string(c.CoBoxADT101.itemIndex());
    cells[col::kClassTo] = std::to_string(c.CoBoxADT102.itemIndex());
    cells[col::kId] = std::to_string(id);
    return cells;
}

// The free questions and the texts of the value labels, as they are stored.
Questions editorQuestions(ui::Controls& c) {
    Questions questions;
    for (int i = 0; i < ui::kQuestionEditCount; ++i) questions[i] = c.criterion(ui::questionEditKey(i)).questionEdit->text();
    return questions;
}

Values editorValues(ui::Controls& c) {
    Values values;
    for (int i = 0; i < ui::kKeyCount; ++i) values[i] = {c.criteria[i].weightLabel->text(), c.criteria[i].ratingLabel->text()};
    return values;
}

// Writes a row's cells into the list, its summaries built.
void showRow(ui::Grid& grid, int row, const AppCells& cells) {
    for (int col = 0; col < col::kCount; ++col) grid.setCell(col, row, cells[col]);
    list::applySummary(grid, row);
}

// No id is free at the moment of saving: nothing is written.
struct NoFreeId {};

}  // namespace

void saveApp(const Editor& e) {
    ui::Controls& c = e.c;
    ui::Grid& grid = c.TGridMain;
    evaluation::berechnung(c);
    if (!generalDataAccepted(e)) return;
    const int answer = ui::myMessageDialog(e.platform(), e.texts.eingabespeichern, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No, ui::DialogButton::Cancel},
                                           ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;

    const int row = ui::strToInt(c.LabADT1AktRow.text());
    const int signedId = ui::strToInt(c.LabADT1ID.text());
    const bool isNew = signedId < 0;
    int id = std::abs(signedId);
    bool storedAsNew = isNew;

    std::vector<AppCells> stored;
    bool written = false;
    try {
        written = e.FDConnection1.runInTransaction([&](Query& query) {
            StoredList apps = inListOrder(grid, readApps(query));
            const std::size_t own = isNew ? StoredList::npos : apps.find(row);
            // An app that another copy deleted or renamed since this copy
            // read it is stored anew, beside whatever now has its id.
            storedAsNew = own == StoredList::npos;
            if (storedAsNew) {
                const std::set<int> taken = takenIds(query, apps.rows);
                if (taken.count(id) != 0) id = lowestFreeId(taken);
                if (id == 0) throw NoFreeId{};
                createAppTables(query, id);
                apps.rows.push_back(editorRow(c, id));
            } else {
                apps.rows[own] = editorRow(c, id);
            }
            rewriteApps(query, apps.rows);
            writeAppTables(query, id, editorQuestions(c), editorValues(c));
            stored = std::move(apps.rows);
        });
    } catch (const NoFreeId&) {
        e.platform().showMessage(e.texts.fehlermaxanz);
        return;
    }

    if (written) {
        list::showRows(grid, stored);
        // The id the app was stored under, signed as before.
        c.LabADT1ID.setText(std::to_string(isNew ? -id : id));
    } else if (isNew) {
        // Without a connection the list alone takes the app.
        const int last = grid.rowCount();
        grid.setRowCount(last + 1);
        showRow(grid, last, editorRow(c, id));
    } else {
        showRow(grid, row, editorRow(c, id));
    }
    if (grid.rowCount() > 1) list::alphasort(grid, col::kName);
    list::showView(c);
    c.PanMain.setVisible(true);
    c.PanAppDet.setVisible(false);
    c.LabADT1AktRow.setText("0");
}

}  // namespace editing
