/*
 * Makes, prunes, finds and restores the dated copies of the database kept in backupFolder.
 * backUpOncePerDay writes today's copy whole and then prunes with removeOldCopies, and
 * removeLeftovers clears what a cut-off copy left. newestSoundCopy picks the newest copy that
 * passes quickCheck and holds a table apps, and restoreCopy swaps it in for the damaged file. All
 * of them rely on kCopyName and on its dates sorting as text.
 */
#include "storage/sqlite/Backup.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>
#include <stdexcept>
#include <vector>

#include "files/WholeFile.h"

namespace storage::sqlite {
namespace {

namespace fs = std::filesystem;

// Matched against the whole name, so a temporary or journal file beside a copy never counts as a
// finished one.
const std::regex kCopyName(R"(appbewertung-\d{4}-\d{2}-\d{2}\.db)");

// Sorted newest first, every copy past the first kBackupsKept goes: of 16 copies, the two oldest
// are removed.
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

// Any exception inside the try, from the filesystem or from SQLite, becomes a NoBackup failure
// naming the folder.
std::optional<ui::Failure> backUpOncePerDay(SQLite::Database& db, const fs::path& database, const std::string& today) {
    const fs::path folder = backupFolder(database);
    const fs::path copy = folder / ("appbewertung-" + today + ".db");
    try {
        if (fs::exists(copy)) return std::nullopt;
        fs::create_directories(folder);
        // Written whole or not at all: a copy that is cut off never carries
        // the name of a finished one.
        const std::optional<files::WriteFailure> failed =
            files::writeWholeVia(copy.string(), [&db](const std::string& temporary) {
                SQLite::Database target(temporary, SQLite::OPEN_READWRITE);
                SQLite::Backup backup(target, db);
                // With no page count, SQLiteCpp asks SQLite for every page, so this one step
                // copies the whole database.
                backup.executeStep();
            });
        if (failed) return ui::Failure{ui::Failure::Kind::NoBackup, folder.string(), failed->detail};
        // Pruning only after success means a failed copy never costs an old one.
        removeOldCopies(folder);
    } catch (const std::exception& e) {
        return ui::Failure{ui::Failure::Kind::NoBackup, folder.string(), e.what()};
    }
    return std::nullopt;
}

std::string quickCheck(SQLite::Database& db) {
    std::string verdict;
    const auto add = [&verdict](const std::string& line) { verdict += (verdict.empty() ? "" : "\n") + line; };
    try {
        SQLite::Statement check(db, "PRAGMA quick_check");
        while (check.executeStep()) add(check.getColumn(0).getString());
    } catch (const SQLite::Exception& e) {
        // The check stops at damage it cannot pass: that is a finding too.
        if (e.getErrorCode() != SQLITE_CORRUPT && e.getErrorCode() != SQLITE_NOTADB) throw;
        add(e.what());
    }
    return verdict;
}

// Every filesystem error lands in error and is ignored, so what cannot be listed or removed simply
// stays.
void removeLeftovers(const fs::path& database) {
    // A copy cut off by a kill: the temporary file of the whole-file writer,
    // or ".part" as older versions of the program named it, each perhaps
    // with its journal.
    static const std::regex kOlderLeftover(R"(appbewertung-\d{4}-\d{2}-\d{2}\.db\.part)");
    static const std::regex kCopyLeftover(R"(appbewertung-\d{4}-\d{2}-\d{2}\.db\..*)");
    // The journal endings are cut off first, so that a copy's temporary -wal or -shm file matches
    // just as the copy itself does.
    const auto isLeftover = [](std::string name) {
        for (const char* journal : {"-journal", "-wal", "-shm"})
            if (name.ends_with(journal)) name.erase(name.size() - std::strlen(journal));
        return std::regex_match(name, kOlderLeftover) ||
               (files::isTemporaryName(name) && std::regex_match(name, kCopyLeftover));
    };
    std::error_code error;
    const fs::path folder = backupFolder(database);
    if (!fs::is_directory(folder, error)) return;
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (isLeftover(entry.path().filename().string())) leftovers.push_back(entry.path());
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

namespace {

// Needs a read-only open, a check that gives exactly "ok", and one table apps in any letter case;
// any exception means unsound.
bool isSound(const fs::path& copy) {
    try {
        SQLite::Database db(copy.string(), SQLite::OPEN_READONLY);
        return quickCheck(db) == "ok" &&
               db.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = 'apps'").getInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

// Makes the file's (or folder's) content durable; false when it cannot.
bool synced(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// A missing folder gives nothing. Copies are tried newest first, so a damaged newer one is passed
// over for an older sound one.
std::optional<SoundCopy> newestSoundCopy(const fs::path& database) {
    std::vector<fs::path> copies;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(backupFolder(database), error))
        if (std::regex_match(entry.path().filename().string(), kCopyName)) copies.push_back(entry.path());
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (const fs::path& copy : copies)
        if (isSound(copy)) return SoundCopy{copy, copy.filename().string().substr(13, 10)};
    return std::nullopt;
}

fs::path restoreCopy(const fs::path& database, const SoundCopy& copy, const std::string& today) {
    const fs::path folder = database.parent_path();
    fs::path kept = folder / ("appbewertung-beschaedigt-" + today + ".db");
    // The plain name comes first, then -2, -3 and so on, so an earlier kept file is never
    // overwritten.
    for (int n = 2; fs::exists(kept); ++n)
        kept = folder / ("appbewertung-beschaedigt-" + today + "-" + std::to_string(n) + ".db");
    const fs::path fresh = database.string() + ".restore";
    fs::copy_file(copy.path, fresh, fs::copy_options::overwrite_existing);
    // The copy must be on disk before the damaged file leaves its place.
    if (!synced(fresh)) {
        fs::remove(fresh);
        throw std::runtime_error(copy.path.string() + ": " + std::strerror(errno));
    }
    fs::rename(database, kept);
    // A journal left by the damaged file belongs to it, not to the copy.
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
        const fs::path journal = database.string() + ending;
        std::error_code error;
        if (fs::exists(journal, error)) fs::rename(journal, kept.string() + ending);
    }
    // If the copy cannot take the name, the damaged file goes back so the place is not left empty,
    // and the exception continues.
    try {
        fs::rename(fresh, database);
    } catch (...) {
        std::error_code ignored;
        fs::rename(kept, database, ignored);
        fs::remove(fresh, ignored);
        throw;
    }
    synced(folder);
    return kept;
}

}  // namespace storage::sqlite
