// Speed of the program's main operations on a real database file with 499
// stored apps, each held against a floor measured in the same run.
//
//   build/bench/appbewertung_bench                       all cases
//   build/bench/appbewertung_bench --benchmark_filter=save
//
// Every case runs with repetitions; the summary at the end prints each
// case's median and its ratio to its floor.

#include <benchmark/benchmark.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "Cases.h"
#include "Library.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
#include "storage/AppRecord.h"
#include "ui/UserActions.h"

namespace {

// Every row of table apps as texts, as the list reads them.
std::vector<std::array<std::string, 20>> selectApps(SQLite::Database& db) {
    SQLite::Statement select(db, "SELECT * FROM apps");
    std::vector<std::array<std::string, 20>> rows;
    while (select.executeStep()) {
        std::array<std::string, 20>& row = rows.emplace_back();
        for (int c = 0; c < 20; ++c) row[c] = select.getColumn(c).getString();
    }
    return rows;
}

// --- start ---------------------------------------------------------------------

void start(benchmark::State& state) {
    app::TForm1& f = library().form();
    for (auto _ : state) {
        // Each round reloads the list into the grid from the database, then asks for the layout of
        // column 4 in every row from 1 up. The timed work therefore covers both the reload and the
        // cell layout.
        list::appsneuladen(f.c, f.FDConnection1);
        for (int row = 1; row < f.c.TGridMain.rowCount(); ++row)
            benchmark::DoNotOptimize(f.c.TGridMain.cellLayout(4, row));
    }
}

void startFloor(benchmark::State& state) {
    // This is the floor for start: the same table read as plain texts, on a read-only connection
    // to the same database file.
    SQLite::Database db(library().database(), SQLite::OPEN_READONLY);
    for (auto _ : state) benchmark::DoNotOptimize(selectApps(db));
}

// --- save ----------------------------------------------------------------------

void save(benchmark::State& state) {
    // Only the click on the save button is timed. Opening list row 250 and queuing the yes answer
    // happen in each round before timing resumes.
    Library& lib = library();
    for (auto _ : state) {
        state.PauseTiming();
        lib.open(250);
        lib.answerYes();
        state.ResumeTiming();
        ui::user::click(lib.form().c.ButADspeichern);
    }
    // The check runs once, after all rounds, so a failure is seen only at the end.
    lib.check();
}

// The statements of one save of a stored app, run through SQLiteCpp alone:
// table apps read inside the transaction (a save starts from what the
// database holds), then the rewrite and the app's two tables.
void saveStatements(SQLite::Database& db, bool oneTransaction) {
    // With the transaction, IMMEDIATE takes the write lock before the first read. Without it, each
    // statement runs and commits on its own: three deletes, kApps inserts into apps, 18 questions
    // and 90 values.
    std::optional<SQLite::Transaction> transaction;
    if (oneTransaction) transaction.emplace(db, SQLite::TransactionBehavior::IMMEDIATE);
    benchmark::DoNotOptimize(selectApps(db));
    db.exec("DELETE FROM apps");
    SQLite::Statement insert(db, kInsertSeededApp);
    for (int id = 1; id <= kApps; ++id) insertSeededApp(insert, id);
    db.exec("DELETE FROM fragen250");
    SQLite::Statement question(db, "INSERT INTO fragen250 VALUES (?)");
    for (int i = 0; i < 18; ++i) {
        // The 18 questions alternate between text and empty text, so 9 are filled and 9 are empty.
        question.bind(1, i % 2 == 0 ? "Frage" : "");
        question.exec();
        question.reset();
    }
    db.exec("DELETE FROM werte250");
    SQLite::Statement value(db, "INSERT INTO werte250 (gewichtung, bewertung) VALUES (?, ?)");
    for (int i = 0; i < 90; ++i) {
        value.bind(1, "50");
        value.bind(2, "60");
        value.exec();
        value.reset();
    }
    // If a statement throws before this point, the Transaction's destructor rolls back whatever it
    // had written.
    if (transaction) transaction->commit();
}

// This floor and the one below run the same statements and differ only in the transaction.
// Per-statement commits are slow enough that this case is given 3 repetitions instead of 10.
void saveFloorPerStatementCommits(benchmark::State& state) {
    SQLite::Database db(library().database(), SQLite::OPEN_READWRITE);
    for (auto _ : state) saveStatements(db, false);
}

void saveFloorOneTransaction(benchmark::State& state) {
    SQLite::Database db(library().database(), SQLite::OPEN_READWRITE);
    for (auto _ : state) saveStatements(db, true);
}

// --- open ----------------------------------------------------------------------

void open(benchmark::State& state) {
    // Closing the app (the yes answer and the back click) is untimed, so each round times only
    // lib.open of row 250.
    Library& lib = library();
    for (auto _ : state) {
        state.PauseTiming();
        lib.answerYes();
        ui::user::click(lib.form().c.ButADZurueck);
        state.ResumeTiming();
        lib.open(250);
    }
    // Closes the app left open by the last round before the check.
    lib.answerYes();
    ui::user::click(lib.form().c.ButADZurueck);
    lib.check();
}

void openFloor(benchmark::State& state) {
    SQLite::Database db(library().database(), SQLite::OPEN_READONLY);
    // The id comes from grid row 250, the same app that open opens. From it the names of that
    // app's question and value tables are built.
    const std::string id = library().form().c.TGridMain.cell(storage::col::kId, 250);
    const int n = std::stoi(id);
    for (auto _ : state) {
        std::vector<std::string> texts;
        SQLite::Statement questions(db, "SELECT * FROM " + storage::questionsTable(n));
        while (questions.executeStep()) texts.push_back(questions.getColumn(0).getString());
        SQLite::Statement values(db, "SELECT * FROM " + storage::valuesTable(n));
        while (values.executeStep()) {
            texts.push_back(values.getColumn(0).getString());
            texts.push_back(values.getColumn(1).getString());
        }
        benchmark::DoNotOptimize(texts);
    }
}

// --- delete --------------------------------------------------------------------

void remove(benchmark::State& state) {
    Library& lib = library();
    app::TForm1& f = lib.form();
    for (auto _ : state) {
        state.PauseTiming();
        lib.open(1);
        // The name is read before the delete so that the app put back below gets the same name.
        const std::string name = f.c.EditADT101.text();
        lib.answerYes();
        state.ResumeTiming();
        ui::user::click(f.c.ButADloeschen);
        state.PauseTiming();
        // Put the app back, so that every round deletes from 499 apps.
        ui::user::click(f.c.ButMainNEU);
        ui::user::type(f.c.EditADT101, name);
        ui::user::type(f.c.EditADT102, "Inhalt");
        lib.answerYes();
        ui::user::click(f.c.ButADspeichern);
        state.ResumeTiming();
    }
    lib.check();
}

// --- the editor ----------------------------------------------------------------

void reset(benchmark::State& state) {
    app::TForm1& f = library().form();
    for (auto _ : state) {
        state.PauseTiming();
        // Each round first gives every criterion a question, a weight of 80 and a rating of 20,
        // untimed, so that eingabenleeren has something to clear. Only criteria that have a
        // question edit get the question.
        for (ui::Criterion& c : f.c.criteria) {
            if (c.questionEdit) c.questionEdit->setText("Frage");
            c.weightBar->setValue(80);
            c.ratingBar->setValue(20);
        }
        state.ResumeTiming();
        evaluation::eingabenleeren(f.c);
    }
}

void drag(benchmark::State& state) {
    app::TForm1& f = library().form();
    // The bar of criterion {2, 1} receives 1000 values per round. step % 200 / 2 + 0.25 runs from
    // 0.25 to 99.75 in halves, so the 1000 steps make five such sweeps.
    ui::TrackBar& bar = *f.c.criterion({2, 1}).weightBar;
    for (auto _ : state) {
        for (int step = 0; step < 1000; ++step) bar.setValue(static_cast<float>(step % 200) / 2.0f + 0.25f);
    }
}

// --- the summary ---------------------------------------------------------------

// Collects the median of every case and prints the ratios to the floors.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // With aggregates only, runs holds the aggregates of a case. Only the median is kept, keyed by
    // the case name, in milliseconds as set at registration.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    // A case that was filtered out has no median and prints no line.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-32s %14s   %s\n", "case", "median (ms)", "against its floor");
        const auto line = [&](const char* name, const char* floorName, const char* target) {
            const auto it = medians_.find(name);
            if (it == medians_.end()) return;
            std::printf("%-32s %14.4f", name, it->second);
            const auto floor = floorName ? medians_.find(floorName) : medians_.end();
            if (floor != medians_.end()) {
                // A ratio below 0.1 is shown inverted: a 0.5 ms median against a 100 ms floor
                // gives 0.005, printed as "200 x faster". Otherwise 3.0 ms against 2.0 ms prints
                // "1.50 x".
                const double ratio = it->second / floor->second;
                if (ratio < 0.1)
                    std::printf("   %.0f x faster than %s (%s)", 1 / ratio, floorName, target);
                else
                    std::printf("   %.2f x %s (%s)", ratio, floorName, target);
            } else if (target) {
                // If the floor is absent (not named, or filtered out), only the target is shown
                // after the median.
                std::printf("   (%s)", target);
            }
            std::printf("\n");
        };
        // A case with several floors prints one line per floor, repeating its median. A case with
        // none prints one line, with its own target or nothing after it.
        for (const Case& c : cases()) {
            if (c.against.empty()) line(c.name, nullptr, c.target);
            for (const Against& a : c.against) line(c.name, a.floor, a.target);
        }
    }

