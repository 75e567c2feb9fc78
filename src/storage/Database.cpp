#include "storage/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "storage/AppRecord.h"

namespace storage {
namespace {

// How long a statement waits for another program that holds the file.
constexpr int kBusyTimeoutMs = 5000;

std::runtime_error cannotOpen(const std::string& path, const std::string& reason) {
    return std::runtime_error("Die Datenbank \"" + path + "\" kann nicht geöffnet werden: " + reason);
}

}  // namespace

void Connection::setConnected(bool connected) {
    if (connected == this->connected()) return;
    if (!connected) {
        db_.reset();
        return;
    }
    std::error_code error;
    if (std::filesystem::is_regular_file(database_, error) && std::filesystem::file_size(database_, error) == 0)
        throw cannotOpen(database_, "Die Datei ist leer. Sie wird nicht verändert; bitte sichern oder entfernen Sie sie.");
    try {
        auto db = std::make_unique<SQLite::Database>(database_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db->setBusyTimeout(kBusyTimeoutMs);
        // Reading the schema proves the file is a database before anything
        // is written to it.
        SQLite::Statement existing(*db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = 'apps'");
        existing.executeStep();
        if (existing.getColumn(0).getInt() == 0) db->exec(createAppsTableSql());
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
