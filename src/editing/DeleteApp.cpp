#include <cstdlib>
#include <string>
#include <vector>

#include "editing/AppOperations.h"
#include "editing/ListRows.h"
#include "list/AppList.h"
#include "storage/Statements.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

namespace editing {

using namespace storage;

void deleteApp(const Editor& e) {
    ui::Controls& c = e.c;
    const ui::Grid& grid = c.TGridMain;
    const int answer = ui::myMessageDialog(e.platform(), e.texts.apploeschen, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No, ui::DialogButton::Cancel},
                                           ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;

    const int id = std::abs(ui::strToInt(c.LabADT1ID.text()));
    // The rows of the app are left out when table apps is written again.
    // They are found before anything is written, and the list itself is not
    // marked: a changed database may hold any id, and a delete that fails
    // must leave the list as it was.
    std::vector<bool> leaveOut(grid.rowCount(), false);
    for (int row = 1; row < grid.rowCount(); ++row) leaveOut[row] = ui::strToInt(grid.cell(col::kId, row)) == id;

    e.FDConnection1.runInTransaction([&](Query& query) {
        rewriteApps(query, listRows(grid, leaveOut));
        dropAppTables(query, id);
    });

    list::appsneuladen(c, e.FDConnection1);
    c.PanMain.setVisible(true);
    c.PanAppDet.setVisible(false);
    c.LabADT1AktRow.setText("0");
}

}  // namespace editing
