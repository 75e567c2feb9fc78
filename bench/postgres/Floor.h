#pragma once
// The floor of the shared catalogue's benchmark: the statements that the
// program sends to a PostgreSQL server (storage/postgres/Statements.h), sent
// by plain libpq with nothing around them, in the same round trips. What
// the program costs beyond this is its own.

#include <libpq-fe.h>

#include <array>
#include <string>
#include <vector>

namespace floor_pg {

using Row = std::array<std::string, 20>;

// A connection as the program makes one: the lock timeout, LISTEN, what the
// user may do, and the editors' role for an editor. Throws on failure.
PGconn* connect(const std::string& conninfo);

// Every row of table apps.
std::vector<Row> readApps(PGconn* c);

// One app: its row, its 18 questions and its 90 weights and ratings, in one
// snapshot. Returns the row's version.
struct App {
    std::string version;
    Row row;
    std::vector<std::string> questions;
    std::vector<std::string> weights, ratings;
};
App open(PGconn* c, int id);

// Saves a stored app: the lock, every row of table apps and the app's row
// version in one round trip, then, when the version is the one given, the
// app's row and its two tables and the commit in a second one. Returns
// false (and writes nothing) when the version differs.
bool save(PGconn* c, const App& app);

// What a save that keeps a version writes besides the app: the moment of
// the save (the writer's name, the fingerprint and the app object as the
// program would make them, made beforehand: their making is the
// program's own cost).
struct Keeping {
    std::string when;
    std::string who;
    std::string fingerprint;
    std::string object;
    std::string pruneBefore;        // 30 days before when
    std::string pruneDeletedBefore; // 90 days before when
};

// The same save as the program makes it when it keeps a version: the
// first round trip also reads the app's state and stamp, the second also
// keeps the state it replaces, stamps the app anew and drops what is no
// longer kept.
bool saveKeepingVersion(PGconn* c, const App& app, const Keeping& keeping);

// Table apps with `count` apps, each with its two tables, and table
// verlauf, in the empty database of conninfo.
void seed(const std::string& conninfo, int count);

}  // namespace floor_pg
