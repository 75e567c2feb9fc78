// The handlers of the list as a table and of the exchange files.
#include <string>
#include <vector>

#include "app/main.h"
#include "catalogue/ExchangeTexts.h"
#include "catalogue/FileTexts.h"
#include "editing/EditorApp.h"
#include "editing/Export.h"
#include "editing/Import.h"
#include "evaluation/routinen.h"
#include "exchange/Exchange.h"
#include "files/WholeFile.h"
#include "report/CsvTable.h"
#include "files/FileNames.h"

namespace app {
namespace {

constexpr std::string_view kCsvEnding = ".csv";
constexpr std::string_view kSuggestedTable = "appbewertung.csv";
// The list's chooser offers the table first, the exchange file second.
constexpr std::size_t kExchangeType = 1;

}  // namespace

void TForm1::writeExport(const std::string& path, const std::string& content) {
    if (const auto failure = files::writeWhole(path, content))
        platform.showMessage(catalogue::cannotWriteFile(language(), *failure));
}

void TForm1::ButMainExportClick() {
    const catalogue::ExchangeTexts& t = catalogue::exchangeTextsOf(language());
    const std::optional<ui::ChosenFile> chosen = platform.chooseFileToSave(
        std::string(kSuggestedTable), {std::string(t.csvType), std::string(t.exchangeType)});
    if (!chosen) return;
    // An ending the user typed decides what is written; without one, the
    // chosen type, whose ending is added.
    std::string path = chosen->path;
    bool exchangeFile = files::hasEnding(path, exchange::kEnding);
    if (!exchangeFile && !files::hasEnding(path, kCsvEnding)) {
        exchangeFile = chosen->type == kExchangeType;
        path = files::withEnding(path, exchangeFile ? exchange::kEnding : kCsvEnding);
    }
    if (!exchangeFile) return writeExport(path, report::csvTable(c.TGridMain, FDConnection1));
    std::vector<appdata::App> apps;
    if (FDConnection1.connected()) apps = editing::listApps(c.TGridMain, FDConnection1.store(), t);
    writeExport(path, exchange::write(apps));
}

void TForm1::ButADExportClick() {
    evaluation::berechnung(c);
    const catalogue::ExchangeTexts& t = catalogue::exchangeTextsOf(language());
    const std::optional<ui::ChosenFile> chosen = platform.chooseFileToSave(
        files::fileNameFor(c.EditADT101.text(), exchange::kEnding), {std::string(t.exchangeType)});
    if (!chosen) return;
    writeExport(files::withEnding(chosen->path, exchange::kEnding), exchange::write({editing::editorApp(c)}));
}

void TForm1::ButMainImportClick() { editing::importApps(editor(), language()); }

}  // namespace app
