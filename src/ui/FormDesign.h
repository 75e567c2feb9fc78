#pragma once
// The design of the one form: every named control with its kind, parent and
// the state it has before form creation runs.

#include "ui/Form.h"

namespace ui {

// Design client size of the form.
inline constexpr double kDesignClientWidth = 1296;
inline constexpr double kDesignClientHeight = 821;
// The smallest client size the window lets the user give it: the menu
// columns' buttons still lie apart (IMPORT below VERGLEICH).
inline constexpr double kMinimumClientWidth = 1024;
inline constexpr double kMinimumClientHeight = 600;

// Number of columns and design rows of both grids.
inline constexpr int kGridColumns = 22;
inline constexpr int kGridDesignRows = 50;

// The comparison grid: a header row and 13 rows of values; a caption
// column and one column for each of three apps.
inline constexpr int kComparisonColumns = 4;
inline constexpr int kComparisonRows = 14;

// The history of an app: when a version was saved, by whom, its value, its
// name, and (hidden) the store's key of it. The deleted apps: name, when
// deleted, value, and (hidden) the key.
inline constexpr int kHistoryColumns = 5;
inline constexpr int kHistoryKeyColumn = 4;
inline constexpr int kDeletedColumns = 4;
inline constexpr int kDeletedKeyColumn = 3;

// Adds every control of the design to an empty form. Raises no event.
void buildDesign(Form& form);

}  // namespace ui
