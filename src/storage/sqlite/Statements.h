#pragma once
// Every statement the program runs on the local file, each on plain data.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "storage/AppRecord.h"
#include "storage/AppRows.h"
#include "storage/StoredList.h"
#include "storage/Versions.h"
#include "storage/sqlite/Database.h"
#include "storage/sqlite/OtherColumns.h"
#include "ui/Criteria.h"

namespace storage::sqlite {

// Creates table apps for a database that has none: id an integer column,
// everything else text.
std::string createAppsTableSql();

// "SELECT * FROM apps": every row, in the order the database returns them,
// as the cells of a list row (summaries empty). Every column is read as
// text; a column without value gives the empty text. A missing column fails
// before the first row (MissingColumn). With other, the columns the program
// does not know are read too, row by row.
std::vector<AppCells> readApps(Query& query, OtherColumns* other = nullptr);

// "DELETE FROM apps", then one INSERT per row, in the order given. An id
// that is a whole number is written as one; any other id (only a database
// changed by other means holds one) is written back as the text it was.
// The other columns of row r get the values of the row read as source[r]
// (NULL for a new row, StoredList::npos); without other columns, the
// statements name the known ones alone.
void rewriteApps(Query& query, const std::vector<AppCells>& rows, const std::vector<std::size_t>& source = {},
                 const OtherColumns& other = {});

// The ids an app may not be given: those of the rows of table apps (as
// readApps read them) and those whose own tables exist (with or without a
// row, perhaps left by an older copy of the program, and perhaps holding
// something worth keeping).
std::set<int> takenIds(Query& query, const std::vector<AppCells>& apps);

// The app's own two tables, values table first.
void createAppTables(Query& query, int id);

// Empties and refills the questions table, then the values table. Columns
// the program does not know keep their values row by row.
void writeAppTables(Query& query, int id, const Questions& questions, const Values& values);

// Read the questions table, and the values table as the editor shows its
// weights and ratings (storedPercent). A table with fewer rows (only a
// database changed by other means has one) leaves the rest empty: empty
// questions, weight and rating 0.
void readQuestions(Query& query, int id, Questions& questions);
appdata::Criteria readRatings(Query& query, int id);

// "DROP TABLE" of the values table, then of the questions table.
void dropAppTables(Query& query, int id);

// --- versions: table verlauf -----------------------------------------------
// One table beside the others, made by the first write that keeps anything
// in it, so that a file that holds no versions yet stays as it was until
// then. Its rows, by their art:
//   'stand'     the stamp of an app's stored state, with its fingerprint;
//               one per app (app = its id)
//   'version'   an earlier state of the app with the id app, kept by the
//               save that replaced it (ersetzt, ersetzt_von)
//   'geloescht' a deleted app (app NULL), kept by its delete; the versions
//               it had stay with it, app NULL and geloescht its nr
// gespeichert and von stamp the save that stored a state (empty: not known),
// inhalt holds the whole app as an exchange app object. nr grows with every
// row written: the newest version is the one with the highest nr.

// Whether the file has the table of versions (without it there are none).
bool hasHistory(Query& query);
// Makes the table and its indexes unless it has them already.
void createHistory(Query& query);

// The app's state as its tables hold it now; row is its row as read.
StoredState readState(Query& query, int id, const AppCells& row);

// The stamp recorded for the app's stored state, with its fingerprint.
std::optional<Recorded> readStand(Query& query, int id);
// Records the stamp of the state a write just stored for the app.
void writeStand(Query& query, int id, const Stamp& stamp, const std::string& fingerprint);

// Keeps the app as version of the app with the id, or as a deleted app
// (id nothing); returns the row's nr.
struct Kept {
    Stamp saved;
    Stamp replaced;
    std::string name;
    std::string value;
    std::string object;  // the exchange app object
};
std::int64_t keepVersion(Query& query, int id, const Kept& kept);
std::int64_t keepDeleted(Query& query, const Kept& kept);

// Everything kept under the id: for an id handed out anew, whose earlier
// owner was deleted without its versions following it.
void forgetId(Query& query, int id);
// The app's versions and stamp leave the id and go with its deleted row.
void detachVersions(Query& query, int id, std::int64_t deleted);
// A deleted app's versions come back under the id; its own row goes.
void attachVersions(Query& query, std::int64_t deleted, int id);

// Drops the app's versions replaced before `before` beyond its newest
// kVersionsKept, and the deleted apps deleted before `deletedBefore` with
// their versions.
void pruneVersions(Query& query, int id, const std::string& before);
void pruneDeleted(Query& query, const std::string& before);

// The app's versions, or the deleted apps, newest first.
std::vector<Version> readHistory(Query& query, int id);
std::vector<Version> readDeleted(Query& query);
// One kept row, a version or a deleted app (only the latter when
// deletedOnly): its version and the app object it holds; nothing when there
// is no such row.
struct KeptRow {
    Version version;
    std::string object;
};
std::optional<KeptRow> readKept(Query& query, std::int64_t key, bool deletedOnly);

}  // namespace storage::sqlite
