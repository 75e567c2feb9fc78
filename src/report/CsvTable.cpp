/*
 * Writes the list as CSV text. csvTable builds a header from the list's header cells, fixed
 * captions for the flags and classes, and the category tab captions. It then writes one line per
 * app in list order, rebuilding each app from its cells. When a database is connected, it computes
 * category values from the app's stored ratings. csvField quotes each field and guards user texts.
 */
#include "report/CsvTable.h"

#include <array>
#include <optional>
#include <vector>

#include "catalogue/Catalogue.h"
#include "evaluation/Score.h"
#include "list/ListOrder.h"
#include "storage/AppRecord.h"
#include "storage/AppRows.h"
#include "ui/Text.h"

namespace report {
namespace {

using namespace storage;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kNotWeighted = "–";  // U+2013

// The categories' values of one app, each as the table shows it; empty
// cells when its criteria cannot be read.
using CategoryCells = std::array<std::string, ui::kCategoryCount>;

CategoryCells categoryCells(AppStore& store, const std::string& idCell) {
    CategoryCells cells;
    int id = 0;
    // If appId rejects the id cell, or if reading the ratings throws, all cells stay empty and the
    // export goes on.
    if (!appId(idCell, id)) return cells;
    evaluation::AppInputs inputs;
    try {
        inputs = evaluation::inputsOf(store.readRatings(id));
    } catch (const std::exception&) {
        return cells;
    }
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t) {
        const std::optional<int> value = evaluation::categoryValue(inputs, t);
        // Index 0 holds kFirstCategory; an unweighted category writes the dash.
        cells[t - ui::kFirstCategory] = value ? std::to_string(*value) : std::string(kNotWeighted);
    }
    return cells;
}

void addLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ';';
        out += fields[i];
    }
    out += kLineEnd;
}

// One app's line: the list's columns as the list shows them (its class and
// platform summaries built there), then the app's links, flags and classes,
// then its categories' values.
void addAppLine(std::string& out, const appdata::App& app, const std::string& classes, const std::string& platforms,
                const CategoryCells& categories) {
    std::vector<std::string> fields;
    fields.push_back(csvField(app.name, true));
    fields.push_back(csvField(classes, true));
    fields.push_back(csvField(app.content, true));
    fields.push_back(csvField(app.goals, true));
    // An app without a value leaves the field empty.
    fields.push_back(app.value ? std::to_string(*app.value) : std::string());
    fields.push_back(csvField(platforms, true));
    for (const appdata::Platform& platform : app.platforms) fields.push_back(csvField(platform.link, true));
    for (bool yes : {app.university, app.kindergarten, app.school}) fields.push_back(flag(yes));
    // The class range means something only for an app for school classes.
    fields.push_back(app.school ? appdata::classNumber(app.classFrom) : "");
    fields.push_back(app.school ? appdata::classNumber(app.classTo) : "");
    for (const std::string& value : categories) fields.push_back(value);
    addLine(out, fields);
}

}  // namespace

std::string csvField(std::string_view text, bool userText) {
    std::string field;
    std::int32_t number = 0;
    // With userText, "-12" passes unchanged because it reads as a whole number, while "=SUM(A1)"
    // becomes "'=SUM(A1)".
    if (userText && !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
        !ui::tryStrToInt(text, number))
        field.push_back('\'');
    field += text;
    // Quoting is decided after the apostrophe is added, so the apostrophe sits inside the quotes;
    // each quote is doubled, so a"b is written as "a""b".
    if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char ch : field) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string csvTable(const ui::Grid& list, Connection& connection) {
    std::string out(kByteOrderMark);
    // Header texts pass with userText false: they are quoted where needed but never get the
    // apostrophe.
    const auto text = [](std::string_view t) { return csvField(t, false); };

    std::vector<std::string> header;
    for (int col = 0; col <= col::kPlatformSummary; ++col) header.push_back(text(list.cell(col, 0)));
    for (int p = 0; p < ui::kPlatformCount; ++p) header.push_back(text(list.cell(col::kFirstLink + p, 0)));
    for (const char* name : {"Uni", "Kiga", "Schule", "Klasse von", "Klasse bis"}) header.push_back(name);
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t) header.push_back(text(catalogue::category(t).tabCaption));
    addLine(out, header);

    const std::vector<int> rows = list::listOrder(list);
    std::vector<CategoryCells> categories(rows.size());
    // Without a connection, every app's category cells stay empty; categories[i] belongs to
    // rows[i].
    if (connection.connected())
        for (std::size_t i = 0; i < rows.size(); ++i)
            categories[i] = categoryCells(connection.store(), list.cell(col::kId, rows[i]));

    for (std::size_t i = 0; i < rows.size(); ++i) {
        AppCells cells;
        // appOf rebuilds the app from all its cells; the class and platform summaries are passed
        // as the list shows them.
        for (int col = 0; col < col::kCount; ++col) cells[col] = list.cell(col, rows[i]);
        addAppLine(out, appOf(cells), cells[col::kClassSummary], cells[col::kPlatformSummary], categories[i]);
    }
    return out;
}

}  // namespace report
