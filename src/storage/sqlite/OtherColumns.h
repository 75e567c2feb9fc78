#pragma once
// The columns of a table that the program does not know: a school's own
// additions, or those of a later version of the program. Their values are
// read with the rows they belong to and written back with them, type and
// all, so that no save, delete or import loses them.

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace storage::sqlite {

// A value as SQLite holds it.
struct Value {
    int type = 5;  // SQLITE_NULL
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  // text or blob
};

class OtherColumns {
public:
    // The columns of the statement's result that are not among the known
    // ones (compared as SQL compares names, without regard to letter case).
    OtherColumns() = default;
    OtherColumns(SQLite::Statement& result, const std::vector<std::string_view>& known);

    bool empty() const { return names_.empty(); }
    // Appends the values of the result's current row.
    void readRow(SQLite::Statement& result);
    std::size_t rowCount() const { return rows_.size(); }

    // ", \"name\"..." and ", ?..." to follow the known columns of an INSERT.
    std::string namesSql() const;
    std::string placesSql() const;
    // Binds the values of row r, as read, from parameter `first` on; NULL
    // for every column when there is no such row (an app that is new, a row
    // beyond those read).
    void bind(SQLite::Statement& insert, int first, std::size_t r) const;

private:
    std::vector<std::string> names_;
    std::vector<int> index_;
    std::vector<std::vector<Value>> rows_;
};

}  // namespace storage::sqlite
