/*
 * Sends the program's PostgreSQL statements through plain libpq in pipeline mode. Each round trip
 * is a run of send calls, one sync, one next per queued statement in the order it was queued, and
 * a closing synced that takes the sync marker. Results live in Result, a unique_ptr that calls
 * PQclear when it goes out of scope. open hands back the row's version. save and
 * saveKeepingVersion write only while that version is still stored. seed leaves the pipeline aside
 * and builds the tables with blocking PQexec calls.
 */
#include "Floor.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include "storage/postgres/Statements.h"

namespace floor_pg {
namespace sql = storage::postgres::sql;
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Appends the connection's last libpq message to the given text, so each throw names the step that
// failed.
[[noreturn]] void fail(PGconn* c, std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + PQerrorMessage(c));
}

// Queues one statement of a pipeline, its parameters as text.
void send(PGconn* c, std::string_view statement, const std::vector<std::string>& params = {}) {
    // values holds pointers into the strings of params, so params must stay alive for the whole
    // call. The null types let the server infer them, the null lengths and formats mean text
    // parameters, and the final 0 asks for text results.
    std::vector<const char*> values;
    for (const std::string& p : params) values.push_back(p.c_str());
    if (!PQsendQueryParams(c, std::string(statement).c_str(), static_cast<int>(values.size()), nullptr,
                           values.data(), nullptr, nullptr, 0))
        fail(c, statement);
}

// The result of the next queued statement.
Result next(PGconn* c) {
    // Results come back in the order the statements were queued. Only a command or a row set is
    // accepted; any other status throws with the server's message.
    Result r(PQgetResult(c), &PQclear);
    if (!r) fail(c, "no result");
    const ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()));
    // The null result that ends each statement's results.
    Result end(PQgetResult(c), &PQclear);
    // The end marker is freed here; only the statement's own result is returned.
    return r;
}

// Ends the current batch: the server runs what was queued and answers with a sync marker after the
// last result.
void sync(PGconn* c) {
    if (!PQpipelineSync(c)) fail(c, "sync");
}
// Reads the marker that sync asked for; anything else there means the number of next calls did not
// match the statements queued.
void synced(PGconn* c) {
    Result r(PQgetResult(c), &PQclear);
    if (!r || PQresultStatus(r.get()) != PGRES_PIPELINE_SYNC) fail(c, "sync");
}

// Copies kAppColumnCount text fields, starting at column first, into a Row; open passes 1 because
// column 0 of its read is the version.
Row row(PGresult* r, int tuple, int first) {
    Row out;
    for (int i = 0; i < sql::kAppColumnCount; ++i) out[i] = PQgetvalue(r, tuple, first + i);
    return out;
}

// A blocking round trip per statement, outside pipeline mode; only seed uses it.
void exec(PGconn* c, const std::string& statement) {
    Result r(PQexec(c, statement.c_str()), &PQclear);
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()));
}

}  // namespace

PGconn* connect(const std::string& conninfo) {
    PGconn* c = PQconnectdb(conninfo.c_str());
    // The message is copied before PQfinish frees the connection that owns it.
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error(message);
    }
    // From here on, the three setup statements share a single round trip.
    PQenterPipelineMode(c);
    send(c, sql::kLockTimeout);
    send(c, sql::kListen);
    send(c, sql::kRights);
    sync(c);
    // The results of the lock timeout and of LISTEN, in send order, then the rights row.
    next(c);
    next(c);
    Result rights = next(c);
    synced(c);
    // A "t" in column 1 of the rights row adds a second round trip for the editors' role; any
    // other user connects in one.
    if (std::string_view(PQgetvalue(rights.get(), 0, 1)) == "t") {
        send(c, sql::kBecomeEditor);
        sync(c);
        next(c);
        synced(c);
    }
    return c;
}

