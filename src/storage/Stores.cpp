/*
 * Picks the backend for a location: a file opens as an SQLite store and a server as a PostgreSQL
 * store. Sound copies exist only for files. For a server, newestSoundCopy returns nothing and
 * restoreCopy throws std::logic_error.
 */
#include "storage/AppStore.h"
#include "storage/sqlite/Backup.h"
#include "storage/postgres/PostgresStore.h"
#include "storage/sqlite/SqliteStore.h"

namespace storage {

std::unique_ptr<AppStore> openStore(const Location& location, const Opening& opening) {
    switch (location.kind) {
        case Location::Kind::File: return sqlite::openSqliteStore(location.where, opening);
        case Location::Kind::Server: return postgres::openPostgresStore(location.where, opening);
    }
    // Reached only when kind holds a value outside both cases of the switch.
    throw ui::FailureError({ui::Failure::Kind::CannotOpen, location.where, "no backend for this location"});
}

std::optional<SoundCopy> newestSoundCopy(const Location& location) {
    if (location.kind != Location::Kind::File) return std::nullopt;
    const auto copy = sqlite::newestSoundCopy(location.where);
    if (!copy) return std::nullopt;
    // The backend's path becomes a plain string for callers that do not know its path type.
    return SoundCopy{copy->path.string(), copy->day};
}

std::string restoreCopy(const Location& location, const SoundCopy& copy, const std::string& today) {
    if (location.kind != Location::Kind::File) throw std::logic_error("only a local file is restored from a copy");
    return sqlite::restoreCopy(location.where, {copy.path, copy.day}, today).string();
}

}  // namespace storage
