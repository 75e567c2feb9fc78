#include "storage/postgres/Link.h"

#include <pg_config_manual.h>

#include <poll.h>

#include <cstdlib>
#include <optional>

namespace storage::postgres {
namespace {

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

Trouble troubleOf(std::string_view state, bool broken) {
    if (broken) return Trouble::Lost;
    if (state == "55P03") return Trouble::LockTimeout;
    if (state == "42P01") return Trouble::Missing;
    if (state == "42501") return Trouble::NotAllowed;
    // Connection exceptions, and the server shutting down or restarting.
    if (state.substr(0, 2) == "08" || state.substr(0, 3) == "57P") return Trouble::Lost;
    return Trouble::Refused;
}

}  // namespace

PGresult* Link::nextResult() {
    // While the server has not answered (it may wait for a lock up to 5 s),
    // the window is told every tenth of a second, so that it can show that
    // it waits.
    while (PQisBusy(c_)) {
        pollfd socket{PQsocket(c_), POLLIN, 0};
        if (socket.fd < 0) return nullptr;
        const int ready = poll(&socket, 1, 100);
        if (ready == 0 && onWaiting) onWaiting();
        if (ready != 0 && !PQconsumeInput(c_)) return nullptr;
    }
    return PQgetResult(c_);
}

int Result::touched() const {
    const char* count = PQcmdTuples(r_.get());
    return count && *count ? std::atoi(count) : 0;
}

Link::Link(const std::string& conninfo, const std::vector<std::pair<std::string, std::string>>& defaults,
           const std::string& password) {
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : defaults) {
        keys.push_back(key.c_str());
        values.push_back(value.c_str());
    }
    // The line is read as a whole connection string (expand_dbname).
    keys.push_back("dbname");
    values.push_back(conninfo.c_str());
    if (!password.empty()) {
        keys.push_back("password");
        values.push_back(password.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    c_ = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!c_) throw LinkError(Trouble::Unreachable, "out of memory");
    if (PQstatus(c_) != CONNECTION_OK) {
        const std::string message = trimmed(PQerrorMessage(c_));
        Trouble trouble = Trouble::Unreachable;
        if (PQconnectionNeedsPassword(c_))
            trouble = Trouble::PasswordNeeded;
        else if (!password.empty() && PQconnectionUsedPassword(c_))
            trouble = Trouble::PasswordWrong;
        PQfinish(c_);
        c_ = nullptr;
        throw LinkError(trouble, message);
    }
    // The server's notices (a table that exists already) are for no one.
    PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
    if (!PQenterPipelineMode(c_)) {
        const std::string message = trimmed(PQerrorMessage(c_));
        PQfinish(c_);
        c_ = nullptr;
        throw LinkError(Trouble::Unreachable, message);
    }
}

Link::~Link() {
    if (c_) PQfinish(c_);
}

std::vector<Result> Link::run(const std::vector<Statement>& statements) {
    if (broken()) throw LinkError(Trouble::Lost, trimmed(PQerrorMessage(c_)));
    // The reused statements this pipeline prepares first, by the index of
    // the result that tells whether the server took it.
    std::map<std::size_t, std::map<std::string, std::string>::iterator> preparing;
    std::size_t sent = 0;
    for (const Statement& s : statements) {
        std::vector<const char*> params;
        params.reserve(s.params.size());
        for (const std::string& p : s.params) params.push_back(p.c_str());
        const int count = static_cast<int>(params.size());
        int queued = 0;
        if (s.reused) {
            auto known = prepared_.find(s.sql);
            if (known == prepared_.end()) {
                known = prepared_.emplace(s.sql, "s" + std::to_string(++names_)).first;
                if (!PQsendPrepare(c_, known->second.c_str(), s.sql.c_str(), 0, nullptr)) {
                    prepared_.erase(known);
                    throw LinkError(troubleOf({}, broken()), trimmed(PQerrorMessage(c_)));
                }
                preparing.emplace(sent++, known);
            }
            queued = PQsendQueryPrepared(c_, known->second.c_str(), count, params.data(), nullptr, nullptr, 0);
        } else {
            queued = PQsendQueryParams(c_, s.sql.c_str(), count, nullptr, params.data(), nullptr, nullptr, 0);
        }
        ++sent;
        if (!queued) throw LinkError(troubleOf({}, broken()), trimmed(PQerrorMessage(c_)));
    }
    if (!PQpipelineSync(c_)) throw LinkError(troubleOf({}, broken()), trimmed(PQerrorMessage(c_)));

    std::vector<Result> results;
    results.reserve(statements.size());
    std::optional<LinkError> failure;
    std::size_t answered = 0;
    // Each statement's result is followed by a null; the sync ends them all.
    for (;;) {
        PGresult* r = nextResult();
        if (!r) {
            if (broken()) {
                if (!failure) failure.emplace(Trouble::Lost, trimmed(PQerrorMessage(c_)));
                break;
            }
            continue;
        }
        Result result(r);
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_PIPELINE_SYNC) break;
        const auto prepare = preparing.find(answered++);
        if (prepare != preparing.end()) {
            // Not prepared after all (the pipeline failed before it): it
            // is prepared again next time.
            if (status != PGRES_COMMAND_OK) prepared_.erase(prepare->second);
            preparing.erase(prepare);
            if (status == PGRES_COMMAND_OK || status == PGRES_PIPELINE_ABORTED || failure) continue;
        }
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            results.push_back(std::move(result));
        } else if (status != PGRES_PIPELINE_ABORTED && !failure) {
            const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            const std::string code = state ? state : "";
            failure.emplace(troubleOf(code, broken()), trimmed(PQresultErrorMessage(r)), code);
        }
        if (broken()) {
            if (!failure) failure.emplace(Trouble::Lost, trimmed(PQerrorMessage(c_)));
            break;
        }
    }
    if (failure) {
        // A transaction that a failed statement spoilt is ended here, so
        // that the connection is ready for the next step.
        if (!broken() && PQtransactionStatus(c_) != PQTRANS_IDLE) {
            if (PQsendQueryParams(c_, "ROLLBACK", 0, nullptr, nullptr, nullptr, nullptr, 0) && PQpipelineSync(c_)) {
                for (;;) {
                    PGresult* r = nextResult();
                    if (!r) {
                        if (broken()) break;
                        continue;
                    }
                    const bool end = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
                    PQclear(r);
                    if (end) break;
                }
            }
        }
        throw *failure;
    }
    return results;
}

bool Link::notified() {
    if (broken()) return true;
    if (!PQconsumeInput(c_)) return true;
    bool any = false;
    const int self = PQbackendPID(c_);
    while (PGnotify* n = PQnotifies(c_)) {
        // This connection's own writes are known already.
        if (n->be_pid != self) any = true;
        PQfreemem(n);
    }
    return any;
}

std::string Link::host() const {
    const std::string host = PQhost(c_);
    // libpq's password file names the default socket folder "localhost".
    return host.empty() || host == DEFAULT_PGSOCKET_DIR ? "localhost" : host;
}

}  // namespace storage::postgres