std::vector<Row> readApps(PGconn* c) {
    send(c, sql::readApps());
    sync(c);
    Result r = next(c);
    synced(c);
    std::vector<Row> rows;
    rows.reserve(PQntuples(r.get()));
    for (int t = 0; t < PQntuples(r.get()); ++t) rows.push_back(row(r.get(), t, 0));
    return rows;
}

// Five statements in one round trip. The app, its questions and its values are read between
// kBeginRead and kCommit.
App open(PGconn* c, int id) {
    const std::vector<std::string> idParam = {std::to_string(id)};
    send(c, sql::kBeginRead);
    send(c, sql::readApp(), idParam);
    send(c, sql::readQuestions(sql::questionsTable(id)));
    send(c, sql::readValues(sql::valuesTable(id)));
    send(c, sql::kCommit);
    sync(c);
    App app;
    // The result of kBeginRead, not needed.
    next(c);
    Result r = next(c);
    if (PQntuples(r.get()) != 1) throw std::runtime_error("no app " + std::to_string(id));
    // Column 0 of the app's row is the version; the app's fields follow from column 1.
    app.version = PQgetvalue(r.get(), 0, 0);
    app.row = row(r.get(), 0, 1);
    Result questions = next(c);
    for (int t = 0; t < PQntuples(questions.get()); ++t) app.questions.emplace_back(PQgetvalue(questions.get(), t, 0));
    Result values = next(c);
    for (int t = 0; t < PQntuples(values.get()); ++t) {
        app.weights.emplace_back(PQgetvalue(values.get(), t, 0));
        app.ratings.emplace_back(PQgetvalue(values.get(), t, 1));
    }
    // The commit's result, read so that synced finds the marker next.
    next(c);
    synced(c);
    return app;
}

bool save(PGconn* c, const App& app) {
    // row[0] holds the id as text; std::stoi throws when it is not a number.
    const std::string id = app.row[0];
    const int number = std::stoi(id);
    send(c, sql::kBegin);
    send(c, sql::kLockApps);
    send(c, sql::readApps());
    send(c, sql::kAppVersion, {id});
    sync(c);
    next(c);
    next(c);
    Result apps = next(c);
    std::vector<Row> rows;
    rows.reserve(PQntuples(apps.get()));
    for (int t = 0; t < PQntuples(apps.get()); ++t) rows.push_back(row(apps.get(), t, 0));
    Result version = next(c);
    synced(c);
    // A missing row or another version ends the open transaction with a rollback in its own round
    // trip and returns false. The caller must reopen the app to get the current version.
    if (PQntuples(version.get()) != 1 || app.version != PQgetvalue(version.get(), 0, 0)) {
        send(c, sql::kRollback);
        sync(c);
        next(c);
        synced(c);
        return false;
    }
    const std::string questions = sql::questionsTable(number);
    const std::string values = sql::valuesTable(number);
    // Second round trip: the update, both tables emptied and refilled from text arrays, the
    // notification and the commit.
    send(c, sql::kUpdateApp, std::vector<std::string>(app.row.begin(), app.row.end()));
    send(c, sql::emptyTable(questions));
    send(c, sql::insertQuestions(questions), {sql::textArray(app.questions)});
    send(c, sql::emptyTable(values));
    send(c, sql::insertValues(values), {sql::textArray(app.weights), sql::textArray(app.ratings)});
    send(c, sql::kNotify);
    send(c, sql::kCommit);
    sync(c);
    // Seven statements were queued since the last sync, so seven results come before the marker. A
    // statement added above needs this count raised.
    for (int i = 0; i < 7; ++i) next(c);
    synced(c);
    return true;
}

