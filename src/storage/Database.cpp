#include "storage/Database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "storage/AppRecord.h"
#include "storage/Backup.h"

namespace storage {
namespace {

// How long a statement waits for another program that holds the file, and
// how long it sleeps between two looks.
constexpr auto kBusyTimeout = std::chrono::milliseconds(5000);
constexpr auto kBusyPause = std::chrono::milliseconds(20);

std::runtime_error cannotOpen(const std::string& path, const std::string& reason) {
    return std::runtime_error("Die Datenbank \"" + path + "\" kann nicht geöffnet werden: " + reason);
}

int busyHandler(void* connection, int count) { return static_cast<Connection*>(connection)->keepWaiting(count) ? 1 : 0; }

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

Connection::~Connection() { db_.reset(); }

bool Connection::keepWaiting(int count) {
    // SQLite counts the calls of one wait; the time is what matters.
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) waitBegan_ = now;
    if (now - waitBegan_ >= kBusyTimeout) return false;
    waited_ = true;
    if (onWaiting) onWaiting(true);
    std::this_thread::sleep_for(kBusyPause);
    return true;
}

Connection::WaitEnd::~WaitEnd() {
    if (!connection_.waited_) return;
    connection_.waited_ = false;
    if (connection_.onWaiting) connection_.onWaiting(false);
}

void Connection::setConnected(bool connected) {
    if (connected == this->connected()) return;
    if (!connected) {
        db_.reset();
        return;
    }
    backupProblem_.clear();
    std::error_code error;
    const bool existed = std::filesystem::exists(database_, error);
    if (!existed) {
        try {
            createDatabase(database_);
        } catch (const SQLite::Exception& e) {
            throw cannotOpen(database_, e.what());
        }
    }
    if (std::filesystem::is_regular_file(database_, error) && std::filesystem::file_size(database_, error) == 0)
        throw cannotOpen(database_, "Die Datei ist leer. Sie wird nicht verändert; bitte sichern oder entfernen Sie sie.");
    WaitEnd waitEnd(*this);
    try {
        auto db = std::make_unique<SQLite::Database>(database_, SQLite::OPEN_READWRITE);
        sqlite3_busy_handler(db->getHandle(), busyHandler, this);
        // Reading the schema proves the file is a database before anything
        // is written to it.
        SQLite::Statement existing(*db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = 'apps'");
        existing.executeStep();
        const bool hasApps = existing.getColumn(0).getInt() != 0;
        existing.reset();
        // A new file holds nothing worth a copy.
        if (backupDay_ && existed) {
            try {
                backUpOncePerDay(*db, database_, *backupDay_);
            } catch (const std::exception& e) {
                backupProblem_ = e.what();
            }
        }
        if (!hasApps) db->exec(createAppsTableSql());
        db_ = std::move(db);
    } catch (const SQLite::Exception& e) {
        throw cannotOpen(database_, e.what());
    }
}

SQLite::Database& Connection::db() {
    if (!db_) throw std::logic_error("the database is not connected");
    return *db_;
}

void Query::exec(const std::string& sql) {
    SQLite::Statement& s = statement(sql);
    s.exec();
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

}  // namespace storage
