#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ExchangeTexts.h"
#include "catalogue/HistoryTexts.h"
#include "catalogue/ServerTexts.h"
#include "editing/AppOperations.h"
#include "editing/EditorApp.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
#include "list/ListView.h"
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

// The question before overwriting a colleague's change: it names who saved
// the app and when, where the versions tell.
std::string changedMeanwhileQuestion(const Editor& e, int id) {
    const catalogue::ServerTexts& t = catalogue::serverTextsOf(e.language);
    std::optional<Stamp> saved;
    try {
        saved = e.FDConnection1.store().lastSaved(id);
    } catch (const ui::FailureError&) {
        // The question is asked all the same; the save tells what failed.
    }
    if (!saved || saved->who.empty() || saved->when.empty()) return std::string(t.changedMeanwhile);
    return catalogue::formatted(t.changedMeanwhileBy, {saved->who, catalogue::shownMoment(saved->when, e.language)});
}

// Writes a row's cells into the list, its summaries built.
void showRow(ui::Grid& grid, int row, const AppCells& cells) {
    for (int col = 0; col < col::kCount; ++col) grid.setCell(col, row, cells[col]);
    list::applySummary(grid, row);
}

}  // namespace

void saveApp(const Editor& e) {
    ui::Controls& c = e.c;
    ui::Grid& grid = c.TGridMain;
    if (refusedAsReadOnly(e)) return;
    evaluation::berechnung(c);
    if (!generalDataAccepted(e)) return;
    const int answer = ui::myMessageDialog(e.platform(), e.texts.eingabespeichern, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No, ui::DialogButton::Cancel},
                                           ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;

    const int row = ui::strToInt(c.LabADT1AktRow.text());
    const int signedId = ui::strToInt(c.LabADT1ID.text());
    const bool isNew = signedId < 0;
    const int id = std::abs(signedId);

    const appdata::App app = editorApp(c);
    if (e.FDConnection1.connected()) {
        Saved saved;
        Saving saving{app, id, isNew, row, c.LabADT1Stand.text()};
        try {
            try {
                saved = e.FDConnection1.store().save(list::listingOf(grid), saving);
            } catch (const ChangedMeanwhile&) {
                // A colleague saved it since it was opened: overwritten only
                // when the user says so; else her inputs stay in the editor.
                const int again =
                    ui::myMessageDialog(e.platform(), changedMeanwhileQuestion(e, id), ui::DialogType::Confirmation,
                                        {ui::DialogButton::Yes, ui::DialogButton::No}, ui::DialogButton::No);
                if (again != ui::modal::kYes) return;
                saving.overwrite = true;
                saved = e.FDConnection1.store().save(list::listingOf(grid), saving);
            }
        } catch (const NoFreeId&) {
            e.platform().showMessage(e.texts.fehlermaxanz);
            return;
        } catch (const ui::FailureError& error) {
            if (toldCatalogueTrouble(e, error)) return;
            throw;
        }
        list::showRows(grid, saved.rows);
        // The id the app was stored under, signed as before.
        c.LabADT1ID.setText(std::to_string(isNew ? -saved.id : saved.id));
    } else if (isNew) {
        // Without a connection the list alone takes the app.
        const int last = grid.rowCount();
        grid.setRowCount(last + 1);
        showRow(grid, last, rowOf(app, id));
    } else {
        showRow(grid, row, rowOf(app, id));
    }
    if (grid.rowCount() > 1) list::alphasort(grid, col::kName);
    list::showView(c);
    c.PanMain.setVisible(true);
    c.PanAppDet.setVisible(false);
    c.LabADT1AktRow.setText("0");
}

}  // namespace editing