// Works like save, with three more reads queued in the first round trip and the keep statement
// added to the second.
bool saveKeepingVersion(PGconn* c, const App& app, const Keeping& keeping) {
    const std::string id = app.row[0];
    const int number = std::stoi(id);
    const std::string questions = sql::questionsTable(number);
    const std::string values = sql::valuesTable(number);
    send(c, sql::kBegin);
    send(c, sql::kLockApps);
    send(c, sql::readApps());
    send(c, sql::kAppVersion, {id});
    send(c, sql::readQuestions(questions));
    send(c, sql::readValues(values));
    send(c, sql::kReadStand, {id});
    sync(c);
    next(c);
    next(c);
    Result apps = next(c);
    std::vector<Row> rows;
    rows.reserve(PQntuples(apps.get()));
    for (int t = 0; t < PQntuples(apps.get()); ++t) rows.push_back(row(apps.get(), t, 0));
    Result version = next(c);
    Result storedQuestions = next(c);
    Result storedValues = next(c);
    Result stand = next(c);
    synced(c);
    if (PQntuples(version.get()) != 1 || app.version != PQgetvalue(version.get(), 0, 0)) {
        send(c, sql::kRollback);
        sync(c);
        next(c);
        synced(c);
        return false;
    }
    // The stored row is taken by position. Id 250 reads rows[249], which is that app's row only if
    // table apps comes back ordered by id starting at 1.
    const Row& stored = rows[number - 1];
    send(c, sql::kUpdateApp, std::vector<std::string>(app.row.begin(), app.row.end()));
    send(c, sql::emptyTable(questions));
    send(c, sql::insertQuestions(questions), {sql::textArray(app.questions)});
    send(c, sql::emptyTable(values));
    send(c, sql::insertValues(values), {sql::textArray(app.weights), sql::textArray(app.ratings)});
    // Twelve text parameters. The stored row's fields 1 and 4 record the state being replaced; the
    // rest come from keeping and the id.
    send(c, sql::kKeepReplaced,
         {id, "", "", keeping.when, keeping.who, stored[1], stored[4], keeping.object, keeping.fingerprint,
          keeping.pruneBefore, "20", keeping.pruneDeletedBefore});
    send(c, sql::kNotify);
    send(c, sql::kCommit);
    sync(c);
    // Eight results: the seven of save's second round trip plus the keep statement.
    for (int i = 0; i < 8; ++i) next(c);
    synced(c);
    return true;
}

void seed(const std::string& conninfo, int count) {
    // This connection is separate and outside pipeline mode. PQfinish closes it when c leaves
    // scope, also when an exec throws, and the server then drops the open transaction.
    std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(conninfo.c_str()), &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK) fail(c.get(), "seed");
    exec(c.get(), "BEGIN");
    exec(c.get(), std::string(sql::kCreateApps));
    exec(c.get(), std::string(sql::kCreateHistory));
    exec(c.get(), std::string(sql::kCompressHistory));
    exec(c.get(), std::string(sql::kCreateHistoryIndex));
    for (int id = 1; id <= count; ++id) {
        char name[16];
        // Names out of id order: id 2 gives 15838 % 1000 = 838, so "App 838".
        std::snprintf(name, sizeof name, "App %03d", (id * 7919) % 1000);
        exec(c.get(), "INSERT INTO apps VALUES (" + std::to_string(id) + ", '" + name + "', 'Inhalt " +
                          std::to_string(id) + "', '', '" + std::to_string(id % 101) +
                          "', '', '', '', '', '', 'J', 'N', 'J', 'N', 'N', 'N', 'J', 'J', '0', '3')");
        const std::string values = sql::valuesTable(id);
        const std::string questions = sql::questionsTable(id);
        exec(c.get(), sql::createValues(values));
        exec(c.get(), sql::createQuestions(questions));
        // 90 rows of value '50', rating '60' and position n; the questions get 18 rows, with odd n
        // as "Frage n" and even n empty.
        exec(c.get(), "INSERT INTO " + values + " SELECT '50', '60', n FROM generate_series(1, 90) n");
        exec(c.get(), "INSERT INTO " + questions +
                          " SELECT CASE WHEN n % 2 = 1 THEN 'Frage ' || n ELSE '' END, n FROM generate_series(1, 18) n");
    }
    exec(c.get(), "COMMIT");
}

}  // namespace floor_pg
