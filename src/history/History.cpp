/*
 * Drives the two panels that show the past of the apps. showHistory fills TGridVerlauf with the
 * stored versions of the app whose id stands in LabADT1ID, each row ending in the store's key.
 * showDifferences reads the version of a chosen row and lists its differences from the editor in
 * the memo, and useVersion loads it into the editor. showDeleted, chooseDeleted and restoreDeleted
 * do the same for the deleted apps on TGridGeloescht. A FailureError raised by the store is passed
 * to toldCatalogueTrouble: when that function has told the user, the call returns, otherwise the
 * error is thrown on.
 */
#include "history/History.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/ExchangeTexts.h"
#include "catalogue/HistoryTexts.h"
#include "editing/EditorApp.h"
#include "evaluation/routinen.h"
#include "history/Differences.h"
#include "list/AppList.h"
#include "list/ListView.h"
#include "storage/AppRecord.h"
#include "ui/FormDesign.h"
#include "ui/Text.h"

namespace history {
namespace {

using catalogue::HistoryTexts;

// The store's key in the hidden column of a grid's row; nothing for a row
// without one.
std::optional<std::int64_t> keyOf(const ui::Grid& grid, int keyColumn, int row) {
    // Row 0 is the header, so only data rows can carry a key.
    if (row < 1 || row >= grid.rowCount()) return std::nullopt;
    const std::string& cell = grid.cell(keyColumn, row);
    if (cell.empty()) return std::nullopt;
    // fill writes the key with std::to_string, so the cell reads back as the same number.
    return std::stoll(cell);
}

std::string nameOrUnknown(const std::string& name, const HistoryTexts& t) {
    return name.empty() ? std::string(t.unknown) : name;
}

// Puts rows below the header; the first is chosen, which shows what it holds.
void fill(ui::Grid& grid, const std::vector<std::vector<std::string>>& rows) {
    // Drops any former selection and all former data rows before the new row count is set.
    grid.clearSelection();
    grid.setRowCount(1);
    grid.setRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t col = 0; col < rows[r].size(); ++col)
            grid.setCell(static_cast<int>(col), static_cast<int>(r) + 1, rows[r][col]);
}

}  // namespace

void showHistory(const editing::Editor& e, catalogue::Language language) {
    ui::Controls& c = e.c;
    const HistoryTexts& t = catalogue::historyTextsOf(language);
    // An id of zero or below marks an app that was never saved.
    const int signedId = ui::strToInt(c.LabADT1ID.text());
    // A new app has no past, whatever was once stored under its id.
    std::vector<storage::Version> versions;
    try {
        // Without a connection the store is not asked; versions stays empty and the grid shows
        // only its header.
        if (signedId > 0 && e.FDConnection1.connected()) versions = e.FDConnection1.store().history(signedId);
    } catch (const ui::FailureError& error) {
        // A catalogue out of reach is told; the editor stays.
        if (editing::toldCatalogueTrouble(e, error)) return;
        throw;
    }

    std::vector<std::vector<std::string>> rows;
    for (const storage::Version& version : versions)
        rows.push_back({catalogue::shownMoment(version.saved.when, language), nameOrUnknown(version.saved.who, t),
                        version.value, version.name, std::to_string(version.key)});
    fill(c.TGridVerlauf, rows);
    const std::string& name = c.EditADT101.text();
    c.LabVerlaufTitel.setText(name.empty() ? std::string(t.history) : catalogue::formatted(t.historyOf, {name}));
    // The memo stays empty and ÜBERNEHMEN disabled until a row is chosen; showDifferences fills
    // the one and enables the other.
    c.MemoVerlaufUnterschiede.clear();
    c.ButVerlaufUebernehmen.setEnabled(false);
    c.PanVerlauf.setVisible(true);
    c.PanAppDet.setVisible(false);
    // Chooses the first data row, only when there is one.
    if (!rows.empty()) c.TGridVerlauf.selectCell(0, 1);
}

