#pragma once
// The daily copies of the database: backup/appbewertung-YYYY-MM-DD.db beside
// it, made with SQLite's online backup, the newest ones kept.

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ui/Failure.h"

namespace storage::sqlite {

inline constexpr int kBackupsKept = 14;

// The folder of the copies of a database file.
std::filesystem::path backupFolder(const std::filesystem::path& database);

// Makes today's copy (today as YYYY-MM-DD) unless it exists already, then
// removes all but the newest copies. Only a sound database is worth a copy
// (a damaged one would push a good copy out): the caller checks it first.
// Returns why no copy could be made (NoBackup, where: the folder of the
// copies), or nothing.
std::optional<ui::Failure> backUpOncePerDay(SQLite::Database& db, const std::filesystem::path& database,
                                            const std::string& today);

// The check of a database: "ok" for a sound one, else the check's findings,
// one a line.
std::string quickCheck(SQLite::Database& db);

// Removes what a copy cut off while it was written left behind (a copy's
// temporary file and its journal).
void removeLeftovers(const std::filesystem::path& database);

// A copy that opens and passes the check.
struct SoundCopy {
    std::filesystem::path path;
    std::string day;  // YYYY-MM-DD
};
// The newest sound copy of the database, or nothing.
std::optional<SoundCopy> newestSoundCopy(const std::filesystem::path& database);

// Puts the copy in the database's place. The damaged file (and its journal)
// is kept beside it as appbewertung-beschaedigt-YYYY-MM-DD.db (today), or
// with "-2", "-3" ... when that name is taken; returns that name's path.
// The database's place is never left empty: the copy is made whole beside
// it first, and the damaged file is only moved once the copy is complete.
std::filesystem::path restoreCopy(const std::filesystem::path& database, const SoundCopy& copy, const std::string& today);

}  // namespace storage::sqlite
