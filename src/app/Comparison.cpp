// The comparison screen: up to three apps of the list side by side, with a
// report of them.
#include <cstdint>
#include <ctime>

#include "app/main.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ComparisonTexts.h"
#include "comparison/Comparison.h"
#include "report/AppReport.h"
#include "report/ComparisonReport.h"
#include "files/FileNames.h"
#include "report/PdfFile.h"
#include "storage/AppRecord.h"
#include "ui/Text.h"

namespace app {

// Each lambda captures this, so these handlers call into the form that bound them.
void TForm1::bindComparison() {
    c.ButMainVergleich.onClick = [this] { ButMainVergleichClick(); };
    c.ButVglZurueck.onClick = [this] { ButVglZurueckClick(); };
    c.ButVglBericht.onClick = [this] { ButVglBerichtClick(); };
    c.CoBoxVgl1.onChange = [this] { CoBoxVgl1Change(); };
    c.CoBoxVgl2.onChange = [this] { CoBoxVgl2Change(); };
    c.CoBoxVgl3.onChange = [this] { CoBoxVgl3Change(); };
    c.TGridVergleich.onGetCellLayout = [this](int col, int row, ui::CellLayout& layout) {
        TGridVergleichGetCellLayout(col, row, layout);
    };
}

void TForm1::ButMainVergleichClick() {
    c.PanVergleich.setVisible(true);
    c.PanMain.setVisible(false);

    const catalogue::Language lang = language();
    const catalogue::ComparisonTexts& texts = catalogue::comparisonTextsOf(lang);
    comparison::ComparisonCaptions captions;
    captions.result = texts.result;
    // Category captions come from the tab captions. The classes and platforms captions come from
    // the list's header row 0, so both grids label these rows alike.
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t)
        captions.categories[t] = catalogue::category(t).tabCaption;
    captions.weakPoints = texts.weakPoints;
    captions.classes = c.TGridMain.cell(storage::col::kClassSummary, 0);
    captions.platforms = c.TGridMain.cell(storage::col::kPlatformSummary, 0);
    comparison::showComparisonCaptions(c.TGridVergleich, captions);

    // The first choice is the app of the selected row, if the list shows it.
    std::int32_t selected = 0;
    // A label that is not a number, or a row the list does not show, falls back to item 0, the
    // empty choice.
    if (!ui::tryStrToInt(c.LabADT1AktRow.text(), selected) || !c.TGridMain.showsRow(selected)) selected = 0;
    // Each opening starts from no choice, so that every column is shown anew.
    const std::vector<std::string> choices = comparison::comparisonChoices(c.TGridMain);
    for (ui::ComboBox* combo : c.comparedApp) {
        combo->setItemIndex(-1);
        combo->setItems(choices);
    }
    // Only the first box starts on an app; the other two start on item 0, the empty choice.
    c.CoBoxVgl1.setItemIndex(selected);
    c.CoBoxVgl2.setItemIndex(0);
    c.CoBoxVgl3.setItemIndex(0);
}

void TForm1::ButVglZurueckClick() {
    c.PanMain.setVisible(true);
    c.PanVergleich.setVisible(false);
}

void TForm1::ButVglBerichtClick() {
    const catalogue::Language lang = language();
    const catalogue::ComparisonTexts& texts = catalogue::comparisonTextsOf(lang);
    std::vector<int> columns;
    // Grid column 0 holds the captions, so box k fills column k + 1. For example, apps chosen in
    // boxes 1 and 3 give columns {1, 3}.
    for (int k = 0; k < comparison::vgl::kApps; ++k) {
        const int index = c.comparedApp[k]->itemIndex();
        if (index > 0 && index < c.TGridMain.rowCount()) columns.push_back(k + 1);
    }
    // With no app chosen, a message is shown and no file is asked for.
    if (columns.empty()) {
        platform.showMessage(std::string(texts.nothingChosen));
        return;
    }
    const std::optional<ui::ChosenFile> chosen =
        platform.chooseFileToSave(std::string(texts.fileName), {std::string(texts.pdfType)});
    // A cancelled dialog writes nothing.
    if (!chosen) return;
    const std::string html = report::comparisonHtml(report::comparisonTable(c.TGridVergleich, columns), texts,
                                                    report::reportDay(platform.now(), lang));
    // files::withEnding gives the chosen path the ".pdf" ending before the report is written and
    // opened.
    report::writeAndOpenPdf(platform, lang, html, files::withEnding(chosen->path, ".pdf"));
}

void TForm1::CoBoxVgl1Change() { showComparedChoice(0); }
void TForm1::CoBoxVgl2Change() { showComparedChoice(1); }
void TForm1::CoBoxVgl3Change() { showComparedChoice(2); }

void TForm1::showComparedChoice(int k) {
    // Item i of the choices is list row i; "–" (item 0) empties the column.
    const int index = c.comparedApp[k]->itemIndex();
    // The upper bound also catches an index past the list's current rows. For both cases, nullptr
    // empties column k + 1.
    if (index <= 0 || index >= c.TGridMain.rowCount())
        comparison::showComparedApp(c.TGridVergleich, k + 1, nullptr);
    else
        comparison::compareApp(c.TGridVergleich, k + 1, c.TGridMain, index, FDConnection1);
}

void TForm1::TGridVergleichGetCellLayout(int col, int row, ui::CellLayout& layout) {
    // The form only forwards to the comparison's own layout rule.
    comparison::TGridVergleichGetCellLayout(c.TGridVergleich, col, row, layout);
}

}  // namespace app
