#pragma once
// The comparison screen's grid TGridVergleich: up to three apps of the list
// side by side. Row 0 holds their names; below, column 0 holds the captions
// and columns 1 to 3 the apps' values: the overall value, the nine category
// values, the number of weak points, and the list's class-level and
// platform summaries. The values come from each app's stored weights and
// ratings, read when the app is chosen, never from the editor.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Connection.h"
#include "ui/Controls.h"

namespace comparison {

// Rows of the comparison grid; category t (2 to 10) is in row t.
namespace vgl {
inline constexpr int kResult = 1;
inline constexpr int kLastValueRow = 10;
inline constexpr int kWeakPoints = 11;
inline constexpr int kClasses = 12;
inline constexpr int kPlatforms = 13;
inline constexpr int kApps = 3;  // columns 1 to 3
}  // namespace vgl

// No app chosen, and a category without any weighted criterion.
inline constexpr std::string_view kNone = "–";

// The captions of column 0.
struct ComparisonCaptions {
    std::string result;
    std::array<std::string, ui::kLastCategory + 1> categories;  // by category, 2 to 10
    std::string weakPoints;
    std::string classes;
    std::string platforms;
};

// What one column shows of an app.
struct ComparedApp {
    std::string name;
    std::string classes;
    std::string platforms;
    // Computed from the stored weights and ratings; nothing until they are read.
    struct Values {
        int result = 0;
        std::array<std::optional<int>, ui::kLastCategory + 1> categories{};  // by category
        int weakPoints = 0;
    };
    std::optional<Values> values;
};

// The choices of the combo boxes: "–", then every app of the list by name,
// in list order; item i is list row i.
std::vector<std::string> comparisonChoices(const ui::Grid& list);

// Writes the captions of column 0 and leaves its header empty.
void showComparisonCaptions(ui::Grid& grid, const ComparisonCaptions& captions);

// Shows the app in column `column` (1 to 3); nothing empties the column.
void showComparedApp(ui::Grid& grid, int column, const ComparedApp* app);

// Shows in column `column` the app of list row `row`: its name and
// summaries at once, then its values as read from its stored tables through
// the connection (none while it is closed). A table that cannot be read
// throws, and leaves the column with the name and summaries only.
void compareApp(ui::Grid& grid, int column, const ui::Grid& list, int row, storage::Connection& connection);

// The value cells (rows 1 to 10) in the list's colours, the highest value
// of each row among the chosen apps in bold; every value centred.
void TGridVergleichGetCellLayout(const ui::Grid& grid, int col, int row, ui::CellLayout& layout);

}  // namespace comparison
