#include <cstdlib>
#include <string>
#include <vector>

#include "editing/AppOperations.h"
#include "editing/ListRows.h"
#include "list/AppList.h"
#include "list/ListView.h"
#include "storage/Statements.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

namespace editing {
namespace {

using namespace storage;

// Whether a row carries the id: every row whose id cell reads as it, as
// opening read it.
bool carries(const AppCells& row, int id) {
    std::int32_t own = 0;
    return ui::tryStrToInt(row[col::kId], own) && own == id;
}

}  // namespace

void deleteApp(const Editor& e) {
    ui::Controls& c = e.c;
    ui::Grid& grid = c.TGridMain;
    const int answer = ui::myMessageDialog(e.platform(), e.texts.apploeschen, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No, ui::DialogButton::Cancel},
                                           ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;

    const int id = std::abs(ui::strToInt(c.LabADT1ID.text()));
    const int row = ui::strToInt(c.LabADT1AktRow.text());
    std::vector<AppCells> remaining;
    const bool connected = e.FDConnection1.runInTransaction([&](Query& query) {
        StoredList apps = inListOrder(grid, readApps(query));
        // Only the app this copy opened, as long as the database still holds
        // it as read: another copy may have deleted it, and its id may have
        // gone to a new app since.
        if (apps.find(row) != StoredList::npos) {
            std::erase_if(apps.rows, [id](const AppCells& r) { return carries(r, id); });
            rewriteApps(query, apps.rows);
            dropAppTables(query, id);
        }
        remaining = std::move(apps.rows);
    });
    if (!connected) {
        for (int r = 1; r < grid.rowCount(); ++r) {
            AppCells cells;
            for (int col = 0; col < col::kCount; ++col) cells[col] = grid.cell(col, r);
            if (!carries(cells, id)) remaining.push_back(std::move(cells));
        }
    }
    // The list loses the app's rows at once, whether or not it can be read
    // again below.
    list::showRows(grid, remaining);
    list::showView(c);

    list::appsneuladen(c, e.FDConnection1);
    c.PanMain.setVisible(true);
    c.PanAppDet.setVisible(false);
    c.LabADT1AktRow.setText("0");
}

}  // namespace editing
