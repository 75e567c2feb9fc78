#pragma once
// Every statement the program runs on the local file, each on plain data.

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "storage/AppRecord.h"
#include "storage/AppRows.h"
#include "storage/StoredList.h"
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

}  // namespace storage::sqlite
