// A shared catalogue of 499 apps on a PostgreSQL server of the benchmark's
// own (tests/postgres/server.sh), reached over loopback with TLS
// (verify-full): the program's save, list read, open and connect, each held
// against its floor, the same statements sent by plain libpq
// (bench/postgres/Floor.h), and 32 clients saving at once. The program's
// save keeps a version; it is held against the save as it was before
// versions were kept, and against the floor of its own statements. And
// VERLAUF on an app with 50 versions.
//
//   build/bench/appbewertung_bench --benchmark_filter=catalogue

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Cases.h"
#include "Floor.h"
#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "exchange/Exchange.h"
#include "storage/AppRows.h"
#include "storage/AppStore.h"
#include "storage/Versions.h"
#include "ui/UserActions.h"

namespace {

constexpr int kApps = 499;
constexpr int kSavedApp = 250;
constexpr int kHistoryApp = 100;
constexpr int kVersions = 50;
constexpr int kClients = 32;
constexpr int kSavesPerClient = 10;

std::string setting(const std::string& envFile, const std::string& name) {
    std::ifstream in(envFile);
    const std::string prefix = "export " + name + "='";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size(), line.size() - prefix.size() - 1);
    throw std::runtime_error("no " + name + " in " + envFile);
}

// The server, started at the first case that needs it and stopped when the
// benchmark ends; its database holds 499 apps, each with its two tables.
class Server {
public:
    Server() {
        const std::string script = APPBEWERTUNG_PG_SERVER_SCRIPT;
        const std::string state = state_.path().string();
        if (std::system((script + " start " + state + " >/dev/null").c_str()) != 0)
            throw std::runtime_error("the benchmark's PostgreSQL server did not start");
        const std::string env = state + "/server.env";
        const std::string socket = setting(env, "PGHOST");
        port_ = setting(env, "PGPORT");
        const std::string admin = "host=" + socket + " port=" + port_ + " user=postgres dbname=postgres";
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(admin.c_str()), &PQfinish);
        PQclear(PQexec(c.get(), "CREATE DATABASE bench"));
        line_ = "host=localhost port=" + port_ + " user=postgres dbname=bench sslmode=verify-full sslrootcert=" +
                setting(env, "APPBEWERTUNG_TEST_PGCA");
        floor_pg::seed(line_, kApps);
    }
    ~Server() {
        const std::string stop = std::string(APPBEWERTUNG_PG_SERVER_SCRIPT) + " stop " + state_.path().string();
        if (std::system((stop + " >/dev/null").c_str()) != 0) std::fprintf(stderr, "the server did not stop\n");
    }
    const std::string& line() const { return line_; }
    storage::Location location() const { return {storage::Location::Kind::Server, line_}; }

private:
    TempFolder state_;
    std::string port_;
    std::string line_;
};

Server& server() {
    static Server s;
    return s;
}

// The saved app as the program holds it: opened, with its list row.
struct Opened {
    storage::Listing listing;
    storage::Saving saving;
};

Opened openSaved(storage::AppStore& store) {
    Opened o;
    const std::vector<storage::AppCells> rows = store.readList();
    for (const storage::AppCells& row : rows) o.listing.push_back({row[storage::col::kId], row[storage::col::kName]});
    const storage::StoredApp stored = store.readApp(kSavedApp);
    appdata::App app = storage::appOf(*stored.row);
    app.criteria = stored.criteria;
    int listRow = 0;
    for (std::size_t i = 0; i < o.listing.size(); ++i)
        if (o.listing[i].id == std::to_string(kSavedApp)) listRow = static_cast<int>(i) + 1;
    o.saving = {app, kSavedApp, false, listRow, stored.mark};
    return o;
}

// The moment of the next save that keeps a version: a day after the one
// before, so that the saved app keeps the versions of about 30 days, as
// an app saved every day would.
std::string momentAt(int year, int day, int hour) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mday = 1 + day;
    time.tm_hour = hour;
    time.tm_isdst = -1;
    std::mktime(&time);
    return storage::momentOf(time);
}

std::string nextDay() {
    static int day = 0;
    return momentAt(2025, day++, 12);
}

// --- save ----------------------------------------------------------------------

