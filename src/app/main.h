#pragma once
// The program's one form, TForm1, with the variables of its unit and the
// handlers bound to its controls' events. The routines that do the work live
// beside it in their own files and take the form as their first argument.

#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "catalogue/language2.h"
#include "editing/AppOperations.h"
#include "storage/Connection.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/FormDesign.h"
#include "ui/Platform.h"

namespace app {

class TForm1 {
public:
    // Builds the form from its design and binds its events; form creation
    // (FormCreate) runs with create().
    explicit TForm1(ui::Platform& platform, double clientWidth = ui::kDesignClientWidth,
                    double clientHeight = ui::kDesignClientHeight, Options options = {});
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    void create() { form.create(); }

    ui::Platform& platform;
    ui::Form form;
    ui::Controls c;

    // --- variables of the form's unit ------------------------------------
    std::string exepfad;        // the executable's folder, ending in '/'
    std::string datenpfad;      // the folder of lang.txt and appbewertung.db, ending in '/'
    std::string ressourcenpfad; // the folder of the tutorial and the logo, ending in '/'
    bool nosecondcheck = false; // guards the free-question rule against itself
    storage::Connection FDConnection1;  // appbewertung.db beside the executable
    // The texts of the messages and questions; empty until START.
    catalogue::MessageTexts messages;

    // --- handlers --------------------------------------------------------
    void FormCreate();
    void FormResize();
    void CoBoxStartLanguageChange();
    void ButStartSTARTClick();
    void ButStartENDEClick();
    void ButMainENDEClick();
    void ButStartTutorial1Click();
    void ButMainNEUClick();
    void CkBoxFilterChange();
    void ButMainFeedbackClick();
    void TGridMainDblClick();
    void TGridMainSelectCell(int col, int row, bool& allow);
    void TGridMainGetCellLayout(int col, int row, ui::CellLayout& layout);
    // The list's search, its class and platform choices, and its sort.
    void EditMainSucheChange();
    void CoBoxMainKlasseChange();
    void CoBoxMainPlattformChange();
    void TGridMainHeaderClick(int col);
    void ButADZurueckClick();
    void ButADspeichernClick();
    void ButADloeschenClick();
    void TabItem01Click();
    void CkBoxADT103Change();
    // TBarADT{t}G{kk}Change and TBarADT{t}B{kk}Change of every criterion.
    void TBarChange(ui::Criterion& criterion, bool weight);
    // EditADT{t}F09Exit and EditADT{t}F10Exit of categories 2 to 9.
    void EditQuestionExit(ui::Criterion& criterion);
    // The row pointer changed: at "0" no list row is chosen, and the list
    // shows none chosen either.
    void LabADT1AktRowChange();

    // --- the list as a table, exchange files (app/ExportImport.cpp) ---------
    void ButMainExportClick();
    void ButADExportClick();
    void ButMainImportClick();

    // --- the comparison screen (app/Comparison.cpp) -------------------------
    void ButMainVergleichClick();
    void ButVglZurueckClick();
    void ButVglBerichtClick();
    void CoBoxVgl1Change();
    void CoBoxVgl2Change();
    void CoBoxVgl3Change();
    void TGridVergleichGetCellLayout(int col, int row, ui::CellLayout& layout);

    // --- the shared catalogue (app/Catalogue.cpp) -----------------------------
    void ButStartKatalogClick();
    void ButKatalogTestenClick();
    void ButKatalogOKClick();
    void ButKatalogAbbrechenClick();
    // Every half second while the program runs: colleagues' changes to a
    // shared catalogue come into the list.
    void catalogueTick();

    // --- an app's history and the deleted apps (app/History.cpp) -------------
    void ButADVerlaufClick();
    void TGridVerlaufSelectCell(int col, int row, bool& allow);
    void ButVerlaufUebernehmenClick();
    void ButVerlaufZurueckClick();
    void ButMainGeloeschtClick();
    void TGridGeloeschtSelectCell(int col, int row, bool& allow);
    void ButGelWiederherstellenClick();
    void ButGelZurueckClick();

    // --- the report and the track bars' accessible names ---------------------
    void ButADBerichtClick();
    // EditADT{t}F09Change and EditADT{t}F10Change: the bars are named after
    // the question.
    void EditQuestionChange(ui::Criterion& criterion);

    // The full paths of the program's files.
    std::string langFilePath() const { return datenpfad + "lang.txt"; }
    std::string databasePath() const { return datenpfad + "appbewertung.db"; }
    std::string catalogueFilePath() const { return datenpfad + "katalog.txt"; }

private:
    void bindEvents();
    // START's opening of the store: a damaged one told, and restored from
    // its newest sound copy when the user wants; one that may only be read
    // told; a daily copy that failed told.
    void connectStore();
    // Asks whether to put the newest sound copy in place of the damaged
    // store, and does it on Yes. False when there is no copy or the user
    // said No.
    bool restoredFromCopy(const ui::Failure& damage, const std::string& today);
    void bindComparison();
    void bindHistory();
    // Shows in its column the app chosen in comparedApp[k].
    void showComparedChoice(int k);
    // The language chosen on the start screen.
    catalogue::Language language() const;

    // Writes an exported file; a failure is told in a plain message.
    void writeExport(const std::string& path, const std::string& content);

    Options options_;
    // The start panel's place as form creation gives it; on a small window
    // it moves inside the client area (fitStartPanel).
    double startPanelX_ = 0;
    double startPanelY_ = 0;
    // Held from START to END: no second copy works on the same data.
    FolderClaim claim_;
    // What the editor's flows work on.
    editing::Editor editor() { return {c, FDConnection1, messages, language()}; }
    void bindCatalogue();
    // START on a shared catalogue: connects with the password field's text
    // when it is shown; false when START is to stop (told already).
    bool connectCatalogue();
    bool onServer() const { return FDConnection1.location().kind == storage::Location::Kind::Server; }
    bool ticking_ = false;
    // Colleagues changed the catalogue since the list was read.
    bool listOutdated_ = false;
};

}  // namespace app
