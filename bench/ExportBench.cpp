// Exporting the whole list of 499 apps: the table with every app's category
// values, and the exchange file with every criterion, each through its
// button, the file written included.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "Cases.h"
#include "Library.h"
#include "TempFolder.h"
#include "ui/UserActions.h"

namespace {

// Clicks EXPORT on the list, answering its chooser with the file.
void exportList(benchmark::State& state, const char* fileName) {
    Library& lib = library();
    app::TForm1& f = lib.form();
    TempFolder folder;
    const std::string path = (folder.path() / fileName).string();
    for (auto _ : state) {
        lib.recorder().queueFile(path);
        ui::user::click(f.c.ButMainExport);
    }
    lib.check();
    if (!lib.recorder().messages.empty()) throw std::runtime_error(lib.recorder().messages.front());
    lib.recorder().choosers.clear();
    if (std::filesystem::file_size(path) < 499 * 20) throw std::runtime_error("the file lacks apps");
}

void exportTable(benchmark::State& state) { exportList(state, "liste.csv"); }
void exportExchange(benchmark::State& state) { exportList(state, "liste.appbewertung"); }

const int added[] = {
    addCase({"export_table_499", exportTable, 10, {}, "target: under 100 ms"}),
    addCase({"export_exchange_499", exportExchange, 5}),
};

}  // namespace
