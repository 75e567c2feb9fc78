#pragma once
// A disk that can be made full, or unreadable: a SQLite file system,
// registered as the default, that passes everything to the real one until it
// is armed, and then refuses every write as a full disk does, or every read
// as a failing disk (or a file another program holds too long) does.

namespace fault {

// Registers the file system once; afterwards every new connection uses it.
void installFaultyDisk();
// While armed, writes fail with SQLITE_FULL.
void setDiskFull(bool full);

// Once the next write transaction on a database has ended, every read
// fails with SQLITE_IOERR_READ, until setReadsFail(false).
void failReadsAfterNextWrite();
void setReadsFail(bool fail);

}  // namespace fault
