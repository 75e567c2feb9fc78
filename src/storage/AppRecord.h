#pragma once
// The app record: the 22 text cells of one row of the list grid, 20 of which
// are the columns of table apps, and the names of an app's own two tables.

#include <array>
#include <string>
#include <string_view>

namespace storage {

// Grid columns of the app record.
namespace col {
inline constexpr int kName = 0;
inline constexpr int kClassSummary = 1;  // built, not stored
inline constexpr int kContent = 2;
inline constexpr int kGoals = 3;
inline constexpr int kValue = 4;
inline constexpr int kPlatformSummary = 5;  // built, not stored
inline constexpr int kFirstLink = 6;        // 6 to 10: Android, iOS, online, Windows, Linux
inline constexpr int kFirstPlatform = 11;   // 11 to 15, same order
inline constexpr int kUniversity = 16;
inline constexpr int kKindergarten = 17;
inline constexpr int kSchool = 18;
inline constexpr int kClassFrom = 19;
inline constexpr int kClassTo = 20;
inline constexpr int kId = 21;
inline constexpr int kCount = 22;
}  // namespace col

// A column of table apps and the grid column it holds.
struct AppColumn {
    std::string_view name;
    int gridColumn;
};

// The 20 stored columns, in the order of the apps rewrite's INSERT.
inline constexpr std::array<AppColumn, 20> kAppColumns = {{
    {"id", col::kId},        {"name", col::kName},     {"inhalt1", col::kContent}, {"inhalt2", col::kGoals},
    {"bewertung", col::kValue}, {"linkand", 6},        {"linkios", 7},             {"linkonl", 8},
    {"linkwin", 9},          {"linklin", 10},          {"pfand", 11},              {"pfios", 12},
    {"pfonl", 13},           {"pfwin", 14},            {"pflin", 15},              {"uni", col::kUniversity},
    {"kiga", col::kKindergarten}, {"schule", col::kSchool}, {"klab", col::kClassFrom}, {"klbis", col::kClassTo},
}};

// Yes/no flags are stored as one letter; only exactly "J" means yes.
inline constexpr std::string_view kYes = "J";
inline constexpr std::string_view kNo = "N";
inline std::string flag(bool yes) { return std::string(yes ? kYes : kNo); }
inline bool isYes(std::string_view cell) { return cell == kYes; }

// Ids run from 1 to 499; the id names the app's own tables.
inline constexpr int kFirstId = 1;
inline constexpr int kLastId = 499;

// The id of an id cell: a whole number from 1 to 499 (leading blanks and a
// sign allowed, as the program's text-to-integer conversion takes them).
// False for anything else, which only a database changed by other means
// holds: such a row is no app the program can open, but it is kept.
bool appId(std::string_view cell, int& id);

// A stored weight or rating as the whole percentage the editor shows: the
// nearest whole number (halves to the even neighbour) within 0 to 100. A
// text that is no number at all, the empty text among them, reads as 0, so
// that an app changed by other means still opens and can be repaired.
int storedPercent(std::string_view text);

// "werte" / "fragen" followed by the id in three digits (werte007, fragen042).
std::string valuesTable(int id);
std::string questionsTable(int id);

}  // namespace storage
