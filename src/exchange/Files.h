#pragma once
// Writing a file that leaves the program (a table, an exchange file) so that
// a failure never leaves half a file where a whole one was.

#include <string>
#include <string_view>

namespace exchange {

// Writes content to path: first into a new file beside it, which then takes
// the place of path, so that path holds either its former content or all of
// the new. Where no file can be made beside it, path is written directly.
// Returns why it failed, or the empty text.
std::string writeFile(const std::string& path, std::string_view content);

// The file's name without its folder.
std::string fileName(const std::string& path);

}  // namespace exchange
