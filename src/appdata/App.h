#pragma once
// One app, as the program knows it above the form: its general data, its
// platforms, for whom it suits, its 90 criteria and its value. Every place
// an app comes from or goes to (the editor, the stored rows, the exchange
// file, the CSV table, the report) has one mapping to or from this type.

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "ui/Criteria.h"

namespace appdata {

// The limits of the editor's fields, in UTF-16 code units as the edits count
// them: name, content and further goals; the download links.
inline constexpr std::size_t kTextLimit = 50;
inline constexpr std::size_t kLinkLimit = 90;
// The class combo boxes offer the classes 1 to 13 (item indexes 0 to 12).
inline constexpr int kClassCount = 13;
// Weights and ratings are whole percentages.
inline constexpr int kMaxPercent = 100;

struct Platform {
    bool runs = false;
    std::string link;
    friend bool operator==(const Platform&, const Platform&) = default;
};

struct Criterion {
    // Whole percentages, as the value labels show them.
    int weight = 0;
    int rating = 0;
    // The text of the criterion's question edit (slots 9 and 10): the
    // question of a free criterion; empty for the others.
    std::string question;
    friend bool operator==(const Criterion&, const Criterion&) = default;
};

// In key order: category 2 to 10, within it slot 1 to 10.
using Criteria = std::array<Criterion, ui::kKeyCount>;

struct App {
    std::string name;
    std::string content;
    std::string goals;
    // The overall value; nothing where none is known (a file from a
    // colleague, whose value the program computes anew).
    std::optional<int> value;
    // Android, iOS, online, Windows, Linux.
    std::array<Platform, ui::kPlatformCount> platforms{};
    bool university = false;
    bool kindergarten = false;
    bool school = false;
    // The item indexes of the class combo boxes (0 for class 1); nothing
    // where the stored text is no whole number (only a database changed by
    // other means holds one).
    std::optional<int> classFrom = 0;
    std::optional<int> classTo = 0;
    Criteria criteria{};

    friend bool operator==(const App&, const App&) = default;
};

// Whether a class index is one the combo boxes show (0 to 12).
bool isClassIndex(std::optional<int> index);
// The class a stored index stands for, as the program writes it: the index
// plus one; "?" for an index that is no whole number (only a database
// changed by other means holds one).
std::string classNumber(std::optional<int> index);

// The name an app gets among these taken names: its own when it is free,
// else the first of "NAME (2)", "NAME (3)", ... that is, the name cut so
// that the whole stays within the name's limit.
std::string freeName(const std::string& name, const std::set<std::string>& taken);

}  // namespace appdata
