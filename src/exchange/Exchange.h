#pragma once
// The exchange file: apps with everything a colleague needs to take them
// into her own list, as JSON (docs/exchange-format.md). Writing and reading
// work on plain apps; where they come from and go to is the editing flows'
// business.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appdata/App.h"
#include "catalogue/Language.h"

namespace exchange {

inline constexpr std::string_view kFormat = "appbewertung";
inline constexpr int kVersion = 1;
inline constexpr std::string_view kEnding = ".appbewertung";

// A file larger than this is refused before it is read.
inline constexpr std::size_t kMaxFileBytes = 32u << 20;
// A file with more apps than a list holds (ids 1 to 499) is refused.
inline constexpr std::size_t kMaxApps = 499;

// The exchange file of the apps, UTF-8 JSON, ending in a line break. A text
// that is not UTF-8 (only a database changed by other means holds one) has
// its stray bytes written as U+FFFD. The value is written where it is known,
// the classes where they are ones the editor can show; on reading, the value
// is left out, since the importing program computes it anew.
std::string write(const std::vector<appdata::App>& apps);

// What reading a file found: the apps, or the first problem, a sentence in
// the language (then apps is empty).
struct Read {
    std::vector<appdata::App> apps;
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// Reads an exchange file's content, in time proportional to its size. Every
// value is checked against what the editor can hold; anything outside makes
// the file a problem. Texts lose the characters no field should take in:
// the C0 controls other than tab, LF and CR, and the bidirectional
// embeddings, overrides and isolates U+202A-U+202E and U+2066-U+2069.
Read read(std::string_view content, catalogue::Language language);

// One app as the exchange file's app object, all on one line, its value
// included where it is known: how a version of an app is kept.
std::string appObject(const appdata::App& app);
// An app object as appObject writes it, read with the same checks as a
// file's, and its value where it gives one; nothing when it is not sound.
std::optional<appdata::App> readAppObject(std::string_view json);

// Reads the file at path, refusing one that cannot be read or is larger
// than kMaxFileBytes.
Read readFile(const std::string& path, catalogue::Language language);

}  // namespace exchange
