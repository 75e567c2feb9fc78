// Reading exchange files, as IMPORT reads them: a file just under the size
// limit whose bulk is a key the reader ignores holding many small objects
// (the time must grow with the file's size, not faster), and a file of 499
// apps with every criterion, as exporting a full list writes it.
//
//   build/bench/appbewertung_bench --benchmark_filter=import

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Cases.h"
#include "TempFolder.h"
#include "exchange/Exchange.h"
#include "files/WholeFile.h"

namespace {

// One app, and then a key no reader knows holding "{}" after "{}" until the
// file is about 30 MB.
std::string ignoredObjectsFile() {
    constexpr std::size_t kSize = 30u << 20;
    std::string file = R"({"format": "appbewertung", "version": 1, "apps": [{"name": "A", "content": "a"}], "pad": [{})";
    file.reserve(kSize + 16);
    while (file.size() < kSize) file += ", {}";
    file += "]}";
    return file;
}

std::string fullListFile() {
    std::vector<appdata::App> apps(499);
    for (std::size_t i = 0; i < apps.size(); ++i) {
        appdata::App& app = apps[i];
        app.name = "Rechenrallye " + std::to_string(i + 1);
        app.content = "Addition und Subtraktion bis 100";
        app.goals = "Kopfrechnen, Stellenwerte";
        for (appdata::Platform& platform : app.platforms) platform = {true, "https://example.org/app/" + std::to_string(i)};
        app.school = true;
        app.classTo = 3;
        for (int k = 0; k < ui::kKeyCount; ++k) {
            app.criteria[k].weight = (k * 37 + static_cast<int>(i)) % 101;
            app.criteria[k].rating = (k * 53 + static_cast<int>(i)) % 101;
            if (ui::roleOf(ui::keyAt(k)) == ui::SlotRole::Free) app.criteria[k].question = "Gibt es eine Elternansicht?";
        }
    }
    return exchange::write(apps);
}

void readFile(benchmark::State& state, const std::string& content, std::size_t apps) {
    TempFolder folder;
    const std::string path = (folder.path() / "datei.appbewertung").string();
    if (files::writeWhole(path, content)) throw std::runtime_error("cannot write " + path);
    for (auto _ : state) {
        const exchange::Read read = exchange::readFile(path, catalogue::Language::German);
        if (!read.ok()) throw std::runtime_error(read.problem);
        if (read.apps.size() != apps) throw std::runtime_error("not every app was read");
        benchmark::DoNotOptimize(read.apps.data());
    }
    state.counters["MB"] = static_cast<double>(content.size()) / (1u << 20);
}

void importIgnoredObjects(benchmark::State& state) { readFile(state, ignoredObjectsFile(), 1); }
void importFullList(benchmark::State& state) { readFile(state, fullListFile(), 499); }

const int added[] = {
    addCase({"import_read_30mb_ignored_objects", importIgnoredObjects, 3, {}, "target: under 2 s"}),
    addCase({"import_read_499_apps", importFullList, 10, {}, "target: under 50 ms"}),
};

}  // namespace
