#pragma once
// The database connection of the form and the query objects that run the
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

namespace storage {

class Query;

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The database file; set at form creation, opened only by connecting.
    const std::string& database() const { return database_; }
    void setDatabase(std::string path) { database_ = std::move(path); }

    bool connected() const { return db_ != nullptr; }
    // Connecting opens the file for reading and writing, creating it when it
    // is missing, and makes sure the table apps exists. A file that is not a
    // database is refused with a message that names it, and left as it is.
    // When a daily backup is asked for, it is made after the file proved
    // sound and before anything is written; a backup that fails does not
    // stop the connecting (see backupProblem).
    void setConnected(bool connected);

    // Asks for a copy of the database, once per calendar day (today as
    // YYYY-MM-DD), at the next connecting.
    void backUpDaily(std::string today) { backupDay_ = std::move(today); }
    // Why the last connecting made no backup although one was due; empty
    // when it made one or none was due.
    const std::string& backupProblem() const { return backupProblem_; }

    // Told while a statement waits for another program that holds the
    // database: true on every retry (so that the window can show that it
    // waits, and paint), false once the operation is over.
    std::function<void(bool waiting)> onWaiting;

    SQLite::Database& db();

    // Runs the statements of one operation through a query of their own,
    // released when they end, also when one fails. A closed connection runs
    // none of them and says nothing. Returns whether they ran.
    template <class Statements>
    bool run(Statements&& statements);
    // The same, all in one transaction that holds the database for writing
    // from its first statement on: either every statement takes effect or,
    // when one fails, none.
    template <class Statements>
    bool runInTransaction(Statements&& statements);

    // Called by the database while it waits for a lock; count is the number
    // of earlier calls for the same wait. Returns whether to wait again.
    bool keepWaiting(int count);

private:
    // Tells onWaiting that the waiting is over, if it began.
    class WaitEnd {
    public:
        explicit WaitEnd(Connection& connection) : connection_(connection) {}
        ~WaitEnd();

    private:
        Connection& connection_;
    };

    std::string database_;
    std::unique_ptr<SQLite::Database> db_;
    std::optional<std::string> backupDay_;
    std::string backupProblem_;
    bool waited_ = false;
    std::chrono::steady_clock::time_point waitBegan_;
};

// The statements of one operation, run through an open connection.
class Query {
public:
    explicit Query(SQLite::Database& db) : db_(db) {}
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Runs a statement without result.
    void exec(const std::string& sql);
    // A statement prepared once for this query and reset for each new use.
    SQLite::Statement& statement(const std::string& sql);

private:
    SQLite::Database& db_;
    std::optional<SQLite::Statement> current_;
    std::string currentSql_;
};

template <class Statements>
bool Connection::run(Statements&& statements) {
    if (!connected()) return false;
    WaitEnd waitEnd(*this);
    Query query(*db_);
    statements(query);
    return true;
}

template <class Statements>
bool Connection::runInTransaction(Statements&& statements) {
    if (!connected()) return false;
    WaitEnd waitEnd(*this);
    // Taking the write lock at once means that what the statements read is
    // what they write over: no other program can write in between. Without
    // commit() the transaction rolls everything back as it ends.
    SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
    {
        Query query(*db_);
        statements(query);
    }
    transaction.commit();
    return true;
}

}  // namespace storage
