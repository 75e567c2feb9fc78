#pragma once
// A shared catalogue on a PostgreSQL server: the same tables as the local
// file (apps, werteNNN, fragenNNN), written by many teachers at once.
// Every write takes table apps for itself first (readers go on), writes only
// the app's own rows, and is sent as one pipeline; the other programs hear
// of it through LISTEN/NOTIFY. Nothing of libpq shows through this header.

#include <memory>
#include <string>

#include "storage/AppStore.h"

namespace storage::postgres {

// Connects to the catalogue of the line. Where table apps is missing, it is
// made when the user may, else opening fails as not set up.
std::unique_ptr<AppStore> openPostgresStore(const std::string& line, const Opening& opening);

}  // namespace storage::postgres