private:
    // A later run under the same name overwrites the earlier median.
    std::map<std::string, double> medians_;
};

// The array exists only so that each addCase call runs before main starts. Within this file, the
// cases are added in the order listed.
const int added[] = {
    addCase({"start", start, 10, {{"start_floor", "target: within 3 x"}}}),
    addCase({"start_floor", startFloor, 10}),
    addCase({"save", save, 10,
             {{"save_floor_one_transaction", "target: within 1.5 x"},
              {"save_floor_per_statement_commits", "target: at least 100 x faster"}}}),
    addCase({"save_floor_one_transaction", saveFloorOneTransaction, 10}),
    addCase({"save_floor_per_statement_commits", saveFloorPerStatementCommits, 3}),
    addCase({"open", open, 10, {{"open_floor", "target: under 1 ms"}}}),
    addCase({"open_floor", openFloor, 10}),
    addCase({"delete", remove, 5}),
    addCase({"reset", reset, 10, {}, "target: under 1 ms"}),
    addCase({"drag_1000_steps", drag, 10, {}, "target: under 1 ms"}),
};

}  // namespace

// A function-local static is built on first use, so any file's addCase can run before this file's
// statics are initialised.
std::vector<Case>& cases() {
    static std::vector<Case> all;
    return all;
}

// Each case is stored as a copy, and the returned count serves only as the value of an
// initialiser.
int addCase(Case c) {
    cases().push_back(c);
    return static_cast<int>(cases().size());
}

int main(int argc, char** argv) {
    // Every case is measured in wall-clock time, so time spent waiting on the database file
    // counts. Each case reports only its aggregates over its repetitions.
    for (const Case& c : cases())
        benchmark::RegisterBenchmark(c.name, c.run)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(c.repetitions)
            ->ReportAggregatesOnly(true)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows, so any argument still left is reported and ends the
    // program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    // The summary reporter prints the usual console output and, at the end, the table of medians
    // against their floors.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
