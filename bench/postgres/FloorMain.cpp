// The floor on its own: seeds an empty database with 499 apps and prints
// the median time of connecting, reading the list, opening an app and
// saving it, through plain libpq.
//
//   build/bench/postgres/pg_floor "dbname=empty_database" [ROUNDS]

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "Floor.h"

namespace {

// Times the callback rounds times and returns the middle of the sorted times. For an even count it
// is the upper middle: 4 times give index 2. rounds must be at least 1, which main ensures.
double medianMs(int rounds, const std::function<void()>& once) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        once();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONNINFO [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::string conninfo = argv[1];
    // ROUNDS defaults to 200 and is raised to 1 when it is lower.
    const int rounds = argc > 2 ? std::max(1, std::stoi(argv[2])) : 200;
    try {
        // seed creates the tables, so the database given must be empty.
        floor_pg::seed(conninfo, 499);
        // At most 50 rounds here; each one opens and closes a whole connection.
        std::printf("connect    %8.3f ms\n", medianMs(std::min(rounds, 50), [&] { PQfinish(floor_pg::connect(conninfo)); }));
        PGconn* c = floor_pg::connect(conninfo);
        std::size_t rows = 0;
        std::printf("list read  %8.3f ms\n", medianMs(rounds, [&] { rows = floor_pg::readApps(c).size(); }));
        std::printf("open       %8.3f ms\n", medianMs(rounds, [&] { floor_pg::open(c, 250); }));
        // Each save needs the version that is stored now. The round reopens the app after saving
        // to take the new version, so the save time includes an open; without it, the next save
        // would find another version and throw.
        floor_pg::App app = floor_pg::open(c, 250);
        std::printf("save       %8.3f ms\n", medianMs(rounds, [&] {
                        if (!floor_pg::save(c, app)) throw std::runtime_error("the app's version changed");
                        app.version = floor_pg::open(c, 250).version;
                    }));
        PQfinish(c);
        std::printf("%zu apps\n", rows);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
