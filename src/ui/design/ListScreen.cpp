// The list screen: the main menu with its filter, the list of apps with
// the search and its choices above it, and the filter's grid over the list.
#include "ui/FormDesign.h"
#include "ui/design/Screens.h"

namespace ui::design {
namespace {

Grid& placeGrid(Form& form, const std::string& name, Control* parent, double x, double y, double w, double h) {
    Grid& grid = place<Grid>(form, name, parent, x, y, w, h);
    grid.setColumnCount(kGridColumns);
    grid.setFixedRows(1);
    grid.setRowCount(kGridDesignRows);
    return grid;
}

void buildMenu(Form& form, Panel& pan) {
    auto& menu = placeText<GroupBox>(form, "GBoxMain", &pan, 8, 8, 160, 789, "Main Menu");
    place<Button>(form, "ButMainNEU", &menu, 8, 24, 144, 36);
    place<CheckBox>(form, "CkBoxFilter", &menu, 8, 68, 144, 24);
    placeText<GroupBox>(form, "GBoxFilter", &menu, 0, 100, 160, 240, "Filter");
    placeText<Button>(form, "ButMainFeedback", &menu, 8, 705, 144, 36, "FEEDBACK");
    place<Button>(form, "ButMainENDE", &menu, 8, 749, 144, 36);
    // Below the filter box's place, so that the box never covers it.
    // Tab reaches the menu's buttons from top to bottom.
    place<Button>(form, "ButMainVergleich", &menu, 8, 348, 144, 36).setTabOrder(3);
    // Above FEEDBACK, 44 apart, as FEEDBACK is above END (the layout keeps them there).
    place<Button>(form, "ButMainImport", &menu, 8, 617, 144, 36).setTabOrder(4);
    place<Button>(form, "ButMainExport", &menu, 8, 661, 144, 36).setTabOrder(5);
}

}  // namespace

void buildListScreen(Form& form) {
    auto& pan = place<Panel>(form, "PanMain", nullptr, 8, 8, 1280, 805);
    buildMenu(form, pan);
    placeGrid(form, "TGridMain", &pan, 176, 64, 1096, 733);
    // Made after the list grid, so that it is drawn above it.
    placeGrid(form, "TGridFilter", &pan, 184, 72, 561, 425);
    // Above the list, left-aligned with it, the class and platform choices
    // beside the search field; Tab reaches them in that order before the list.
    place<Edit>(form, "EditMainSuche", &pan, 176, 26, 300, 28).setTabOrder(1);
    place<ComboBox>(form, "CoBoxMainKlasse", &pan, 484, 26, 160, 28).setTabOrder(2);
    place<ComboBox>(form, "CoBoxMainPlattform", &pan, 652, 26, 180, 28).setTabOrder(3);
    // At the right above the list, where the menu column has no room left
    // on a small window; Tab reaches it after the choices.
    place<Button>(form, "ButMainGeloescht", &pan, 1128, 24, 144, 32).setTabOrder(4);
}

}  // namespace ui::design
