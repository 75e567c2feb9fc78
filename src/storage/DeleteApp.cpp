/*
 * Deletes the app opened in the editor once the user answers Yes to a three-button confirmation.
 * Every list row carrying the app's id first gets the deleted marker in its id cell. Then, in one
 * transaction, the apps table is rewritten from the grid and the app's own tables are dropped. If
 * anything throws, the marks are put back and the exception is rethrown. Only after a commit is
 * the list reloaded and the main panel shown again.
 */
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/main.h"
#include "list/AppList.h"
#include "storage/Editing.h"
#include "storage/Statements.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

namespace storage {

void ButADloeschenClick(app::TForm1& f) {
    app::Controls& c = f.c;
    ui::Grid& grid = c.TGridMain;
    const int answer = ui::myMessageDialog(f.platform, f.apploeschen, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No, ui::DialogButton::Cancel},
                                           ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;

    // std::abs turns the negative id of a never-saved app into the number its list rows would
    // carry.
    const int id = std::abs(ui::strToInt(c.LabADT1ID.text()));
    // The former id text is kept as shown, so the undo restores each cell exactly.
    std::vector<std::pair<int, std::string>> marked;  // row and its former id, to undo the marks
    // Every matching row is marked, not only the first, so duplicates of the id are all covered by
    // the rewrite.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (ui::strToInt(grid.cell(col::kId, row)) != id) continue;
        marked.emplace_back(row, grid.cell(col::kId, row));
        grid.setCell(col::kId, row, std::string(kDeletedMarker));
    }
    try {
        Transaction transaction(f.FDConnection1);
        Query query(f.FDConnection1);
        // The rewrite and the drop run only while the query is active; the commit follows in
        // either case.
        if (query.active()) {
            rewriteApps(query, grid, true);
            dropAppTables(query, id);
        }
        transaction.commit();
    } catch (...) {
        // Undoing the marks leaves the grid as it was before the click, matching the database the
        // rolled-back transaction left unchanged.
        for (const auto& [row, formerId] : marked) grid.setCell(col::kId, row, formerId);
        throw;
    }

    list::appsneuladen(f);
    c.PanMain.setVisible(true);
    c.PanAppDet.setVisible(false);
    c.LabADT1AktRow.setText("0");
}

}  // namespace storage
