/*
 * Wraps SQLite's default file system so tests can make writes or reads fail on demand while every
 * other call reaches the real one. installFaultyDisk registers the wrapper as the default once.
 * From then on each opened file is a File whose method table forwards each call to the real file
 * stored right behind it in memory. Atomic flags shared by all connections steer the faults:
 * diskFull turns each xWrite into SQLITE_FULL, and readsFail turns each xRead into
 * SQLITE_IOERR_READ. armedForReads and wrote let xLock and xUnlock set readsFail once a write
 * transaction has ended.
 */
#include "FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace fault {
namespace {

// Set by setDiskFull and checked on each write to any file opened through this file system.
std::atomic<bool> diskFull{false};
std::atomic<bool> readsFail{false};
// Set by failReadsAfterNextWrite. It is cleared either in xUnlock, when it turns into readsFail,
// or by setReadsFail.
std::atomic<bool> armedForReads{false};
// Whether the database took a write lock since the reads were armed.
std::atomic<bool> wrote{false};
// The file system that was the default at installation; being non-null also marks
// installFaultyDisk as already done.
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs faultyDiskVfs;

// Our file, followed in memory by the real file system's own.
struct File {
    // Must stay the first member: SQLite hands each method a sqlite3_file pointer, and real()
    // casts that same address back to File.
    sqlite3_file base;
    // Points just past this struct, into the extra room that szOsFile reserves for the real file
    // system's file.
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    if (readsFail) return SQLITE_IOERR_READ;
    return real(f)->pMethods->xRead(real(f), buf, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    // Only writes fail; xTruncate and xSync below still pass through unchanged.
    if (diskFull) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), buf, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int lock) {
    // A lock of RESERVED or above means a write transaction began while armed. A read-only
    // transaction takes only SHARED, so it leaves wrote false.
    if (armedForReads && lock >= SQLITE_LOCK_RESERVED) wrote = true;
    return real(f)->pMethods->xLock(real(f), lock);
}
int xUnlock(sqlite3_file* f, int lock) {
    // The real unlock runs first, so the transaction ends normally even when reads are switched
    // off right after.
    const int rc = real(f)->pMethods->xUnlock(real(f), lock);
    // The write transaction has ended: from now on the disk cannot be read.
    if (armedForReads && wrote && lock <= SQLITE_LOCK_SHARED) {
        armedForReads = false;
        readsFail = true;
    }
    return rc;
}
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return real(f)->pMethods->xUnfetch(real(f), offset, p); }

// A version 3 table, so SQLite may also call the shared-memory and memory-map methods; each of
// them forwards unchanged.
const sqlite3_io_methods kMethods = {
    3,         xClose,          xRead,      xWrite,  xTruncate,   xSync,      xFileSize,
    xLock,     xUnlock,         xCheckReservedLock,  xFileControl, xSectorSize, xDeviceCharacteristics,
    xShmMap,   xShmLock,        xShmBarrier, xShmUnmap, xFetch,   xUnfetch,
};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // The real file lives in the bytes right after File, which fits because faultyDiskVfs.szOsFile
    // adds the real szOsFile to sizeof(File).
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
    // SQLite treats a null pMethods as a file that never opened and does not call xClose on it. So
    // the wrapper claims the file only when the real open installed methods.
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) { return realVfs->xDelete(realVfs, name, syncDir); }
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs->xAccess(realVfs, name, flags, out); }
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return realVfs->xFullPathname(realVfs, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void xDlError(sqlite3_vfs*, int n, char* out) { realVfs->xDlError(realVfs, n, out); }
void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return realVfs->xDlSym(realVfs, handle, symbol); }
void xDlClose(sqlite3_vfs*, void* handle) { realVfs->xDlClose(realVfs, handle); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int xSleep(sqlite3_vfs*, int micro) { return realVfs->xSleep(realVfs, micro); }
int xCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int xGetLastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }

}  // namespace

void installFaultyDisk() {
    // Later calls do nothing, so the wrapper never ends up wrapping itself.
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    // Zeroing leaves every member not set below null, including pNext, pAppData and the version 3
    // system-call hooks.
    std::memset(&faultyDiskVfs, 0, sizeof faultyDiskVfs);
    // Version 2 covers xCurrentTimeInt64, the last method assigned here.
    faultyDiskVfs.iVersion = 2;
    // Room for the File header plus the real file system's own file object, which xOpen places
    // behind it.
    faultyDiskVfs.szOsFile = static_cast<int>(sizeof(File)) + realVfs->szOsFile;
    faultyDiskVfs.mxPathname = realVfs->mxPathname;
    faultyDiskVfs.zName = "faultydisk";
    faultyDiskVfs.xOpen = xOpen;
    faultyDiskVfs.xDelete = xDelete;
    faultyDiskVfs.xAccess = xAccess;
    faultyDiskVfs.xFullPathname = xFullPathname;
    faultyDiskVfs.xDlOpen = xDlOpen;
    faultyDiskVfs.xDlError = xDlError;
    faultyDiskVfs.xDlSym = xDlSym;
    faultyDiskVfs.xDlClose = xDlClose;
    faultyDiskVfs.xRandomness = xRandomness;
    faultyDiskVfs.xSleep = xSleep;
    faultyDiskVfs.xCurrentTime = xCurrentTime;
    faultyDiskVfs.xGetLastError = xGetLastError;
    faultyDiskVfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    // The second argument makes this the default, so connections that name no file system use it.
    sqlite3_vfs_register(&faultyDiskVfs, 1);
}

void setDiskFull(bool full) { diskFull = full; }

// Clears wrote before arming, so a write lock taken earlier cannot trip the reads at the next
// unlock.
void failReadsAfterNextWrite() {
    wrote = false;
    armedForReads = true;
}

// Also cancels any pending arming, so a later unlock cannot undo setReadsFail(false).
void setReadsFail(bool fail) {
    armedForReads = false;
    readsFail = fail;
}

}  // namespace fault
