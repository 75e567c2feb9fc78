// The handlers of the list as a table and of the exchange files.
#include <string>
#include <vector>

#include "app/main.h"
#include "catalogue/ExchangeTexts.h"
#include "editing/EditorApp.h"
#include "editing/Export.h"
#include "editing/Import.h"
#include "evaluation/routinen.h"
#include "exchange/Exchange.h"
#include "exchange/Files.h"
#include "report/CsvTable.h"
#include "report/FileNames.h"

namespace app {
namespace {

constexpr std::string_view kCsvEnding = ".csv";
constexpr std::string_view kSuggestedTable = "appbewertung.csv";

}  // namespace

// A failed write is shown to the user, not thrown; the message names the file and the problem.
void TForm1::writeExport(const std::string& path, const std::string& content) {
    const std::string problem = exchange::writeFile(path, content);
    if (!problem.empty())
        platform.showMessage(catalogue::formatted(catalogue::exchangeTextsOf(language()).cannotWrite,
                                                  {exchange::fileName(path), problem}));
}

void TForm1::ButMainExportClick() {
    const catalogue::ExchangeTexts& t = catalogue::exchangeTextsOf(language());
    const std::optional<std::string> chosen = platform.chooseFileToSave(
        std::string(kSuggestedTable), {std::string(t.csvType), std::string(t.exchangeType)});
    if (!chosen) return;
    // The name's ending decides what is written; without one, a table.
    std::string path = *chosen;
    // A name ending in exchange::kEnding gets an exchange file. Any other name gets the ".csv"
    // ending and the list as a table.
    const bool exchangeFile = report::hasEnding(path, exchange::kEnding);
    if (!exchangeFile) path = report::withEnding(path, kCsvEnding);
    if (!exchangeFile) return writeExport(path, report::csvTable(c.TGridMain, FDConnection1));
    std::vector<appdata::App> apps;
    // Without a connection the exchange file is written with no apps.
    if (FDConnection1.connected()) apps = editing::listApps(c.TGridMain, FDConnection1.store(), t);
    writeExport(path, exchange::write(apps));
}

void TForm1::ButADExportClick() {
    // evaluation::berechnung runs on the controls before the app is read from them, so the export
    // uses its results.
    evaluation::berechnung(c);
    const catalogue::ExchangeTexts& t = catalogue::exchangeTextsOf(language());
    const std::optional<std::string> chosen = platform.chooseFileToSave(
        report::fileNameFor(c.EditADT101.text(), exchange::kEnding), {std::string(t.exchangeType)});
    if (!chosen) return;
    writeExport(report::withEnding(*chosen, exchange::kEnding), exchange::write({editing::editorApp(c)}));
}

// The import runs entirely in editing::importApps on the editor.
void TForm1::ButMainImportClick() { editing::importApps(editor(), language()); }

}  // namespace app
