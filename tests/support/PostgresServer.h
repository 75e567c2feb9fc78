#pragma once
// The throwaway PostgreSQL server of the test run (tests/postgres/server.sh,
// started by the fixture postgres.start): its settings are read from the
// file the fixture wrote and put into the environment, where libpq and the
// program look for them, and a fresh database of its own for each test.

#include <libpq-fe.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace testserver {

// Puts PGHOST, PGPORT, PGUSER, PGDATABASE and APPBEWERTUNG_TEST_PG... of
// the server's env file ("export NAME='VALUE'" lines) into the environment.
inline void useServer(const std::string& envFile = APPBEWERTUNG_PG_ENV) {
    std::ifstream in(envFile);
    if (!in) throw std::runtime_error("no test server: " + envFile + " is missing (run the test postgres.start)");
    std::string line;
    const std::string prefix = "export ";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(prefix.size(), equals - prefix.size());
        std::string value = line.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') value = value.substr(1, value.size() - 2);
        setenv(name.c_str(), value.c_str(), 1);
    }
}

inline std::string env(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
}

// The CA that signed the server's certificate for "localhost".
inline std::string caFile() { return env("APPBEWERTUNG_TEST_PGCA"); }
inline std::string port() { return env("PGPORT"); }

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;

// A connection by conninfo, the rest from the environment; throws with
// libpq's message when it fails.
inline Connection connect(const std::string& conninfo) {
    Connection c(PQconnectdb(conninfo.c_str()), &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(c.get()));
    return c;
}

// Runs one statement; throws with the server's message when it fails.
inline std::string exec(PGconn* c, const std::string& sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c, sql.c_str()), &PQclear);
    const ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r.get()));
    return status == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : "";
}

// A new, empty database on the server for one test, dropped at its end.
class Database {
public:
    Database() {
        static std::atomic<int> counter{0};
        name_ = "test_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        Connection admin = connect("dbname=postgres");
        exec(admin.get(), "CREATE DATABASE " + name_ + " TEMPLATE template0");
    }
    ~Database() {
        try {
            Connection admin = connect("dbname=postgres");
            exec(admin.get(), "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        } catch (...) {
        }
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& name() const { return name_; }
    // The conninfo of this database; libpq takes host, port and user from
    // the environment.
    std::string conninfo() const { return "dbname=" + name_; }

private:
    std::string name_;
};

}  // namespace testserver
