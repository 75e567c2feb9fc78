#pragma once
// The database connection of the form and the query objects that run the
// statements of one operation. Every value goes into a statement as a bound
// parameter, never as raw text, so that any text (quotes, semicolons, NUL)
// is stored and read back unchanged.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <memory>
#include <optional>
#include <string>

namespace storage {

class Connection {
public:
    // The database file; set at form creation, opened only by connecting.
    const std::string& database() const { return database_; }
    void setDatabase(std::string path) { database_ = std::move(path); }

    bool connected() const { return db_ != nullptr; }
    // Connecting opens the file for reading and writing, creating it when it
    // is missing, and makes sure the table apps exists. A file that is not a
    // database is refused with a message that names it, and left as it is.
    void setConnected(bool connected);

    SQLite::Database& db();

private:
    std::string database_;
    std::unique_ptr<SQLite::Database> db_;
};

// The statements of one operation, run through the form's connection and
// released when the operation ends, also when a statement fails.
class Query {
public:
    explicit Query(Connection& connection) : connection_(connection) {}
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Whether the connection is open; when it is not, an operation runs none
    // of its statements.
    bool active() const { return connection_.connected(); }

    // Runs a statement without result.
    void exec(const std::string& sql);
    // A statement prepared once for this query and reset for each new use.
    SQLite::Statement& statement(const std::string& sql);

private:
    Connection& connection_;
    std::optional<SQLite::Statement> current_;
    std::string currentSql_;
};

// All statements of one writing operation take effect together or not at
// all: without commit() the destructor rolls everything back.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    void commit();

private:
    std::optional<SQLite::Transaction> transaction_;
};

}  // namespace storage