// Every save leaves the saved app's old rows behind until the server
// vacuums them, which its autovacuum does within a minute; a case that
// saves one app thousands of times in a few seconds would otherwise
// measure ever longer scans of its tables. So each save case begins with
// them cleared and clears them every 25 saves, outside the timing, as
// the server keeps a catalogue in daily use.
class Vacuum {
public:
    Vacuum() : c_(PQconnectdb(server().line().c_str()), &PQfinish) { run(); }
    void afterSave() {
        if (++saves_ % 25 == 0) run();
    }

private:
    void run() {
        const std::string id = std::to_string(kSavedApp);
        PQclear(PQexec(c_.get(), ("VACUUM apps, verlauf, werte" + id + ", fragen" + id).c_str()));
    }
    std::unique_ptr<PGconn, decltype(&PQfinish)> c_;
    int saves_ = 0;
};

void save(benchmark::State& state) {
    Vacuum vacuum;
    auto store = storage::openStore(server().location(), {});
    store->stamp = [] { return storage::Stamp{nextDay(), "lehrerin"}; };
    Opened opened = openSaved(*store);
    for (auto _ : state) {
        store->save(opened.listing, opened.saving);
        // The next save carries the app's mark as this one left it.
        state.PauseTiming();
        opened.saving.mark = store->readApp(kSavedApp).mark;
        vacuum.afterSave();
        state.ResumeTiming();
    }
}

void saveFloor(benchmark::State& state) {
    Vacuum vacuum;
    PGconn* c = floor_pg::connect(server().line());
    floor_pg::App app = floor_pg::open(c, kSavedApp);
    for (auto _ : state) {
        if (!floor_pg::save(c, app)) state.SkipWithError("the app's version changed");
        state.PauseTiming();
        app.version = floor_pg::open(c, kSavedApp).version;
        vacuum.afterSave();
        state.ResumeTiming();
    }
    PQfinish(c);
}

// The same statements as the program's save that keeps a version.
void saveVersionFloor(benchmark::State& state) {
    Vacuum vacuum;
    PGconn* c = floor_pg::connect(server().line());
    floor_pg::App app = floor_pg::open(c, kSavedApp);
    auto store = storage::openStore(server().location(), {});
    const storage::StoredApp stored = store->readApp(kSavedApp);
    appdata::App kept = storage::appOf(*stored.row);
    kept.criteria = stored.criteria;
    floor_pg::Keeping keeping{"", "postgres", "0123456789abcdef", exchange::appObject(kept), "", ""};
    for (auto _ : state) {
        state.PauseTiming();
        keeping.when = nextDay();
        keeping.pruneBefore = storage::daysBefore(keeping.when, storage::kVersionDays);
        keeping.pruneDeletedBefore = storage::daysBefore(keeping.when, storage::kDeletedDays);
        state.ResumeTiming();
        if (!floor_pg::saveKeepingVersion(c, app, keeping)) state.SkipWithError("the app's version changed");
        state.PauseTiming();
        app.version = floor_pg::open(c, kSavedApp).version;
        vacuum.afterSave();
        state.ResumeTiming();
    }
    PQfinish(c);
}

// --- history -------------------------------------------------------------------

// VERLAUF on an app saved 50 times before, in the program on the
// catalogue: the grid filled, the newest version read and its differences
// from the editor listed.
void openHistory(benchmark::State& state) {
    {
        auto store = storage::openStore(server().location(), {});
        // An hour apart: all within 30 days, so that all are kept.
        int hour = 0;
        store->stamp = [&hour] { return storage::Stamp{momentAt(2040, 0, hour++), "lehrerin"}; };
        Opened opened = openSaved(*store);
        const storage::StoredApp stored = store->readApp(kHistoryApp);
        opened.saving.app = storage::appOf(*stored.row);
        opened.saving.app.criteria = stored.criteria;
        opened.saving.id = kHistoryApp;
        opened.saving.mark.clear();
        for (std::size_t i = 0; i < opened.listing.size(); ++i)
            if (opened.listing[i].id == std::to_string(kHistoryApp)) opened.saving.listRow = static_cast<int>(i) + 1;
        for (int i = static_cast<int>(store->history(kHistoryApp).size()); i < kVersions; ++i) {
            int& weight = opened.saving.app.criteria[i % ui::kKeyCount].weight;
            weight = (weight + 1) % 101;
            store->save(opened.listing, opened.saving);
        }
    }
    TempFolder folder;
    std::ofstream(folder.path() / "lang.txt") << "0\n";
    std::ofstream(folder.path() / "katalog.txt") << server().line() << "\n";
    scenario::Recorder platform(folder.path().string() + "/");
    app::TForm1 form(platform);
    form.create();
    ui::Controls& c = form.c;
    ui::user::click(c.ButStartSTART);
    for (int row = 1; row < c.TGridMain.rowCount(); ++row)
        if (c.TGridMain.cell(storage::col::kId, row) == std::to_string(kHistoryApp))
            ui::user::selectCell(c.TGridMain, 0, row);
    ui::user::doubleClick(c.TGridMain);
    if (!c.PanAppDet.visible()) throw std::runtime_error("the app did not open");
    for (auto _ : state) {
        ui::user::click(c.ButADVerlauf);
        state.PauseTiming();
        if (c.TGridVerlauf.rowCount() != kVersions + 1 || c.MemoVerlaufUnterschiede.lines().empty())
            state.SkipWithError("the history is not shown");
        ui::user::click(c.ButVerlaufZurueck);
        state.ResumeTiming();
    }
    if (!platform.errors.empty()) state.SkipWithError(platform.errors.front().c_str());
    form.ButMainENDEClick();
}

