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

// Makes today's copy (today as YYYY-MM-DD) unless it exists already, after
// checking that the database is sound, then removes all but the newest
// copies. Returns why no copy could be made (NoBackup, NoBackupOfDamaged,
// where: the folder of the copies), or nothing.
std::optional<ui::Failure> backUpOncePerDay(SQLite::Database& db, const std::filesystem::path& database,
                                            const std::string& today);

}  // namespace storage::sqlite
