#pragma once
// One libpq connection to the catalogue's server, in pipeline mode: the
// statements of one step are queued and sent together, and their results
// read back after one sync, so that a step costs one round trip however
// many statements it has.

#include <libpq-fe.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace storage::postgres {

// What went wrong with the server, as far as the program tells it apart.
enum class Trouble {
    Unreachable,     // no connection could be made
    PasswordNeeded,  // the server asks for a password and none was given
    PasswordWrong,   // the password given was refused
    Lost,            // the connection broke during the work
    LockTimeout,     // another writer held table apps longer than 5 s
    Missing,         // a table that the statement names does not exist
    NotAllowed,      // the role may not do this
    Refused,         // any other error of a statement
};

class LinkError : public std::runtime_error {
public:
    LinkError(Trouble trouble, const std::string& message, std::string sqlState = {})
        : std::runtime_error(message), trouble(trouble), sqlState(std::move(sqlState)) {}
    Trouble trouble;
    std::string sqlState;
};

// One statement's result, its values read as text.
class Result {
public:
    explicit Result(PGresult* r) : r_(r, &PQclear) {}
    int rows() const { return PQntuples(r_.get()); }
    int columns() const { return PQnfields(r_.get()); }
    std::string_view at(int row, int column) const {
        return {PQgetvalue(r_.get(), row, column), static_cast<std::size_t>(PQgetlength(r_.get(), row, column))};
    }
    std::string text(int row, int column) const { return std::string(at(row, column)); }
    // How many rows an INSERT, UPDATE or DELETE touched.
    int touched() const;

private:
    std::unique_ptr<PGresult, decltype(&PQclear)> r_;
};

// A statement with its parameters, every one sent as text.
struct Statement {
    std::string sql;
    std::vector<std::string> params = {};
    // Sent again and again with the same text: the connection has the
    // server prepare it once, and then only names it.
    bool reused = false;
};

class Link {
public:
    // Connects by a libpq connection string; keywords (with their values)
    // go before it, so that the line's own settings win, and the password,
    // when one is given, after it. Throws LinkError.
    Link(const std::string& conninfo, const std::vector<std::pair<std::string, std::string>>& defaults,
         const std::string& password);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Sends the statements in one pipeline and returns their results in
    // order. The first that fails throws its LinkError; the ones after it
    // do not run, and an open transaction is rolled back.
    std::vector<Result> run(const std::vector<Statement>& statements);
    Result runOne(const Statement& statement) { return std::move(run({statement}).front()); }

    // Whether another connection sent a notification since the last call.
    // Reads only what has arrived; never waits. A connection that broke
    // reports true (so that the list is read again) and is then broken().
    bool notified();

    bool broken() const { return PQstatus(c_) != CONNECTION_OK; }

    // What the connection is connected to, as libpq took it from the line,
    // the environment and its defaults.
    std::string host() const;
    std::string port() const { return PQport(c_); }
    std::string database() const { return PQdb(c_); }
    std::string user() const { return PQuser(c_); }
    bool usedPassword() const { return PQconnectionUsedPassword(c_) == 1; }

    // Called again and again while a step waits for the server's answer.
    std::function<void()> onWaiting;

private:
    PGresult* nextResult();

    PGconn* c_ = nullptr;
    // The names of the reused statements the server has prepared, by text.
    std::map<std::string, std::string> prepared_;
    std::size_t names_ = 0;
};

}  // namespace storage::postgres
