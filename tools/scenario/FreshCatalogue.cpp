/*
 * Creates a uniquely named empty PostgreSQL database for one scenario and drops it again in the
 * destructor. Each statement goes through onServer, which opens its own connection to the postgres
 * database, runs that one statement and throws std::runtime_error with the server's message. The
 * constructor first makes sure the login role Recorder::kUserName exists, then creates the
 * database owned by that role.
 */
#include "FreshCatalogue.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "Recorder.h"

namespace scenario {
namespace {

void onServer(const std::string& statement) {
    std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb("dbname=postgres"), &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(c.get()));
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c.get(), statement.c_str()), &PQclear);
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQresultErrorMessage(r.get()));
}

}  // namespace

FreshCatalogue::FreshCatalogue() {
    static int count = 0;
    // The process id keeps concurrent runs apart and the counter keeps catalogues of one process
    // apart, e.g. pid 4711's second catalogue is scenario_4711_2.
    name_ = "scenario_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    // The role belongs to the whole server: another run may have made it.
    onServer(std::string("DO $$ BEGIN CREATE ROLE ") + Recorder::kUserName +
             " LOGIN; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$");
    onServer("CREATE DATABASE " + name_ + " TEMPLATE template0 OWNER " + Recorder::kUserName);
}

std::string FreshCatalogue::line() const { return "dbname=" + name_ + " user=" + Recorder::kUserName; }

FreshCatalogue::~FreshCatalogue() {
    try {
        // WITH (FORCE) ends sessions still connected. Errors are swallowed because a destructor
        // must not throw.
        onServer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (...) {
    }
}

}  // namespace scenario
