#pragma once
// The sentence that tells a file could not be written, and why, in German
// and in English.

#include <string>

#include "catalogue/Language.h"
#include "files/WholeFile.h"

namespace catalogue {

// "Die Datei „NAME“ kann nicht geschrieben werden: WHY" with the file's name
// (its name only, or the whole path when fullPath), and why in plain words;
// the system's own words where no plain ones exist.
std::string cannotWriteFile(Language language, const files::WriteFailure& failure, bool fullPath = false);

}  // namespace catalogue
