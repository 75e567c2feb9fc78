#pragma once
// The line of katalog.txt: a libpq connection string or URI, read as libpq
// reads it. What the line leaves out, libpq takes from its environment
// variables (PGHOST, PGDATABASE, ...) and its defaults; so do these rules.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace storage::postgres {

struct Conninfo {
    // The settings the line names, by keyword.
    std::map<std::string, std::string> set;
    // Why libpq cannot read the line; empty when it can.
    std::string problem;

    // A setting of the line, else of the environment variable, else empty.
    std::string value(const std::string& keyword, const char* variable) const;
};

Conninfo parseConninfo(const std::string& line);

// Whether the connection goes to another computer: to a host name or
// address that is not this computer's (localhost, 127.x.x.x, ::1) and not
// a socket folder.
bool leavesMachine(const Conninfo& info);

// Settings put before the line (the line's own win): a connection that
// leaves the machine insists on a certificate for the server's name
// (sslmode=verify-full) unless the line names an sslmode or a service;
// and no connection waits long for a server that does not answer.
std::vector<std::pair<std::string, std::string>> defaultsFor(const Conninfo& info);

// The server and the database, as a message names them.
std::string serverOf(const Conninfo& info);
std::string databaseOf(const Conninfo& info);
// The user the connection logs in as.
std::string userOf(const Conninfo& info);

// The line with host, port, dbname and user set to these (an empty one
// left out), every other setting of the line kept.
std::string withFields(const Conninfo& info, const std::string& host, const std::string& port,
                       const std::string& dbname, const std::string& user);

}  // namespace storage::postgres
