/*
 * Fills the comparison grid. comparisonChoices builds the combo entries from the list.
 * showComparisonCaptions writes column 0, and compareApp fills one app column from its list row.
 * compareApp goes through showComparedApp twice: once with the name and summaries, and again once
 * the stored ratings have been read and scored by the evaluation functions.
 * TGridVergleichGetCellLayout reads the texts written here back out of the grid to colour each
 * value cell and to bold the best value in each row.
 */
#include "comparison/Comparison.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "evaluation/Score.h"
#include "storage/AppRecord.h"
#include "ui/Failure.h"
#include "ui/Text.h"

namespace comparison {

namespace col = storage::col;

std::vector<std::string> comparisonChoices(const ui::Grid& list) {
    std::vector<std::string> choices{std::string(kNone)};
    // Starting at row 1 and putting kNone first keeps choice i equal to list row i.
    for (int row = 1; row < list.rowCount(); ++row) choices.push_back(list.cell(col::kName, row));
    return choices;
}

void showComparisonCaptions(ui::Grid& grid, const ComparisonCaptions& captions) {
    grid.setCell(0, 0, "");
    grid.setCell(0, vgl::kResult, captions.result);
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t) grid.setCell(0, t, captions.categories[t]);
    grid.setCell(0, vgl::kWeakPoints, captions.weakPoints);
    grid.setCell(0, vgl::kClasses, captions.classes);
    grid.setCell(0, vgl::kPlatforms, captions.platforms);
}

namespace {

std::string valueText(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string(kNone);
}

}  // namespace

void showComparedApp(ui::Grid& grid, int column, const ComparedApp* app) {
    // Every row is cleared first, so nothing from an app shown earlier in this column remains; a
    // null app leaves the column empty.
    for (int row = 0; row < grid.rowCount(); ++row) grid.setCell(column, row, "");
    if (!app) return;
    grid.setCell(column, 0, app->name);
    grid.setCell(column, vgl::kClasses, app->classes);
    grid.setCell(column, vgl::kPlatforms, app->platforms);
    // Without values, rows 1 to 11 stay blank from the clearing above.
    if (!app->values) return;
    const ComparedApp::Values& v = *app->values;
    grid.setCell(column, vgl::kResult, std::to_string(v.result));
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t) grid.setCell(column, t, valueText(v.categories[t]));
    grid.setCell(column, vgl::kWeakPoints, std::to_string(v.weakPoints));
}

void compareApp(ui::Grid& grid, int column, const ui::Grid& list, int row, storage::Connection& connection) {
    ComparedApp app;
    app.name = list.cell(col::kName, row);
    app.classes = list.cell(col::kClassSummary, row);
    app.platforms = list.cell(col::kPlatformSummary, row);
    // The name and summaries are shown before anything can fail, so they stay when the id check or
    // the read below throws.
    showComparedApp(grid, column, &app);

    int id = 0;
    if (!storage::appId(list.cell(col::kId, row), id))
        throw ui::FailureError({ui::Failure::Kind::NoId, app.name, list.cell(col::kId, row)});
    // With the connection closed, the value rows simply stay blank and nothing is thrown.
    if (!connection.connected()) return;
    const evaluation::AppInputs inputs = evaluation::inputsOf(connection.store().readRatings(id));
    ComparedApp::Values values;
    values.result = evaluation::score(inputs).value;
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t) values.categories[t] = evaluation::categoryValue(inputs, t);
    values.weakPoints = evaluation::weakPointCount(inputs);
    app.values = values;
    showComparedApp(grid, column, &app);
}

void TGridVergleichGetCellLayout(const ui::Grid& grid, int col, int row, ui::CellLayout& layout) {
    // Only app columns 1 to 3 and rows 1 to 11 are styled. Row 11 is centred but gets no fill or
    // bold, because of the next check.
    if (row < 1 || row > vgl::kWeakPoints || col < 1 || col > vgl::kApps) return;
    layout.centred = true;
    if (row > vgl::kLastValueRow) return;
    std::int32_t value = 0;
    // Blank cells and kNone do not parse, so they get neither fill nor bold.
    if (!ui::tryStrToInt(grid.cell(col, row), value)) return;
    layout.hasFill = true;
    layout.fill = evaluation::valueColor(value);
    std::int32_t highest = value;
    // The loop includes this cell itself. With 70, 55 and a blank in one row, highest is 70 and
    // only the 70 is bold; equal highest values are all bold.
    for (int other = 1; other <= vgl::kApps; ++other) {
        std::int32_t v = 0;
        if (ui::tryStrToInt(grid.cell(other, row), v)) highest = std::max(highest, v);
    }
    layout.bold = value == highest;
}

}  // namespace comparison
