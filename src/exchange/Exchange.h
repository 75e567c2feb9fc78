#pragma once
// The exchange file: apps with everything a colleague needs to take them
// into her own list, as JSON (docs/exchange-format.md). Writing and reading
// work on plain apps; where they come from and go to is the editing flows'
// business.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/language2.h"
#include "ui/Controls.h"
#include "ui/Criteria.h"

namespace exchange {

inline constexpr std::string_view kFormat = "appbewertung";
inline constexpr int kVersion = 1;
inline constexpr std::string_view kEnding = ".appbewertung";

// The limits of the editor's fields, in UTF-16 code units as the edits
// count them: name, content and further goals; the download links.
inline constexpr std::size_t kTextLimit = 50;
inline constexpr std::size_t kLinkLimit = 90;
// The class combo boxes offer the classes 1 to 13 (item indexes 0 to 12).
inline constexpr int kClassCount = 13;
// Weights and ratings are whole percentages.
inline constexpr int kMaxPercent = 100;
// A file larger than this is refused before it is read.
inline constexpr std::size_t kMaxFileBytes = 32u << 20;

struct Platform {
    bool runs = false;
    std::string link;
    friend bool operator==(const Platform&, const Platform&) = default;
};

struct Criterion {
    int weight = 0;
    int rating = 0;
    // The question of a free criterion; empty for the others.
    std::string question;
    friend bool operator==(const Criterion&, const Criterion&) = default;
};

struct App {
    std::string name;
    std::string content;
    std::string goals;
    // The overall value, written for a reader of the file; reading leaves
    // it empty, since the importing program computes it anew.
    std::optional<int> value;
    // Android, iOS, online, Windows, Linux.
    std::array<Platform, ui::kPlatformCount> platforms{};
    bool university = false;
    bool kindergarten = false;
    bool school = false;
    // Class indexes, 0 for class 1 to 12 for class 13; nothing for an index
    // the program cannot show (only a database changed by other means holds
    // one), which the file then leaves out.
    std::optional<int> classFrom = 0;
    std::optional<int> classTo = 0;
    // In key order: category 2 to 10, within it slot 1 to 10.
    std::array<Criterion, ui::kKeyCount> criteria{};

    friend bool operator==(const App&, const App&) = default;
};

// The exchange file of the apps, UTF-8 JSON, ending in a line break. A text
// that is not UTF-8 (only a database changed by other means holds one) has
// its stray bytes written as U+FFFD.
std::string write(const std::vector<App>& apps);

// What reading a file found: the apps, or the first problem, a sentence in
// the language (then apps is empty).
struct Read {
    std::vector<App> apps;
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// Reads an exchange file's content. Every value is checked against what the
// editor can hold; anything outside makes the file a problem.
Read read(std::string_view content, catalogue::Language language);

// Reads the file at path, refusing one that cannot be read or is larger
// than kMaxFileBytes.
Read readFile(const std::string& path, catalogue::Language language);

}  // namespace exchange
