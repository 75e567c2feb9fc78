#include "storage/AppStore.h"
#include "storage/sqlite/SqliteStore.h"

namespace storage {

std::unique_ptr<AppStore> openStore(const Location& location, const Opening& opening) {
    switch (location.kind) {
        case Location::Kind::File: return sqlite::openSqliteStore(location.where, opening);
        case Location::Kind::Server: break;
    }
    throw ui::FailureError({ui::Failure::Kind::CannotOpen, location.where, "no backend for this location"});
}

}  // namespace storage
