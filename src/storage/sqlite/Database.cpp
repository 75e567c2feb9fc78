#include "storage/sqlite/Database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "storage/sqlite/Backup.h"
#include "storage/sqlite/Statements.h"

namespace storage::sqlite {
namespace {

// How long a statement waits for another program that holds the file, and
// how long it sleeps between two looks.
constexpr auto kBusyTimeout = std::chrono::milliseconds(5000);
constexpr auto kBusyPause = std::chrono::milliseconds(20);

ui::FailureError cannotOpen(const std::string& path, const std::string& reason) {
    return ui::FailureError({ui::Failure::Kind::CannotOpen, path, reason});
}

// Whether the program may write the file and, for its journal, its folder.
bool writable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return ::access(path.c_str(), W_OK) == 0 && ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

int busyHandler(void* file, int count) { return static_cast<File*>(file)->keepWaiting(count) ? 1 : 0; }

// A missing database file is made whole under another name and then put in
// place at once, so that no other copy of the program ever finds it empty
// (an empty file is refused as damaged). When another copy put its own in
// place meanwhile, that one is kept.
void createDatabase(const std::string& path) {
    std::string fresh = path + ".new-XXXXXX";
    const int fd = ::mkstemp(fresh.data());
    if (fd < 0) throw cannotOpen(path, std::strerror(errno));
    ::close(fd);
    try {
        SQLite::Database db(fresh, SQLite::OPEN_READWRITE);
        db.exec(createAppsTableSql());
    } catch (...) {
        ::unlink(fresh.c_str());
        throw;
    }
    const int linked = ::link(fresh.c_str(), path.c_str());
    const int reason = errno;
    ::unlink(fresh.c_str());
    if (linked != 0 && reason != EEXIST) throw cannotOpen(path, std::strerror(reason));
}

}  // namespace

File::File(std::string path, const Opening& opening) : onWaiting(opening.onWaiting), path_(std::move(path)) {
    open(opening);
}

File::~File() { db_.reset(); }

bool File::keepWaiting(int count) {
    // SQLite counts the calls of one wait; the time is what matters.
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) waitBegan_ = now;
    if (now - waitBegan_ >= kBusyTimeout) return false;
    waited_ = true;
    if (onWaiting) onWaiting(true);
    std::this_thread::sleep_for(kBusyPause);
    return true;
}

File::WaitEnd::~WaitEnd() {
    if (!file_.waited_) return;
    file_.waited_ = false;
    if (file_.onWaiting) file_.onWaiting(false);
}

void File::open(const Opening& opening) {
    std::error_code error;
    const bool existed = std::filesystem::exists(path_, error);
    if (!existed) {
        try {
            createDatabase(path_);
        } catch (const SQLite::Exception& e) {
            throw cannotOpen(path_, e.what());
        }
    }
    if (std::filesystem::is_regular_file(path_, error) && std::filesystem::file_size(path_, error) == 0)
        throw ui::FailureError({ui::Failure::Kind::EmptyDatabase, path_, ""});
    WaitEnd waitEnd(*this);
    try {
        auto db = std::make_unique<SQLite::Database>(path_, SQLite::OPEN_READWRITE);
        sqlite3_busy_handler(db->getHandle(), busyHandler, this);
        // Reading the schema proves the file is a database before anything
        // is written to it.
        SQLite::Statement existing(*db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = 'apps'");
        existing.executeStep();
        const bool hasApps = existing.getColumn(0).getInt() != 0;
        existing.reset();
        readOnly_ = sqlite3_db_readonly(db->getHandle(), "main") == 1 || !writable(path_);
        const std::string verdict = quickCheck(*db);
        if (verdict != "ok") damage_ = ui::Failure{ui::Failure::Kind::Damaged, path_, verdict};
        if (!readOnly_) removeLeftovers(path_);
        // A new file holds nothing worth a copy, a damaged one would push a
        // good copy out, and one that may only be read cannot have changed.
        if (opening.backupDay && existed && !damage_ && !readOnly_)
            backupProblem_ = backUpOncePerDay(*db, path_, *opening.backupDay);
        if (!hasApps) db->exec(createAppsTableSql());
        db_ = std::move(db);
    } catch (const SQLite::Exception& e) {
        ui::Failure failure = failureOf(e, path_);
        if (failure.kind == ui::Failure::Kind::Failed) failure.kind = ui::Failure::Kind::CannotOpen;
        throw ui::FailureError(std::move(failure));
    }
}

ui::Failure failureOf(const SQLite::Exception& error, const std::string& path) {
    using Kind = ui::Failure::Kind;
    Kind kind = Kind::Failed;
    switch (error.getErrorCode()) {
        case SQLITE_FULL: kind = Kind::DiskFull; break;
        case SQLITE_READONLY: kind = Kind::ReadOnly; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: kind = Kind::Busy; break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: kind = Kind::Damaged; break;
        case SQLITE_CANTOPEN:
            // No journal can be made beside a database whose folder may
            // only be read.
            if (!writable(path)) kind = Kind::ReadOnly;
            break;
        default: break;
    }
    return {kind, path, error.what()};
}

void Query::exec(const std::string& sql) {
    SQLite::Statement& s = statement(sql);
    s.exec();
}

bool Query::hasTable(const char* name) const {
    // A statement that reads the file first: should another program have
    // changed the tables since, SQLite takes in their new schema with it.
    SQLite::Statement fresh(db_, "SELECT 1 FROM sqlite_master LIMIT 1");
    fresh.executeStep();
    return sqlite3_table_column_metadata(db_.getHandle(), "main", name, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

SQLite::Statement& Query::statement(const std::string& sql) {
    if (!current_ || currentSql_ != sql) {
        current_.reset();
        current_.emplace(db_, sql);
        currentSql_ = sql;
    } else {
        current_->reset();
        current_->clearBindings();
    }
    return *current_;
}

}  // namespace storage::sqlite
