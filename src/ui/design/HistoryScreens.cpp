// The screens of an app's history (its versions and what the selected one
// has otherwise than the editor) and of the deleted apps.
#include "ui/FormDesign.h"
#include "ui/design/Screens.h"

namespace ui::design {
namespace {

// A screen of its own with a menu column, a title, and a grid of rows
// without editing.
Grid& buildRowsScreen(Form& form, const std::string& panel, const std::string& menu, const std::string& title,
                      const std::string& grid, int columns) {
    auto& pan = place<Panel>(form, panel, nullptr, 8, 8, 1280, 805);
    pan.setVisible(false);
    place<GroupBox>(form, menu, &pan, 8, 8, 160, 789);
    place<Label>(form, title, &pan, 176, 16, 1096, 32).setFontSize(16);
    auto& rows = place<Grid>(form, grid, &pan, 176, 56, 1096, 300);
    rows.setColumnCount(columns);
    rows.setFixedRows(1);
    rows.setRowCount(1);
    return rows;
}

}  // namespace

void buildHistoryScreens(Form& form) {
    Grid& versions = buildRowsScreen(form, "PanVerlauf", "GBoxVerlauf", "LabVerlaufTitel", "TGridVerlauf", kHistoryColumns);
    Control* menu = form.find("GBoxVerlauf");
    place<Button>(form, "ButVerlaufZurueck", menu, 8, 24, 144, 36);
    place<Button>(form, "ButVerlaufUebernehmen", menu, 8, 68, 144, 36);
    versions.setColWidth(kHistoryKeyColumn, 0);
    auto& differences = place<Memo>(form, "MemoVerlaufUnterschiede", form.find("PanVerlauf"), 176, 364, 1096, 433);
    differences.setWordWrap(true);
    differences.setReadOnly(true);

    Grid& deleted = buildRowsScreen(form, "PanGeloescht", "GBoxGeloescht", "LabGelTitel", "TGridGeloescht", kDeletedColumns);
    menu = form.find("GBoxGeloescht");
    place<Button>(form, "ButGelZurueck", menu, 8, 24, 144, 36);
    place<Button>(form, "ButGelWiederherstellen", menu, 8, 68, 144, 36);
    deleted.setColWidth(kDeletedKeyColumn, 0);
}

}  // namespace ui::design
