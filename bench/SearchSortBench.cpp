// The list's search and sort with 499 apps, in the model: what a keystroke
// in the search field or a click on a header costs before the window draws.
//
//   build/bench/appbewertung_bench --benchmark_filter='search|sort'

#include <benchmark/benchmark.h>

#include <string>

#include "Cases.h"
#include "Library.h"
#include "storage/AppRecord.h"
#include "ui/UserActions.h"

namespace {

// Back to every app in the list's own order, for the cases that follow.
void showWholeList(app::TForm1& f) {
    ui::user::type(f.c.EditMainSuche, "");
    if (f.c.TGridMain.sortColumn() != storage::col::kName || !f.c.TGridMain.sortAscending())
        ui::user::headerClick(f.c.TGridMain, storage::col::kName);
}

// Texts as a user types them: each keystroke a search of its own, some
// narrowing the list to a few apps, some leaving most of it.
const char* const kTyped[] = {"a", "ap", "app", "app 1", "app 12", "app 1", "i", "in", "inhalt 4", "inhalt 42",
                              "zz", "", "klasse", "klasse and", "onl"};

void search(benchmark::State& state) {
    app::TForm1& f = library().form();
    std::size_t next = 0;
    for (auto _ : state) {
        ui::user::type(f.c.EditMainSuche, kTyped[next]);
        next = (next + 1) % std::size(kTyped);
    }
    benchmark::DoNotOptimize(f.c.TGridMain.shownRows());
    showWholeList(f);
    library().check();
}

// The same while the list is sorted by value: each search sorts what it shows.
void searchSorted(benchmark::State& state) {
    app::TForm1& f = library().form();
    ui::user::headerClick(f.c.TGridMain, storage::col::kValue);
    std::size_t next = 0;
    for (auto _ : state) {
        ui::user::type(f.c.EditMainSuche, kTyped[next]);
        next = (next + 1) % std::size(kTyped);
    }
    showWholeList(f);
    library().check();
}

// A click on a header: every click sorts all 499 apps, one way or the other.
void sortBy(benchmark::State& state, int col) {
    app::TForm1& f = library().form();
    for (auto _ : state) ui::user::headerClick(f.c.TGridMain, col);
    if (f.c.TGridMain.shownRows().size() != static_cast<std::size_t>(kApps))
        throw std::runtime_error("the sort lost rows");
    showWholeList(f);
    library().check();
}

void sortValue(benchmark::State& state) { sortBy(state, storage::col::kValue); }
void sortContent(benchmark::State& state) { sortBy(state, storage::col::kContent); }

const int added[] = {
    addCase({"search_keystroke", search, 10, {}, "target: under 5 ms"}),
    addCase({"search_keystroke_sorted", searchSorted, 10, {}, "target: under 5 ms"}),
    addCase({"sort_by_value", sortValue, 10, {}, "target: under 5 ms"}),
    addCase({"sort_by_content", sortContent, 10, {}, "target: under 5 ms"}),
};

}  // namespace
