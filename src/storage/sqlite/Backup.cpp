#include "storage/sqlite/Backup.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <vector>

namespace storage::sqlite {
namespace {

namespace fs = std::filesystem;

const std::regex kCopyName(R"(appbewertung-\d{4}-\d{2}-\d{2}\.db)");

// The check's verdict: "ok" for a sound database.
std::string quickCheck(SQLite::Database& db) {
    SQLite::Statement check(db, "PRAGMA quick_check");
    return check.executeStep() ? check.getColumn(0).getString() : "";
}

void removeOldCopies(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && std::regex_match(entry.path().filename().string(), kCopyName))
            copies.push_back(entry.path());
    // The date in the name orders them.
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (std::size_t i = kBackupsKept; i < copies.size(); ++i) fs::remove(copies[i]);
}

}  // namespace

fs::path backupFolder(const fs::path& database) { return database.parent_path() / "backup"; }

std::optional<ui::Failure> backUpOncePerDay(SQLite::Database& db, const fs::path& database, const std::string& today) {
    const fs::path folder = backupFolder(database);
    const fs::path copy = folder / ("appbewertung-" + today + ".db");
    try {
        if (fs::exists(copy)) return std::nullopt;
        // Only a sound database is worth keeping a copy of: a damaged one
        // would push a good copy out.
        const std::string verdict = quickCheck(db);
        if (verdict != "ok") return ui::Failure{ui::Failure::Kind::NoBackupOfDamaged, folder.string(), verdict};
        fs::create_directories(folder);
        // Written under another name first: a copy that is cut off never
        // carries the name of a finished one.
        const fs::path part = copy.string() + ".part";
        fs::remove(part);
        {
            SQLite::Database target(part.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Backup backup(target, db);
            backup.executeStep();
        }
        fs::rename(part, copy);
        removeOldCopies(folder);
    } catch (const std::exception& e) {
        return ui::Failure{ui::Failure::Kind::NoBackup, folder.string(), e.what()};
    }
    return std::nullopt;
}

}  // namespace storage::sqlite
