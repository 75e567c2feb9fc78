// The controls the program has beyond its first version: the categories and
// weak points of an app, its report, exchange and history buttons, the
// list's search with its choices, export, import, comparison and deleted
// apps, and the screens of the comparison, of an app's history and of the
// deleted apps. They are made after the first version's controls, which
// keep their order.
#include <string>

#include "ui/Criteria.h"
#include "ui/FormDesign.h"
#include "ui/Placing.h"

namespace ui {
namespace {

// The value of each category, and the weak points, on the first editor page
// below the platform rows and beside them below the suitability box.
void addSummaryOfTheApp(Form& form) {
    Control* page = form.find("GBoxADT1");
    auto& categories = place<GroupBox>(form, "GBoxADT1Kat", page, 8, 420, 678, 306);
    for (int t = kFirstCategory; t <= kLastCategory; ++t) {
        const double y = 26 + 30 * (t - kFirstCategory);
        const std::string n = std::to_string(t);
        place<Label>(form, "LabADT1KatTXT" + n, &categories, 10, y, 150, 24);
        place<Meter>(form, "MeterADT1Kat" + n, &categories, 166, y + 5, 430, 14);
        auto& value = place<Label>(form, "LabADT1Kat" + n, &categories, 604, y, 60, 24);
        value.setHorzAlign(HorzAlign::Trailing);
    }
    auto& weak = place<GroupBox>(form, "GBoxADT1Schwach", page, 700, 330, 368, 396);
    auto& memo = place<Memo>(form, "MemoADT1Schwach", &weak, 8, 24, 352, 364);
    memo.setWordWrap(true);
    memo.setReadOnly(true);
}

// Below SAVE in the editor's menu column, with the spacing of the buttons above.
void addEditorButtons(Form& form) {
    Control* menu = form.find("GBoxAppDet");
    // Tab reaches them after SAVE, as they stand, and DELETE last.
    place<Button>(form, "ButADBericht", menu, 8, 112, 144, 36).setTabOrder(2);
    place<Button>(form, "ButADExport", menu, 8, 156, 144, 36).setTabOrder(3);
}

void addListControls(Form& form) {
    Control* pan = form.find("PanMain");
    Control* menu = form.find("GBoxMain");
    // Below the filter box's place, so that the box never covers it.
    // Tab reaches the menu's buttons from top to bottom.
    place<Button>(form, "ButMainVergleich", menu, 8, 348, 144, 36).setTabOrder(3);
    // Above FEEDBACK, 44 apart, as FEEDBACK is above END (the layout keeps them there).
    place<Button>(form, "ButMainImport", menu, 8, 617, 144, 36).setTabOrder(4);
    place<Button>(form, "ButMainExport", menu, 8, 661, 144, 36).setTabOrder(5);
    // Above the list, left-aligned with it, the class and platform choices
    // beside the search field; Tab reaches them in that order before the list.
    place<Edit>(form, "EditMainSuche", pan, 176, 26, 300, 28).setTabOrder(1);
    place<ComboBox>(form, "CoBoxMainKlasse", pan, 484, 26, 160, 28).setTabOrder(2);
    place<ComboBox>(form, "CoBoxMainPlattform", pan, 652, 26, 180, 28).setTabOrder(3);
}

// The third screen: up to three apps side by side.
void addComparisonScreen(Form& form) {
    auto& pan = place<Panel>(form, "PanVergleich", nullptr, 8, 8, 1280, 805);
    pan.setVisible(false);
    auto& menu = place<GroupBox>(form, "GBoxVgl", &pan, 8, 8, 160, 789);
    place<Button>(form, "ButVglZurueck", &menu, 8, 24, 144, 36);
    place<Button>(form, "ButVglBericht", &menu, 8, 68, 144, 36);
    for (int i = 1; i <= 3; ++i)
        place<ComboBox>(form, "CoBoxVgl" + std::to_string(i), &pan, 176 + 220 + 292 * (i - 1), 24, 284, 28);
    auto& grid = place<Grid>(form, "TGridVergleich", &pan, 176, 64, 1096, 733);
    grid.setColumnCount(kComparisonColumns);
    grid.setFixedRows(1);
    grid.setRowCount(kComparisonRows);
}

// The start screen's choice of the catalogue: KATALOG … beside START, in
// its row (the panel ends right below START), and two panels over the start
// text, shown one at a time: the catalogue's choice, and the password that
// a server asks for at START.
void addCatalogueControls(Form& form) {
    Control* pan = form.find("PanStart");
    // Tab goes START, KATALOG …, END.
    place<Button>(form, "ButStartKatalog", pan, 157, 568, 145, 49).setTabOrder(6);

    // In the start text's place, and its place in the tab order.
    auto& choice = place<Panel>(form, "PanKatalog", pan, 6, 203, 737, 313);
    choice.setVisible(false);
    choice.setTabOrder(2);
    place<RadioButton>(form, "RButKatalogDatei", &choice, 16, 12, 500, 24).setGroupName("Katalog");
    place<RadioButton>(form, "RButKatalogServer", &choice, 16, 42, 500, 24).setGroupName("Katalog");
    const char* const fields[] = {"Server", "Datenbank", "Benutzer"};
    for (int i = 0; i < 3; ++i) {
        const double y = 80 + 36 * i;
        place<Label>(form, std::string("LabKatalog") + fields[i], &choice, 40, y + 2, 110, 24);
        place<Edit>(form, std::string("EditKatalog") + fields[i], &choice, 150, y, 300, 28);
    }
    place<Label>(form, "LabKatalogPort", &choice, 466, 82, 50, 24);
    auto& port = place<Edit>(form, "EditKatalogPort", &choice, 520, 80, 80, 28);
    port.setMaxLength(5);
    // Server, port, database, user.
    port.setTabOrder(4);
    place<Button>(form, "ButKatalogTesten", &choice, 466, 150, 250, 32);
    place<Label>(form, "LabKatalogErgebnis", &choice, 40, 188, 680, 44).setWordWrap(true);
    place<Label>(form, "LabKatalogHinweis", &choice, 40, 234, 680, 34).setWordWrap(true);
    place<Button>(form, "ButKatalogOK", &choice, 426, 272, 140, 32);
    place<Button>(form, "ButKatalogAbbrechen", &choice, 576, 272, 140, 32);

    auto& password = place<Panel>(form, "PanPasswort", pan, 6, 203, 737, 120);
    password.setVisible(false);
    password.setTabOrder(2);
    place<Label>(form, "LabPasswortFrage", &password, 16, 8, 705, 44).setWordWrap(true);
    place<Label>(form, "LabStartPasswort", &password, 16, 58, 120, 24);
    place<Edit>(form, "EditStartPasswort", &password, 140, 56, 300, 28).setHidesText(true);
    place<CheckBox>(form, "CkBoxStartPasswortMerken", &password, 140, 90, 500, 24);

    // Beside the editor's other hidden state: the mark of the app as it was
    // opened, by which a save tells whether a colleague saved it since.
    place<Label>(form, "LabADT1Stand", form.find("GBoxADT1unvis"), 8, 110, 180, 24);
}

// A screen of its own with a menu column, a title, and a grid of rows
// without editing.
Grid& addListScreen(Form& form, const std::string& panel, const std::string& menu, const std::string& title,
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

// The history of the app in the editor, and the deleted apps.
void addHistoryScreens(Form& form) {
    // Below EXPORT in the editor's menu column, reached by Tab after it.
    place<Button>(form, "ButADVerlauf", form.find("GBoxAppDet"), 8, 200, 144, 36).setTabOrder(4);
    // At the right above the list, where the menu column has no room left
    // on a small window; Tab reaches it after the choices.
    place<Button>(form, "ButMainGeloescht", form.find("PanMain"), 1128, 24, 144, 32).setTabOrder(4);

    Grid& versions = addListScreen(form, "PanVerlauf", "GBoxVerlauf", "LabVerlaufTitel", "TGridVerlauf", kHistoryColumns);
    Control* menu = form.find("GBoxVerlauf");
    place<Button>(form, "ButVerlaufZurueck", menu, 8, 24, 144, 36);
    place<Button>(form, "ButVerlaufUebernehmen", menu, 8, 68, 144, 36);
    versions.setColWidth(kHistoryKeyColumn, 0);
    auto& differences = place<Memo>(form, "MemoVerlaufUnterschiede", form.find("PanVerlauf"), 176, 364, 1096, 433);
    differences.setWordWrap(true);
    differences.setReadOnly(true);

    Grid& deleted = addListScreen(form, "PanGeloescht", "GBoxGeloescht", "LabGelTitel", "TGridGeloescht", kDeletedColumns);
    menu = form.find("GBoxGeloescht");
    place<Button>(form, "ButGelZurueck", menu, 8, 24, 144, 36);
    place<Button>(form, "ButGelWiederherstellen", menu, 8, 68, 144, 36);
    deleted.setColWidth(kDeletedKeyColumn, 0);
}

}  // namespace

void buildAddedDesign(Form& form) {
    addSummaryOfTheApp(form);
    addEditorButtons(form);
    addListControls(form);
    addComparisonScreen(form);
    addCatalogueControls(form);
    addHistoryScreens(form);
}

}  // namespace ui
