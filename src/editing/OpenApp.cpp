#include <string>

#include "catalogue/ServerTexts.h"
#include "editing/AppOperations.h"
#include "editing/EditorApp.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
#include "storage/AppRows.h"
#include "ui/Text.h"

namespace editing {

using namespace storage;

void openApp(const Editor& e) {
    ui::Controls& c = e.c;
    const ui::Grid& grid = c.TGridMain;
    const int row = ui::strToInt(c.LabADT1AktRow.text());
    if (row <= 0) return;

    evaluation::eingabenleeren(c);

    AppCells cells;
    for (int col = 0; col < col::kCount; ++col) cells[col] = grid.cell(col, row);
    // The combo boxes take the class indexes as the program's conversion
    // reads them: one that is no whole number is reported, and opening ends.
    ui::strToInt(cells[col::kClassFrom]);
    ui::strToInt(cells[col::kClassTo]);
    appdata::App app = appOf(cells);
    // Shown as stored until the value is computed below.
    c.LabADT1Erg.setText(cells[col::kValue]);
    c.LabADT1ID.setText(cells[col::kId]);
    const int id = ui::strToInt(c.LabADT1ID.text());
    std::string mark;
    if (e.FDConnection1.connected()) {
        StoredApp stored;
        try {
            stored = e.FDConnection1.store().readApp(id);
        } catch (const AppGone&) {
            // Deleted by a colleague since the list was read.
            e.platform().showMessage(std::string(catalogue::serverTextsOf(e.language).deletedMeanwhile));
            list::appsneuladen(c, e.FDConnection1);
            c.LabADT1AktRow.setText("0");
            return;
        } catch (const ui::FailureError& error) {
            if (toldCatalogueTrouble(e, error)) return;
            throw;
        }
        if (stored.row) {
            // The row as stored now: a colleague may have changed it since
            // the list was read.
            cells = *stored.row;
            c.LabADT1ID.setText(cells[col::kId]);
            app = appOf(cells);
            c.LabADT1Erg.setText(cells[col::kValue]);
        }
        app.criteria = stored.criteria;
        mark = stored.mark;
    }
    c.LabADT1Stand.setText(mark);
    showApp(c, app);

    evaluation::berechnung(c);
    c.TConAD.setTabIndex(0);
    c.ButADloeschen.setVisible(true);
    c.PanAppDet.setVisible(true);
    c.PanMain.setVisible(false);
    c.EditADT101.setFocus();
}

}  // namespace editing