void showDifferences(const editing::Editor& e, int row, catalogue::Language language) {
    ui::Controls& c = e.c;
    c.MemoVerlaufUnterschiede.clear();
    const std::optional<std::int64_t> key = keyOf(c.TGridVerlauf, ui::kHistoryKeyColumn, row);
    // The button follows whether the row has a key, even when the store cannot be reached.
    c.ButVerlaufUebernehmen.setEnabled(key.has_value());
    if (!key || !e.FDConnection1.connected()) return;
    const appdata::App version = e.FDConnection1.store().readVersion(*key);
    // The version is compared with the app built from the editor's controls, so unsaved inputs
    // count as the editor's values.
    const std::vector<std::string> lines = history::differences(version, editing::editorApp(c), language);
    // An empty result still shows a line, the no-differences text.
    if (lines.empty()) c.MemoVerlaufUnterschiede.addLine(std::string(catalogue::historyTextsOf(language).noDifferences));
    for (const std::string& line : lines) c.MemoVerlaufUnterschiede.addLine(line);
}

void useVersion(const editing::Editor& e) {
    ui::Controls& c = e.c;
    // Works on the grid's selected row rather than a row handed in.
    const std::optional<std::int64_t> key = keyOf(c.TGridVerlauf, ui::kHistoryKeyColumn, c.TGridVerlauf.selectedRow());
    if (!key || !e.FDConnection1.connected()) return;
    const appdata::App version = e.FDConnection1.store().readVersion(*key);
    // As opening fills the editor; its id and row stay, so that SAVE stores
    // the version over the app.
    evaluation::eingabenleeren(c);
    editing::showApp(c, version);
    evaluation::berechnung(c);
    // Shows the first tab, then leaves the history panel; focus goes to the name field only once
    // the editor panel is visible again.
    c.TConAD.setTabIndex(0);
    leaveHistory(e);
    c.EditADT101.setFocus();
}

void leaveHistory(const editing::Editor& e) {
    e.c.PanAppDet.setVisible(true);
    e.c.PanVerlauf.setVisible(false);
}

void showDeleted(const editing::Editor& e, catalogue::Language language) {
    ui::Controls& c = e.c;
    std::vector<storage::Version> deleted;
    try {
        // Without a connection the list stays empty.
        if (e.FDConnection1.connected()) deleted = e.FDConnection1.store().deletedApps();
    } catch (const ui::FailureError& error) {
        if (editing::toldCatalogueTrouble(e, error)) return;
        throw;
    }
    std::vector<std::vector<std::string>> rows;
    for (const storage::Version& app : deleted)
        rows.push_back({app.name, catalogue::shownMoment(app.replaced.when, language), app.value, std::to_string(app.key)});
    fill(c.TGridGeloescht, rows);
    // Disabled until chooseDeleted sees a row with a key.
    c.ButGelWiederherstellen.setEnabled(false);
    c.PanGeloescht.setVisible(true);
    c.PanMain.setVisible(false);
    if (!rows.empty()) c.TGridGeloescht.selectCell(0, 1);
}

void chooseDeleted(const editing::Editor& e, int row) {
    // The header row, or a row whose key cell is empty, leaves WIEDERHERSTELLEN disabled.
    e.c.ButGelWiederherstellen.setEnabled(keyOf(e.c.TGridGeloescht, ui::kDeletedKeyColumn, row).has_value());
}

void restoreDeleted(const editing::Editor& e, catalogue::Language language) {
    ui::Controls& c = e.c;
    const std::optional<std::int64_t> key =
        keyOf(c.TGridGeloescht, ui::kDeletedKeyColumn, c.TGridGeloescht.selectedRow());
    if (!key || !e.FDConnection1.connected()) return;
    // Checked only once a key is chosen and the store is reachable.
    if (editing::refusedAsReadOnly(e)) return;
    ui::Grid& grid = c.TGridMain;
    try {
        // The store gets the list's ids and names together with the key, and its rows replace the
        // grid's. When restore throws, showRows is never reached, so the list stays as it was.
        list::showRows(grid, e.FDConnection1.store().restore(list::listingOf(grid), *key));
    } catch (const storage::TooFewIds&) {
        // TooFewIds is answered with the fehlermaxanz message.
        e.platform().showMessage(e.texts.fehlermaxanz);
        return;
    } catch (const ui::FailureError& error) {
        if (editing::toldCatalogueTrouble(e, error)) return;
        throw;
    }
    // Sorted by name and the view reapplied, as appsneuladen does.
    if (grid.rowCount() > 1) list::alphasort(grid, storage::col::kName);
    list::showView(c);
    // The list of the deleted apps as the store now holds it.
    showDeleted(e, language);
}

void leaveDeleted(const editing::Editor& e) {
    e.c.PanMain.setVisible(true);
    e.c.PanGeloescht.setVisible(false);
}

}  // namespace history
