#pragma once
// A disk that can be made full: a SQLite file system, registered as the
// default, that passes everything to the real one until it is armed, and
// then refuses every write as a full disk does.

namespace fault {

// Registers the file system once; afterwards every new connection uses it.
void installFullDisk();
// While armed, writes fail with SQLITE_FULL.
void setDiskFull(bool full);

}  // namespace fault
