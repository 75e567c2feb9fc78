// What keeping versions costs: a save of a stored app with 499 apps, through
// the store, against the same save without a version (the statements a save
// sent before versions were kept, in the same transaction); and opening the
// history of an app with 50 versions through its button.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "Cases.h"
#include "Library.h"
#include "editing/EditorApp.h"
#include "list/AppList.h"
#include "storage/sqlite/Database.h"
#include "storage/sqlite/Statements.h"
#include "ui/UserActions.h"

namespace {

using namespace storage;

// The app in list row `row` and what a save of it needs, as the editor holds it.
struct Stored {
    Listing listing;
    Saving saving;
};

Stored storedApp(int row) {
    Library& lib = library();
    lib.open(row);
    app::TForm1& f = lib.form();
    Stored stored{list::listingOf(f.c.TGridMain), {editing::editorApp(f.c), std::stoi(f.c.LabADT1ID.text()), false, row}};
    lib.answerYes();
    ui::user::click(f.c.ButADZurueck);
    return stored;
}

void saveKeepingAVersion(benchmark::State& state) {
    const Stored stored = storedApp(250);
    AppStore& store = library().form().FDConnection1.store();
    for (auto _ : state) benchmark::DoNotOptimize(store.save(stored.listing, stored.saving));
}

// A save as it was before versions were kept: the apps read and lined up
// with the list, the app's row replaced, table apps and the app's two
// tables written, in one transaction.
void saveWithoutAVersion(benchmark::State& state) {
    const Stored stored = storedApp(250);
    sqlite::File file(library().database(), Opening{});
    const Saving& saving = stored.saving;
    for (auto _ : state) {
        file.runInTransaction([&](sqlite::Query& query) {
            sqlite::OtherColumns other;
            StoredList apps = inListOrder(stored.listing, sqlite::readApps(query, &other));
            const std::size_t own = apps.find(saving.listRow);
            if (own == StoredList::npos) throw std::runtime_error("the app is not listed");
            apps.rows[own] = rowOf(saving.app, saving.id);
            sqlite::rewriteApps(query, apps.rows, apps.source, other);
            sqlite::writeAppTables(query, saving.id, questionsOf(saving.app.criteria), valuesOf(saving.app.criteria));
        });
    }
}

// VERLAUF on an app saved 50 times: the grid filled, the newest version
// read and its differences from the editor listed.
void openHistory(benchmark::State& state) {
    Library& lib = library();
    app::TForm1& f = lib.form();
    const Stored stored = storedApp(100);
    AppStore& store = f.FDConnection1.store();
    Saving saving = stored.saving;
    while (store.history(saving.id).size() < 50) {
        int& weight = saving.app.criteria[store.history(saving.id).size() % ui::kKeyCount].weight;
        weight = (weight + 1) % 101;
        store.save(stored.listing, saving);
    }
    lib.open(100);
    for (auto _ : state) {
        ui::user::click(f.c.ButADVerlauf);
        state.PauseTiming();
        if (f.c.TGridVerlauf.rowCount() != 51 || f.c.MemoVerlaufUnterschiede.lines().empty())
            throw std::runtime_error("the history is not shown");
        ui::user::click(f.c.ButVerlaufZurueck);
        state.ResumeTiming();
    }
    lib.answerYes();
    ui::user::click(f.c.ButADZurueck);
    lib.check();
}

const int added[] = {
    addCase({"save_keeping_a_version", saveKeepingAVersion, 10,
             {{"save_without_a_version", "target: within 1.25 x"}}}),
    addCase({"save_without_a_version", saveWithoutAVersion, 10}),
    addCase({"open_history_50_versions", openHistory, 10, {}, "target: under 20 ms"}),
};

}  // namespace
