#pragma once
// The daily copies of the database: backup/appbewertung-YYYY-MM-DD.db beside
// it, made with SQLite's online backup, the newest ones kept.

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <string>

namespace storage {

inline constexpr int kBackupsKept = 14;

// The folder of the copies of a database file.
std::filesystem::path backupFolder(const std::filesystem::path& database);

// Makes today's copy (today as YYYY-MM-DD) unless it exists already, after
// checking that the database is sound, then removes all but the newest
// copies. Throws std::runtime_error saying why when no copy could be made.
void backUpOncePerDay(SQLite::Database& db, const std::filesystem::path& database, const std::string& today);

}  // namespace storage
