#pragma once
// katalog.txt beside lang.txt: one line, the connection line of a shared
// catalogue on a server. Missing or empty: the teacher's own file.

#include <string>

#include "app/CommandLine.h"
#include "catalogue/Language.h"
#include "storage/AppStore.h"

namespace app {

inline constexpr const char* kCatalogueFile = "katalog.txt";
inline constexpr const char* kDatabaseFile = "appbewertung.db";

// The file's first line without its line end and the blanks around it;
// empty when the file is missing or cannot be read.
std::string readCatalogueLine(const std::string& path);

// Writes the line and a line break, the file whole; an empty line removes
// the file. Throws std::runtime_error with the reason when it cannot.
void writeCatalogueLine(const std::string& path, const std::string& line, catalogue::Language language);

// Where the apps are: the catalogue given on the command line, else the one
// of katalog.txt in the data folder, else appbewertung.db there.
storage::Location locationOf(const Options& options, const std::string& dataFolder);

// The line of --help that names it.
std::string describeLocation(const storage::Location& location, catalogue::Language language);

}  // namespace app
