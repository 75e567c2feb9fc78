#pragma once
// The local database file, open, and the query objects that run the
// statements of one operation. Every value goes into a statement as a bound
// parameter, never as raw text, so that any text (quotes, semicolons, NUL)
// is stored and read back unchanged.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "storage/AppStore.h"
#include "ui/Failure.h"

namespace storage::sqlite {

class Query;

class File {
public:
    // Opens the file for reading and writing, creating it when it is
    // missing, checks it, and makes sure the table apps exists. A file that
    // is not a database is refused (Damaged, EmptyDatabase, CannotOpen) and
    // left as it is. When a daily copy is asked for, it is made once the
    // file proved sound and writable, before anything is written; a copy
    // that fails does not stop the opening (see backupProblem). What a copy
    // cut off while it was written left behind goes.
    File(std::string path, const Opening& opening);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    const std::string& path() const { return path_; }
    // Why no copy was made although one was due; nothing when it was made
    // or none was due.
    const std::optional<ui::Failure>& backupProblem() const { return backupProblem_; }
    // What the check at opening found (Damaged, the check's findings as the
    // detail); nothing for a sound database.
    const std::optional<ui::Failure>& damage() const { return damage_; }
    // Whether the database, or its folder, may only be read.
    bool readOnly() const { return readOnly_; }

    // See AppStore::onWaiting.
    std::function<void(bool waiting)> onWaiting;

    SQLite::Database& db() { return *db_; }

    // Runs the statements of one operation through a query of their own,
    // released when they end, also when one fails.
    template <class Statements>
    auto run(Statements&& statements);
    // The same, all in one transaction that holds the database for writing
    // from its first statement on: either every statement takes effect or,
    // when one fails, none.
    template <class Statements>
    auto runInTransaction(Statements&& statements);

    // Called by the database while it waits for a lock; count is the number
    // of earlier calls for the same wait. Returns whether to wait again.
    bool keepWaiting(int count);

private:
    // Tells onWaiting that the waiting is over, if it began.
    class WaitEnd {
    public:
        explicit WaitEnd(File& file) : file_(file) {}
        ~WaitEnd();

    private:
        File& file_;
    };

    void open(const Opening& opening);

    std::string path_;
    std::unique_ptr<SQLite::Database> db_;
    std::optional<ui::Failure> backupProblem_;
    std::optional<ui::Failure> damage_;
    bool readOnly_ = false;
    bool waited_ = false;
    std::chrono::steady_clock::time_point waitBegan_;
};

// A failure of SQLite's as the program's: what failed by SQLite's code (a
// full disk, a database that may only be read, one held by another program,
// a damaged one), where, and SQLite's own message as the detail.
ui::Failure failureOf(const SQLite::Exception& error, const std::string& path);

// The statements of one operation, run through an open database.
class Query {
public:
    explicit Query(SQLite::Database& db) : db_(db) {}
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Runs a statement without result.
    void exec(const std::string& sql);
    // A statement prepared once for this query and reset for each new use.
    SQLite::Statement& statement(const std::string& sql);
    // The rowid of the row the last INSERT wrote.
    std::int64_t lastInsertedRow() const { return db_.getLastInsertRowid(); }
    // Whether the database has a table of that name, letter case aside;
    // looked up in the schema SQLite holds, not by reading every table's
    // entry.
    bool hasTable(const char* name) const;

private:
    SQLite::Database& db_;
    std::optional<SQLite::Statement> current_;
    std::string currentSql_;
};

template <class Statements>
auto File::run(Statements&& statements) {
    WaitEnd waitEnd(*this);
    Query query(*db_);
    return statements(query);
}

template <class Statements>
auto File::runInTransaction(Statements&& statements) {
    WaitEnd waitEnd(*this);
    // Taking the write lock at once means that what the statements read is
    // what they write over: no other program can write in between. Without
    // commit() the transaction rolls everything back as it ends.
    SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
    if constexpr (std::is_void_v<decltype(statements(std::declval<Query&>()))>) {
        {
            Query query(*db_);
            statements(query);
        }
        transaction.commit();
    } else {
        auto result = [&] {
            Query query(*db_);
            return statements(query);
        }();
        transaction.commit();
        return result;
    }
}

}  // namespace storage::sqlite
