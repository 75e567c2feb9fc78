#pragma once
// A shared catalogue on a server is named by one line: a connection string
// or URI of the server's client library, without a password. What the line
// leaves out, the client takes from its usual environment variables and
// service file. These are the rules for such a line that the start screen
// and the command line need; nothing here names the library.

#include <optional>
#include <string>

#include "ui/Failure.h"

namespace storage {

// The four fields of a line that the start screen's panel shows.
struct ServerFields {
    std::string host;
    std::string port;
    std::string database;
    std::string user;
};

// The fields the line names (the others empty); problem is why the line
// cannot be read, empty when it can.
struct ServerLine {
    ServerFields fields;
    std::string problem;
};
ServerLine readServerLine(const std::string& line);

// The line with these fields (an empty one left out), every other setting
// of the old line kept.
std::string serverLineWith(const std::string& oldLine, const ServerFields& fields);

// Whether a location given on the command line is a server's line: it holds
// "=" or begins with "postgresql://" or "postgres://"; anything else is a file.
bool namesServer(const std::string& location);

// The server and the database a line reaches, as messages name them.
std::string serverOfLine(const std::string& line);
std::string databaseOfLine(const std::string& line);

// What a try of the server found, changing nothing there.
struct ServerCheck {
    // Why it cannot be used as it is (unreachable, a password needed, not
    // set up); nothing when it can.
    std::optional<ui::Failure> failure;
    bool readOnly = false;
    int apps = 0;
};
ServerCheck checkServer(const std::string& line, const std::string& password);

}  // namespace storage
