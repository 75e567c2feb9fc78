/*
 * Maps an appdata::App to the text cells of its list row and back, and the criteria to their
 * stored questions and weight and rating texts. rowOf and appOf are the two directions of the row
 * mapping; questionsOf and takeQuestions are the two directions for the question edits. The
 * summary columns are left empty by rowOf and ignored by appOf.
 */
#include "storage/AppRows.h"

#include <cstdint>

#include "ui/Text.h"

namespace storage {
namespace {

// Empty when the text is no whole number, so that a malformed cell reads as no value rather than
// 0.
std::optional<int> number(const std::string& text) {
    std::int32_t value = 0;
    if (!ui::tryStrToInt(text, value)) return std::nullopt;
    return value;
}

}  // namespace

AppCells rowOf(const appdata::App& app, int id) {
    AppCells cells;
    cells[col::kName] = app.name;
    cells[col::kContent] = app.content;
    cells[col::kGoals] = app.goals;
    // An app without a value stores the empty text.
    cells[col::kValue] = app.value ? std::to_string(*app.value) : std::string();
    // Platform p's link and flag sit kFirstLink + p and kFirstPlatform + p, so both run in the
    // same platform order.
    for (int p = 0; p < ui::kPlatformCount; ++p) {
        cells[col::kFirstLink + p] = app.platforms[p].link;
        cells[col::kFirstPlatform + p] = flag(app.platforms[p].runs);
    }
    cells[col::kUniversity] = flag(app.university);
    cells[col::kKindergarten] = flag(app.kindergarten);
    cells[col::kSchool] = flag(app.school);
    // A missing class index is written as "0", which appOf then reads back as 0, not as nothing.
    cells[col::kClassFrom] = std::to_string(app.classFrom.value_or(0));
    cells[col::kClassTo] = std::to_string(app.classTo.value_or(0));
    cells[col::kId] = std::to_string(id);
    return cells;
}

// Criteria stay default; readApp fills them from the app's own tables.
appdata::App appOf(const AppCells& row) {
    appdata::App app;
    app.name = row[col::kName];
    app.content = row[col::kContent];
    app.goals = row[col::kGoals];
    app.value = number(row[col::kValue]);
    for (int p = 0; p < ui::kPlatformCount; ++p)
        app.platforms[p] = {isYes(row[col::kFirstPlatform + p]), row[col::kFirstLink + p]};
    app.university = isYes(row[col::kUniversity]);
    app.kindergarten = isYes(row[col::kKindergarten]);
    app.school = isYes(row[col::kSchool]);
    app.classFrom = number(row[col::kClassFrom]);
    app.classTo = number(row[col::kClassTo]);
    return app;
}

Questions questionsOf(const appdata::Criteria& criteria) {
    Questions questions;
    // Each question edit q is found in the criteria through its key, questionEditKey(q), and that
    // key's index.
    for (int q = 0; q < ui::kQuestionEditCount; ++q) questions[q] = criteria[ui::indexOf(ui::questionEditKey(q))].question;
    return questions;
}

Values valuesOf(const appdata::Criteria& criteria) {
    Values values;
    for (int i = 0; i < ui::kKeyCount; ++i)
        values[i] = {std::to_string(criteria[i].weight), std::to_string(criteria[i].rating)};
    return values;
}

void takeQuestions(appdata::Criteria& criteria, const Questions& questions) {
    // Writes each stored question back into the criterion of its edit's key; weights, ratings and
    // other criteria are left untouched.
    for (int q = 0; q < ui::kQuestionEditCount; ++q) criteria[ui::indexOf(ui::questionEditKey(q))].question = questions[q];
}


}  // namespace storage
