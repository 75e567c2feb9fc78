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

class Query;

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

    // Runs the statements of one operation through a query of their own,
    // released when they end, also when one fails. A closed connection runs
    // none of them and says nothing. Returns whether they ran.
    template <class Statements>
    bool run(Statements&& statements);
    // The same, all in one transaction: either every statement takes effect
    // or, when one fails, none.
    template <class Statements>
    bool runInTransaction(Statements&& statements);

private:
    std::string database_;
    std::unique_ptr<SQLite::Database> db_;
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
    Query query(*db_);
    statements(query);
    return true;
}

template <class Statements>
bool Connection::runInTransaction(Statements&& statements) {
    if (!connected()) return false;
    // Without commit() the transaction rolls everything back as it ends.
    SQLite::Transaction transaction(*db_);
    {
        Query query(*db_);
        statements(query);
    }
    transaction.commit();
    return true;
}

}  // namespace storage
