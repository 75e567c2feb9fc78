/*
 * Reads a libpq connection line with PQconninfoParse and answers questions about it, falling back
 * to libpq's environment variables where the line is silent. leavesMachine decides whether any
 * target host is remote. defaultsFor uses that answer to add a TCP timeout and certificate
 * checking. serverOf, userOf and databaseOf name the target the way libpq's defaults would resolve
 * it. withFields rewrites the line with new host, port, database and user, always dropping the
 * password.
 */
#include "storage/postgres/Conninfo.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace storage::postgres {
namespace {

std::string osUser() {
    // The login name of the process's real user from the password database; empty when there is no
    // entry.
    if (const passwd* p = getpwuid(getuid()); p && p->pw_name) return p->pw_name;
    return {};
}

bool isLocalHost(const std::string& host) {
    // An empty host (libpq's default socket), a socket folder starting with '/', or a name
    // starting with '@' all stay on this machine.
    if (host.empty() || host.front() == '/' || host.front() == '@') return true;
    // The prefix test also accepts names such as "localhost.localdomain".
    if (host == "localhost" || host == "::1" || host.rfind("localhost.", 0) == 0) return true;
    // Any address starting with "127." is a loopback address.
    return host.rfind("127.", 0) == 0;
}

// A value as a connection string writes it: bare when it can be, else in
// single quotes with quotes and backslashes escaped.
std::string quoted(const std::string& value) {
    // An empty value is never bare, so it is written as ''; "my db" becomes 'my db' and a'b
    // becomes 'a\'b'.
    bool bare = !value.empty();
    for (char c : value)
        if (c == ' ' || c == '\'' || c == '\\' || c == '=' || c == '\t' || c == '\n') bare = false;
    if (bare) return value;
    std::string out = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

}  // namespace

std::string Conninfo::value(const std::string& keyword, const char* variable) const {
    // An empty setting in the line counts as unset, so the environment variable applies; a null
    // variable skips the environment.
    if (const auto it = set.find(keyword); it != set.end() && !it->second.empty()) return it->second;
    if (const char* env = variable ? std::getenv(variable) : nullptr; env && *env) return env;
    return {};
}

Conninfo parseConninfo(const std::string& line) {
    Conninfo info;
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(line.c_str(), &error);
    if (!options) {
        // error is null only when libpq ran out of memory; libpq's trailing newlines are stripped
        // from the message.
        info.problem = error ? error : "out of memory";
        while (!info.problem.empty() && info.problem.back() == '\n') info.problem.pop_back();
        if (error) PQfreemem(error);
        return info;
    }
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val) info.set[o->keyword] = o->val;
    PQconninfoFree(options);
    return info;
}

bool leavesMachine(const Conninfo& info) {
    // hostaddr, when given, is where the connection goes; host may then be
    // a name for the certificate alone. Several hosts: any remote one counts.
    std::string hosts = info.value("hostaddr", "PGHOSTADDR");
    // host is consulted only when hostaddr is absent from both the line and the environment.
    if (hosts.empty()) hosts = info.value("host", "PGHOST");
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = hosts.find(',', start);
        // For the last entry comma is npos, so substr takes the rest; "localhost,otherhost"
        // returns true on its second entry, and an empty entry counts as local.
        if (!isLocalHost(hosts.substr(start, comma - start))) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

std::vector<std::pair<std::string, std::string>> defaultsFor(const Conninfo& info) {
    std::vector<std::pair<std::string, std::string>> defaults = {{"connect_timeout", "10"}};
    if (leavesMachine(info)) {
        // A server that vanishes mid-step ends the step within 10 s.
        defaults.emplace_back("tcp_user_timeout", "10000");
        // A line naming sslmode, even with an empty value, keeps its own choice, and a service
        // file may set its own.
        if (!info.set.contains("sslmode") && !info.set.contains("service")) defaults.emplace_back("sslmode", "verify-full");
    }
    return defaults;
}

std::string serverOf(const Conninfo& info) {
    std::string host = info.value("host", "PGHOST");
    if (host.empty()) host = info.value("hostaddr", "PGHOSTADDR");
    // A socket folder is named as localhost in messages.
    if (host.empty() || host.front() == '/') host = "localhost";
    const std::string port = info.value("port", "PGPORT");
    return port.empty() ? host : host + ":" + port;
}

std::string userOf(const Conninfo& info) {
    const std::string user = info.value("user", "PGUSER");
    // Without a user anywhere, the operating system's user is assumed, as libpq does.
    return user.empty() ? osUser() : user;
}

std::string databaseOf(const Conninfo& info) {
    const std::string db = info.value("dbname", "PGDATABASE");
    // Without a database anywhere, the user name serves as the database name, as libpq does.
    return db.empty() ? userOf(info) : db;
}

std::string withFields(const Conninfo& info, const std::string& host, const std::string& port,
                       const std::string& dbname, const std::string& user) {
    std::map<std::string, std::string> set = info.set;
    const std::pair<const char*, const std::string*> fields[] = {
        {"host", &host}, {"port", &port}, {"dbname", &dbname}, {"user", &user}};
    for (const auto& [key, value] : fields) {
        // An empty field is removed, so libpq falls back to its environment and defaults.
        if (value->empty())
            set.erase(key);
        else
            set[key] = *value;
    }
    // The password never goes into the line.
    set.erase("password");
    std::string line;
    // The four fields come first in a fixed order; the remaining settings follow in the map's
    // keyword order.
    for (const char* key : {"host", "port", "dbname", "user"}) {
        if (const auto it = set.find(key); it != set.end()) {
            line += (line.empty() ? "" : " ") + std::string(key) + "=" + quoted(it->second);
            set.erase(it);
        }
    }
    for (const auto& [key, value] : set) line += (line.empty() ? "" : " ") + key + "=" + quoted(value);
    return line;
}

}  // namespace storage::postgres
