#include "storage/sqlite/Statements.h"

#include <sqlite3.h>

#include <stdexcept>

#include "ui/Failure.h"
#include "ui/Text.h"

namespace storage::sqlite {
namespace {

std::string insertAppSql(const OtherColumns& other) {
    std::string names;
    std::string places;
    for (const AppColumn& column : kAppColumns) {
        names += (names.empty() ? "" : ", ") + std::string(column.name);
        places += places.empty() ? "?" : ", ?";
    }
    return "INSERT INTO apps (" + names + other.namesSql() + ") VALUES (" + places + other.placesSql() + ")";
}

const std::vector<std::string_view>& knownAppColumns() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> known;
        for (const AppColumn& column : kAppColumns) known.push_back(column.name);
        return known;
    }();
    return names;
}

// The columns of an app's table that the program does not know, with the
// values of its rows when it has any. Only preparing the table's SELECT
// tells which columns it has; its rows are read only when there are others.
OtherColumns otherColumnsOf(Query& query, const std::string& table, const std::vector<std::string_view>& known) {
    SQLite::Statement& s = query.statement("SELECT * FROM " + table);
    OtherColumns other(s, known);
    if (!other.empty())
        while (s.executeStep()) other.readRow(s);
    return other;
}

// Binds a text with its length, so that every byte is kept. The text lives
// until the statement has run.
void bindText(SQLite::Statement& s, int index, const std::string& text) { s.bindNoCopy(index, text); }

std::string text(SQLite::Statement& s, int index) {
    const SQLite::Column column = s.getColumn(index);
    return column.isNull() ? std::string() : column.getString();
}

// The index of a column of the result by its name, as SQL does without
// regard to letter case; a missing column is named in the error.
int columnIndex(SQLite::Statement& s, std::string_view name, const std::string& table) {
    for (int i = 0; i < s.getColumnCount(); ++i)
        if (sqlite3_stricmp(std::string(name).c_str(), s.getColumnName(i)) == 0) return i;
    throw ui::FailureError({ui::Failure::Kind::MissingColumn, table, std::string(name)});
}

}  // namespace

std::string createAppsTableSql() {
    std::string sql = "CREATE TABLE apps (";
    for (const AppColumn& column : kAppColumns) {
        if (column.gridColumn != col::kId) sql += ", ";
        sql += std::string(column.name) + (column.gridColumn == col::kId ? " INTEGER" : " TEXT");
    }
    return sql + ")";
}

std::vector<AppCells> readApps(Query& query, OtherColumns* other) {
    SQLite::Statement& s = query.statement("SELECT * FROM apps");
    std::array<int, kAppColumns.size()> index{};
    for (std::size_t i = 0; i < kAppColumns.size(); ++i) index[i] = columnIndex(s, kAppColumns[i].name, "apps");
    if (other) *other = OtherColumns(s, knownAppColumns());
    std::vector<AppCells> rows;
    while (s.executeStep()) {
        AppCells& cells = rows.emplace_back();
        for (std::size_t i = 0; i < kAppColumns.size(); ++i) cells[kAppColumns[i].gridColumn] = text(s, index[i]);
        if (other && !other->empty()) other->readRow(s);
    }
    return rows;
}

void rewriteApps(Query& query, const std::vector<AppCells>& rows, const std::vector<std::size_t>& source,
                 const OtherColumns& other) {
    query.exec("DELETE FROM apps");
    const std::string sql = insertAppSql(other);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const AppCells& row = rows[r];
        SQLite::Statement& s = query.statement(sql);
        if (!other.empty())
            other.bind(s, static_cast<int>(kAppColumns.size()) + 1, r < source.size() ? source[r] : StoredList::npos);
        for (std::size_t i = 0; i < kAppColumns.size(); ++i) {
            const std::string& cell = row[kAppColumns[i].gridColumn];
            // The id is written as a number, the other columns as text.
            std::int32_t id = 0;
            if (kAppColumns[i].gridColumn == col::kId && ui::tryStrToInt(cell, id))
                s.bind(static_cast<int>(i + 1), id);
            else
                bindText(s, static_cast<int>(i + 1), cell);
        }
        s.exec();
    }
}

