#pragma once
// libpq's own password file (~/.pgpass, or where PGPASSFILE or the line's
// passfile points): one line per server, database and user,
// "host:port:database:user:password", readable by its owner alone, or
// libpq does not use it.

#include <string>

namespace storage::postgres {

struct PasswordEntry {
    std::string host;
    std::string port;
    std::string database;
    std::string user;
    std::string password;
};

// The file libpq reads: passfile of the line, else $PGPASSFILE, else
// $HOME/.pgpass.
std::string passwordFilePath(const std::string& passfileOfLine);

// Keeps the entry in the file, in place of an earlier one for the same
// server, database and user. The file is written whole with mode 0600 (a
// new file beside it, renamed). Returns why it failed, or the empty text.
std::string keepPasswordEntry(const std::string& path, const PasswordEntry& entry);

}  // namespace storage::postgres
