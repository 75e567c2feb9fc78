#pragma once
// An app as the store keeps it: its row of table apps as the text cells of a
// list row, and its own two tables, the free questions and the weights and
// ratings as texts. The one mapping between these rows and the app value
// type lives here; every backend stores and reads the same rows.

#include <array>
#include <string>

#include "appdata/App.h"
#include "storage/AppRecord.h"
#include "ui/Criteria.h"

namespace storage {

// The cells of one list row, by grid column.
using AppCells = std::array<std::string, col::kCount>;
// The eighteen free questions, in the order of the question edits.
using Questions = std::array<std::string, ui::kQuestionEditCount>;
// Weight and rating texts of the 90 criteria, in key order.
struct StoredValue {
    std::string weight;
    std::string rating;
};
using Values = std::array<StoredValue, ui::kKeyCount>;

// The app's row: its general data and value, its id, summaries empty. A
// class index the app does not know is stored as 0.
AppCells rowOf(const appdata::App& app, int id);
// The app of a row, criteria empty: flags are yes only when exactly "J"; a
// value or class index that is no whole number gives nothing.
appdata::App appOf(const AppCells& row);

// The texts of the question edits, and the weights and ratings, as stored.
Questions questionsOf(const appdata::Criteria& criteria);
Values valuesOf(const appdata::Criteria& criteria);
// The stored questions into their criteria.
void takeQuestions(appdata::Criteria& criteria, const Questions& questions);

}  // namespace storage
