#pragma once
// The local file: the apps in one SQLite database, appbewertung.db, laid out
// and written exactly as the program always has (its statements are in
// Statements.h). Nothing of SQLite shows through this header.

#include <functional>
#include <memory>
#include <string>

#include "storage/AppStore.h"

namespace storage::sqlite {

// Opens the database file at path, creating it when it is missing.
std::unique_ptr<AppStore> openSqliteStore(const std::string& path, const Opening& opening);

// Hands every statement that a store of the local file runs from now on,
// with its values, to onStatement; for tests that hold the statements to a
// record. Does nothing for a store of another kind.
void traceStatements(AppStore& store, std::function<void(const std::string& statement)> onStatement);

}  // namespace storage::sqlite