// --- list read -----------------------------------------------------------------

void listRead(benchmark::State& state) {
    auto store = storage::openStore(server().location(), {});
    for (auto _ : state) benchmark::DoNotOptimize(store->readList());
}

void listReadFloor(benchmark::State& state) {
    PGconn* c = floor_pg::connect(server().line());
    for (auto _ : state) benchmark::DoNotOptimize(floor_pg::readApps(c));
    PQfinish(c);
}

// --- open ----------------------------------------------------------------------

void open(benchmark::State& state) {
    auto store = storage::openStore(server().location(), {});
    for (auto _ : state) benchmark::DoNotOptimize(store->readApp(kSavedApp));
}

void openFloor(benchmark::State& state) {
    PGconn* c = floor_pg::connect(server().line());
    for (auto _ : state) benchmark::DoNotOptimize(floor_pg::open(c, kSavedApp));
    PQfinish(c);
}

// --- connect -------------------------------------------------------------------

void connect(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(storage::openStore(server().location(), {}));
}

void connectFloor(benchmark::State& state) {
    for (auto _ : state) PQfinish(floor_pg::connect(server().line()));
}

// --- many clients --------------------------------------------------------------

// 32 programs at once, each saving an app of its own ten times.
void clients(benchmark::State& state) {
    std::vector<std::unique_ptr<storage::AppStore>> stores;
    std::vector<Opened> opened;
    for (int k = 0; k < kClients; ++k) {
        stores.push_back(storage::openStore(server().location(), {}));
        opened.push_back(openSaved(*stores.back()));
        // Each its own app: ids 1 to 32.
        const int id = k + 1;
        const storage::StoredApp stored = stores.back()->readApp(id);
        opened.back().saving.app = storage::appOf(*stored.row);
        opened.back().saving.app.criteria = stored.criteria;
        opened.back().saving.id = id;
        opened.back().saving.mark.clear();
        for (std::size_t i = 0; i < opened.back().listing.size(); ++i)
            if (opened.back().listing[i].id == std::to_string(id)) opened.back().saving.listRow = static_cast<int>(i) + 1;
    }
    std::atomic<int> failed{0};
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int k = 0; k < kClients; ++k)
            threads.emplace_back([&, k] {
                try {
                    for (int i = 0; i < kSavesPerClient; ++i) stores[k]->save(opened[k].listing, opened[k].saving);
                } catch (...) {
                    ++failed;
                }
            });
        for (std::thread& t : threads) t.join();
    }
    if (failed > 0) state.SkipWithError("a client's save failed");
    state.counters["saves_per_s"] = benchmark::Counter(static_cast<double>(kClients * kSavesPerClient),
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

const int added[] = {
    addCase({"catalogue_save", save, 10,
             {{"catalogue_save_floor", "target: within 1.25 x (a save before versions were kept)"},
              {"catalogue_save_version_floor", "no target (its own statements)"}}}),
    addCase({"catalogue_save_floor", saveFloor, 10}),
    addCase({"catalogue_save_version_floor", saveVersionFloor, 10}),
    addCase({"catalogue_open_history_50_versions", openHistory, 10, {}, "target: under 20 ms"}),
    addCase({"catalogue_list_read", listRead, 10, {{"catalogue_list_read_floor", "target: under 5 ms"}}}),
    addCase({"catalogue_list_read_floor", listReadFloor, 10}),
    addCase({"catalogue_open", open, 10, {{"catalogue_open_floor", "no target"}}}),
    addCase({"catalogue_open_floor", openFloor, 10}),
    addCase({"catalogue_connect", connect, 5, {{"catalogue_connect_floor", "no target"}}}),
    addCase({"catalogue_connect_floor", connectFloor, 5}),
    addCase({"catalogue_32_clients_320_saves", clients, 3, {},
             "target: under 3200 ms, at least 100 saves per second in total"}),
};

}  // namespace