void createAppTables(Query& query, int id) {
    query.exec("CREATE TABLE `" + valuesTable(id) + "` (`gewichtung` TEXT,`bewertung` TEXT)");
    query.exec("CREATE TABLE `" + questionsTable(id) + "` (`frage` TEXT)");
}

void writeAppTables(Query& query, int id, const Questions& questions, const Values& values) {
    // Row by row, the other columns of each table keep what they held.
    const std::string questionsName = questionsTable(id);
    const OtherColumns otherQuestions = otherColumnsOf(query, questionsName, {"frage"});
    query.exec("DELETE FROM " + questionsName);
    const std::string insertQuestion = "INSERT INTO " + questionsName + " (frage" + otherQuestions.namesSql() +
                                       ") VALUES (?" + otherQuestions.placesSql() + ")";
    for (std::size_t r = 0; r < questions.size(); ++r) {
        SQLite::Statement& s = query.statement(insertQuestion);
        bindText(s, 1, questions[r]);
        if (!otherQuestions.empty()) otherQuestions.bind(s, 2, r);
        s.exec();
    }
    const std::string valuesName = valuesTable(id);
    const OtherColumns otherValues = otherColumnsOf(query, valuesName, {"gewichtung", "bewertung"});
    query.exec("DELETE FROM " + valuesName);
    const std::string insertValue = "INSERT INTO " + valuesName + " (gewichtung, bewertung" + otherValues.namesSql() +
                                    ") VALUES (?, ?" + otherValues.placesSql() + ")";
    for (std::size_t r = 0; r < values.size(); ++r) {
        SQLite::Statement& s = query.statement(insertValue);
        bindText(s, 1, values[r].weight);
        bindText(s, 2, values[r].rating);
        if (!otherValues.empty()) otherValues.bind(s, 3, r);
        s.exec();
    }
}

void readQuestions(Query& query, int id, Questions& questions) {
    for (std::string& q : questions) q.clear();
    const std::string table = questionsTable(id);
    SQLite::Statement& s = query.statement("SELECT * FROM " + table);
    const int frage = columnIndex(s, "frage", table);
    for (std::string& question : questions) {
        if (!s.executeStep()) break;
        question = text(s, frage);
    }
}

appdata::Criteria readRatings(Query& query, int id) {
    appdata::Criteria criteria;
    const std::string table = valuesTable(id);
    SQLite::Statement& s = query.statement("SELECT * FROM " + table);
    const int weight = columnIndex(s, "gewichtung", table);
    const int rating = columnIndex(s, "bewertung", table);
    // Read in place: a list of 499 apps has 90,000 of them.
    const auto percent = [&s](int column) {
        const SQLite::Column value = s.getColumn(column);
        const char* text = value.getText(nullptr);
        return text ? storedPercent(std::string_view(text, static_cast<std::size_t>(value.getBytes()))) : 0;
    };
    for (appdata::Criterion& criterion : criteria) {
        if (!s.executeStep()) break;
        criterion.weight = percent(weight);
        criterion.rating = percent(rating);
    }
    return criteria;
}

std::set<int> takenIds(Query& query, const std::vector<AppCells>& apps) {
    std::set<int> ids;
    for (const AppCells& row : apps) {
        int id = 0;
        if (appId(row[col::kId], id)) ids.insert(id);
    }
    // Table names ignore letter case, as SQL does.
    SQLite::Statement& tables = query.statement(
        "SELECT substr(lower(name), -3) FROM sqlite_master WHERE type = 'table' AND "
        "(lower(name) GLOB 'werte[0-9][0-9][0-9]' OR lower(name) GLOB 'fragen[0-9][0-9][0-9]')");
    while (tables.executeStep()) ids.insert(std::stoi(tables.getColumn(0).getString()));
    return ids;
}

void dropAppTables(Query& query, int id) {
    query.exec("DROP TABLE " + valuesTable(id));
    query.exec("DROP TABLE " + questionsTable(id));
}

}  // namespace storage::sqlite
