/*
 * Finds the columns of a SELECT result that are not among the known names, keeps each row's values
 * for them, and lets an INSERT carry them back. The constructor fixes names_ and index_ from the
 * result, and readRow is called once per stepped row. namesSql and placesSql extend the INSERT
 * text, and bind fills its parameters, all in the same column order.
 */
#include "storage/sqlite/OtherColumns.h"

#include <sqlite3.h>

namespace storage::sqlite {

OtherColumns::OtherColumns(SQLite::Statement& result, const std::vector<std::string_view>& known) {
    for (int i = 0; i < result.getColumnCount(); ++i) {
        const char* name = result.getColumnName(i);
        bool isKnown = false;
        // sqlite3_stricmp ignores ASCII letter case, so a known "Name" also covers a column
        // "name".
        for (std::string_view k : known) isKnown = isKnown || sqlite3_stricmp(std::string(k).c_str(), name) == 0;
        if (isKnown) continue;
        names_.push_back(name);
        index_.push_back(i);
    }
}

void OtherColumns::readRow(SQLite::Statement& result) {
    std::vector<Value>& row = rows_.emplace_back();
    row.reserve(index_.size());
    for (int i : index_) {
        const SQLite::Column column = result.getColumn(i);
        Value& value = row.emplace_back();
        value.type = column.getType();
        switch (value.type) {
            case SQLITE_INTEGER: value.integer = column.getInt64(); break;
            case SQLITE_FLOAT: value.real = column.getDouble(); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB:
                // Text is taken through getBlob with its byte count, so embedded NUL bytes and the
                // exact length survive; NULL keeps the Value's defaults.
                value.bytes.assign(static_cast<const char*>(column.getBlob()), static_cast<std::size_t>(column.getBytes()));
                break;
            default: break;
        }
    }
}

std::string OtherColumns::namesSql() const {
    std::string sql;
    for (const std::string& name : names_) {
        // A name as an SQL identifier: in double quotes, a quote inside doubled.
        std::string quoted = "\"";
        // A column named a"b becomes "a""b".
        for (char ch : name) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        sql += ", " + quoted + "\"";
    }
    return sql;
}

std::string OtherColumns::placesSql() const {
    std::string sql;
    for (std::size_t i = 0; i < names_.size(); ++i) sql += ", ?";
    return sql;
}

void OtherColumns::bind(SQLite::Statement& insert, int first, std::size_t r) const {
    for (std::size_t c = 0; c < names_.size(); ++c) {
        const int at = first + static_cast<int>(c);
        if (r >= rows_.size()) {
            insert.bind(at);
            continue;
        }
        const Value& value = rows_[r][c];
        switch (value.type) {
            case SQLITE_INTEGER: insert.bind(at, static_cast<std::int64_t>(value.integer)); break;
            case SQLITE_FLOAT: insert.bind(at, value.real); break;
            // bindNoCopy leaves the statement pointing at this object's strings, so the
            // OtherColumns must outlive the INSERT's execution.
            case SQLITE_TEXT: insert.bindNoCopy(at, value.bytes); break;
            case SQLITE_BLOB: insert.bindNoCopy(at, value.bytes.data(), static_cast<int>(value.bytes.size())); break;
            default: insert.bind(at); break;
        }
    }
}

}  // namespace storage::sqlite
