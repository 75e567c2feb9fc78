#pragma once
// lang.txt: one line holding the language index (0 German, 1 English).

#include <cstdint>
#include <string>

#include "catalogue/Language.h"

namespace app {

// Reads the first line of the file (up to CR, LF or the end) as an integer.
// False when the file is missing or unreadable or the line is no integer.
bool readLanguageIndex(const std::string& path, std::int32_t& index);

// The language kept in dataFolder's lang.txt; English when there is none,
// as on the start screen.
catalogue::Language storedLanguage(const std::string& dataFolder);

// Creates or overwrites the file with the index and a line break, whole or
// not at all (a file that holds exactly that already is left alone); throws
// std::runtime_error naming the file and saying why, in the language, when
// it cannot be written.
void writeLanguageIndex(const std::string& path, int index, catalogue::Language language);

}  // namespace app
