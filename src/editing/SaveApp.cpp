#include <cstdlib>
#include <string>
#include <vector>

#include "editing/AppOperations.h"
#include "editing/ListRows.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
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
    bool accepted = true;
    for (int row = 1; row < c.TGridMain.rowCount(); ++row) {
        if (c.TGridMain.cell(col::kName, row) != name) continue;
        if (ui::strToInt(c.TGridMain.cell(col::kId, row)) == ui::strToInt(c.LabADT1ID.text())) continue;
        tell(e, e.texts.fehlereingabe1);
        accepted = false;
    }
    return accepted;
}

// Writes the editor's general data into a row of the list.
void writeRow(ui::Controls& c, int row) {
    ui::Grid& grid = c.TGridMain;
    grid.setCell(col::kName, row, c.EditADT101.text());
    grid.setCell(col::kContent, row, c.EditADT102.text());
    grid.setCell(col::kGoals, row, c.EditADT103.text());
    grid.setCell(col::kValue, row, c.LabADT1Erg.text());
    for (int p = 0; p < ui::kPlatformCount; ++p) grid.setCell(col::kFirstLink + p, row, c.platformLink[p]->text());
    for (int p = 0; p < ui::kPlatformCount; ++p)
        grid.setCell(col::kFirstPlatform + p, row, flag(c.platformYes[p]->isChecked()));
    grid.setCell(col::kUniversity, row, flag(c.CkBoxADT101.isChecked()));
    grid.setCell(col::kKindergarten, row, flag(c.CkBoxADT102.isChecked()));
    grid.setCell(col::kSchool, row, flag(c.CkBoxADT103.isChecked()));
    grid.setCell(col::kClassFrom, row, std::to_string(c.CoBoxADT101.itemIndex()));
    grid.setCell(col::kClassTo, row, std::to_string(c.CoBoxADT102.itemIndex()));
    grid.setCell(col::kId, row, std::to_string(std::abs(ui::strToInt(c.LabADT1ID.text()))));
    grid.setCell(col::kClassSummary, row, "");
    grid.setCell(col::kPlatformSummary, row, "");
    list::applySummary(grid, row);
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

// Puts the list back as it was when a save fails: a new app's row goes, a
// stored app's row gets its former cells.
class RowRestore {
public:
    RowRestore(ui::Grid& grid) : grid_(grid), rowCount_(grid.rowCount()) {}
    void remember(int row) {
        row_ = row;
        for (int col = 0; col < grid_.columnCount(); ++col) cells_.push_back(grid_.cell(col, row));
    }
    void restore() {
        grid_.setRowCount(rowCount_);
        if (row_ > 0 && row_ < rowCount_)
            for (int col = 0; col < grid_.columnCount(); ++col) grid_.setCell(col, row_, cells_[col]);
    }

private:
    ui::Grid& grid_;
    int rowCount_;
    int row_ = 0;
    std::vector<std::string> cells_;
};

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

    int row = ui::strToInt(c.LabADT1AktRow.text());
    const int signedId = ui::strToInt(c.LabADT1ID.text());
    const int id = std::abs(signedId);
    const bool isNew = signedId < 0;

    RowRestore restore(grid);
    try {
        if (isNew) {
            row = grid.rowCount();
            grid.setRowCount(row + 1);
            grid.setCell(col::kId, row, std::to_string(id));
        } else {
            restore.remember(row);
        }
        writeRow(c, row);
        e.FDConnection1.runInTransaction([&](Query& query) {
            if (isNew) createAppTables(query, id);
            rewriteApps(query, listRows(grid));
            writeAppTables(query, id, editorQuestions(c), editorValues(c));
        });
    } catch (...) {
        restore.restore();
        throw;
    }

    if (grid.rowCount() > 1) list::alphasort(grid, col::kName);
    c.PanMain.setVisible(true);
    c.PanAppDet.setVisible(false);
    c.LabADT1AktRow.setText("0");
}

}  // namespace editing
