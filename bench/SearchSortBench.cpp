// The list's search, its class and platform choices and its sort with 499
// apps, in the model: what a keystroke in the search field, a pick of a
// choice or a click on a header costs before the window draws.
//
//   build/bench/appbewertung_bench --benchmark_filter='search|sort|choose'

#include <benchmark/benchmark.h>

#include <string>

#include "Cases.h"
#include "Library.h"
#include "list/ListView.h"
#include "storage/AppRecord.h"
#include "ui/UserActions.h"

namespace {

// Back to every app in the list's own order, for the cases that follow.
void showWholeList(app::TForm1& f) {
    ui::user::type(f.c.EditMainSuche, "");
    ui::user::pick(f.c.CoBoxMainKlasse, list::kAllClasses);
    ui::user::pick(f.c.CoBoxMainPlattform, list::kAllPlatforms);
    f.c.TGridMain.setSortIndicator(-1, true);
    list::showView(f.c);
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

// Words that fold beyond ASCII and words that name platforms, while the list
// is sorted by name: every keystroke folds every cell it looks at.
const char* const kTeachersWords[] = {"GRÖSSEN", "größen zählen", "android", "ipad", "web", "windows linux",
                                      "Übungen app 1", "schätzen ios", "browser inhalt", "ZÄHLEN"};

void searchFolded(benchmark::State& state) {
    app::TForm1& f = library().form();
    ui::user::headerClick(f.c.TGridMain, storage::col::kName);
    std::size_t next = 0;
    for (auto _ : state) {
        ui::user::type(f.c.EditMainSuche, kTeachersWords[next]);
        next = (next + 1) % std::size(kTeachersWords);
    }
    showWholeList(f);
    library().check();
}

// A pick of a class or a platform, with a word in the search field and the
// list sorted by name: each pick searches, chooses and sorts anew.
void choose(benchmark::State& state) {
    app::TForm1& f = library().form();
    ui::user::type(f.c.EditMainSuche, "größen");
    ui::user::headerClick(f.c.TGridMain, storage::col::kName);
    int next = 0;
    for (auto _ : state) {
        if (next % 2 == 0)
            ui::user::pick(f.c.CoBoxMainKlasse, next / 2 % list::kClassItems);
        else
            ui::user::pick(f.c.CoBoxMainPlattform, next / 2 % list::kPlatformItems);
        ++next;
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
void sortName(benchmark::State& state) { sortBy(state, storage::col::kName); }

const int added[] = {
    addCase({"search_keystroke", search, 10, {}, "target: under 5 ms"}),
    addCase({"search_keystroke_sorted", searchSorted, 10, {}, "target: under 5 ms"}),
    addCase({"search_folded_platform_words", searchFolded, 10, {}, "target: under 5 ms"}),
    addCase({"choose_class_platform", choose, 10, {}, "target: under 5 ms"}),
    addCase({"sort_by_value", sortValue, 10, {}, "target: under 5 ms"}),
    addCase({"sort_by_content", sortContent, 10, {}, "target: under 5 ms"}),
    addCase({"sort_by_name", sortName, 10, {}, "target: under 5 ms"}),
};

}  // namespace
