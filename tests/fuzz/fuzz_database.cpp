// Fuzzes the program on databases it did not write itself: the input fills
// table apps and the apps' own tables with arbitrary cells, then the real
// program starts headless, opens every listed app and saves or deletes some.
// Errors may only reach the user through the error report; after every save
// or delete the list must show what the database holds, and a save or delete
// that does not go through must leave both exactly as they were.
//
// The input is read line by line; the first character says what a line does:
//   L<text>          content of lang.txt
//   S<digit>         layout of table apps (see createApps); S5: no file
//   A<f>|<f>|...     a row of apps: id, name, inhalt1, ..., klbis (, extra)
//   W/Y/Z<suffix>    a values table "werte<suffix>": (gewichtung, bewertung),
//                    (bewertung, extra, GEWICHTUNG), (gewichtung) only
//   F/Q/G<suffix>    a questions table "fragen<suffix>": (frage),
//                    (frage, extra), (x) only
//   w<f>|<f>|...     a row of the table made last
//   r<n>             the row before n more times
// After the start, and after every app has been opened once, in order:
//   o<n>             open list row n + 1 (wrapping around), go back
//   s<n>             open and save, answering Yes
//   c<n>             open and save, answering No
//   d<n>             open and delete, answering Yes
//   e<n>|<name>      open, type a new name, save
//   n<name>|<text>   a new app with name and content, saved
// A field is text with \xHH escapes; "~" is NULL, "#n" an integer, "%x" a
// real number, "$b" a blob. FUZZ_TRACE=1 prints what the program did.

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "storage/AppRecord.h"
#include "ui/Text.h"
#include "ui/UserActions.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz_database: %s\n", what.c_str());
    std::abort();
}

// --- the input -----------------------------------------------------------------

struct Null {};
struct Blob {
    std::string bytes;
};
using Value = std::variant<Null, std::int64_t, double, std::string, Blob>;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x' && hexDigit(s[i + 2]) >= 0 &&
            hexDigit(s[i + 3]) >= 0) {
            out.push_back(static_cast<char>(hexDigit(s[i + 2]) * 16 + hexDigit(s[i + 3])));
            i += 3;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// Digits with an optional minus, saturating at the ends of int64.
std::int64_t integer(std::string_view s) {
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    std::uint64_t magnitude = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        magnitude = magnitude > (UINT64_MAX - 9) / 10 ? UINT64_MAX : magnitude * 10 + (c - '0');
    }
    if (negative) return magnitude > std::uint64_t(INT64_MAX) ? INT64_MIN : -std::int64_t(magnitude);
    return magnitude > std::uint64_t(INT64_MAX) ? INT64_MAX : std::int64_t(magnitude);
}

Value value(std::string_view field) {
    if (field == "~") return Null{};
    if (!field.empty() && field[0] == '#') return integer(field.substr(1));
    if (!field.empty() && field[0] == '%') return std::strtod(std::string(field.substr(1)).c_str(), nullptr);
    if (!field.empty() && field[0] == '$') return Blob{unescape(field.substr(1))};
    return unescape(field);
}

std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = s.find(sep, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The number after an operation letter; 0 when there is none.
std::size_t number(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        n = std::min<std::size_t>(n * 10 + (c - '0'), 1000000);
    }
    return n;
}

// --- building the database ------------------------------------------------

// The columns of table apps in the order of an A line.
const char* const kColumns[] = {"id",     "name",   "inhalt1", "inhalt2", "bewertung", "linkand", "linkios",
                                "linkonl", "linkwin", "linklin", "pfand",   "pfios",     "pfonl",   "pfwin",
                                "pflin",  "uni",    "kiga",    "schule",  "klab",      "klbis"};
constexpr int kColumnCount = 20;

std::string identifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out.push_back(c);
        if (c == '"') out.push_back('"');
    }
    return out + "\"";
}

struct Table {
    std::string name;
    std::vector<std::string> columns;
};

// Table apps in one of several layouts a database changed by other means
// may have. Returns the table rows go into and its columns, in A-line order.
std::optional<Table> createApps(SQLite::Database& db, int layout) {
    Table table{"apps", {}};
    std::string sql;
    const auto columnList = [&](auto&& decorate) {
        std::string list;
        for (int i = 0; i < kColumnCount; ++i) {
            const std::string name = decorate(i);
            if (name.empty()) continue;
            if (!list.empty()) list += ", ";
            list += name;
        }
        return list;
    };
    for (int i = 0; i < kColumnCount; ++i) table.columns.push_back(kColumns[i]);
    switch (layout) {
        case 1:  // every column text, ids too
            sql = "CREATE TABLE apps (" + columnList([](int i) { return std::string(kColumns[i]) + " TEXT"; }) + ")";
            break;
        case 2:  // no declared types
            sql = "CREATE TABLE apps (" + columnList([](int i) { return std::string(kColumns[i]); }) + ")";
            break;
        case 3:  // a column missing
            table.columns.pop_back();
            sql = "CREATE TABLE apps (" +
                  columnList([](int i) { return i == kColumnCount - 1 ? std::string() : std::string(kColumns[i]); }) +
                  ")";
            break;
        case 4: {  // capitals and one more column at the end
            for (std::string& c : table.columns)
                std::transform(c.begin(), c.end(), c.begin(), [](char ch) { return static_cast<char>(std::toupper(ch)); });
            table.columns.push_back("notiz");
            std::string list;
            for (const std::string& c : table.columns) list += (list.empty() ? "" : ", ") + c;
            sql = "CREATE TABLE APPS (" + list + ")";
            break;
        }
        case 5:  // no database file at all: the program makes it
            return std::nullopt;
        case 6: {  // the columns the other way round
            std::string list;
            for (int i = kColumnCount - 1; i >= 0; --i) list += (list.empty() ? "" : ", ") + std::string(kColumns[i]);
            sql = "CREATE TABLE apps (" + list + ")";
            break;
        }
        case 7:  // the id is the row id: unique, and integers only
            sql = "CREATE TABLE apps (" +
                  columnList([](int i) { return std::string(kColumns[i]) + (i == 0 ? " INTEGER PRIMARY KEY" : " TEXT"); }) +
                  ")";
            break;
        case 8:  // names of at most eleven characters
            sql = "CREATE TABLE apps (" + columnList([](int i) {
                      return std::string(kColumns[i]) + (i == 1 ? " TEXT CHECK (length(name) < 12)" : "");
                  }) + ")";
            break;
        case 9:  // a view, which reads but cannot be written
            table.name = "appdaten";
            sql = "CREATE TABLE appdaten (" + columnList([](int i) { return std::string(kColumns[i]); }) +
                  "); CREATE VIEW apps AS SELECT * FROM appdaten";
            break;
        default:
            sql = "CREATE TABLE apps (" +
                  columnList([](int i) { return std::string(kColumns[i]) + (i == 0 ? " INTEGER" : " TEXT"); }) + ")";
    }
    db.exec(sql);
    return table;
}

void bindValue(SQLite::Statement& s, int index, const Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v))
        s.bind(index, *i);
    else if (const auto* d = std::get_if<double>(&v))
        s.bind(index, *d);
    else if (const auto* t = std::get_if<std::string>(&v))
        s.bind(index, *t);
    else if (const auto* b = std::get_if<Blob>(&v))
        s.bind(index, b->bytes.data(), static_cast<int>(b->bytes.size()));
    else
        s.bind(index);
}

void insertRow(SQLite::Database& db, const Table& table, const std::vector<Value>& row) {
    std::string names;
    std::string places;
    for (const std::string& c : table.columns) {
        names += (names.empty() ? "" : ", ") + identifier(c);
        places += places.empty() ? "?" : ", ?";
    }
    SQLite::Statement s(db, "INSERT INTO " + identifier(table.name) + " (" + names + ") VALUES (" + places + ")");
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        bindValue(s, static_cast<int>(i + 1), i < row.size() ? row[i] : Value{Null{}});
    s.exec();
}

std::vector<Value> values(std::string_view fields) {
    std::vector<Value> row;
    for (std::string_view f : split(fields, '|')) row.push_back(value(f));
    return row;
}

// What the program is to do once it runs.
struct Operation {
    char kind;
    std::string_view rest;
};

struct Input {
    bool noFile = false;  // the program starts without a database file
    std::optional<std::string> lang;
    std::vector<Operation> operations;
};

// Builds the database from the input and collects the rest. A line the
// database refuses (a name SQL cannot take, a constraint) is passed over.
Input build(const std::string& path, std::string_view data) {
    Input input;
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA synchronous = OFF");
    const std::vector<std::string_view> lines = split(data, '\n');
    int layout = 0;
    for (std::string_view line : lines)
        if (line.size() >= 2 && line[0] == 'S') layout = line[1] - '0';
    std::optional<Table> apps;
    try {
        apps = createApps(db, layout);
    } catch (const SQLite::Exception&) {
    }
    std::optional<Table> last;
    std::vector<Value> lastRow;
    for (std::string_view line : lines) {
        if (line.empty()) continue;
        const char kind = line[0];
        const std::string_view rest = line.substr(1);
        try {
            switch (kind) {
                case 'L':
                    input.lang = unescape(rest);
                    break;
                case 'A':
                    if (apps) insertRow(db, *apps, values(rest));
                    break;
                case 'W':
                case 'Y':
                case 'Z':
                case 'F':
                case 'Q':
                case 'G': {
                    Table t;
                    t.name = std::string(kind == 'W' || kind == 'Y' || kind == 'Z' ? "werte" : "fragen") + unescape(rest);
                    switch (kind) {
                        case 'W': t.columns = {"gewichtung", "bewertung"}; break;
                        case 'Y': t.columns = {"bewertung", "extra", "GEWICHTUNG"}; break;
                        case 'Z': t.columns = {"gewichtung"}; break;
                        case 'F': t.columns = {"frage"}; break;
                        case 'Q': t.columns = {"frage", "extra"}; break;
                        default: t.columns = {"x"};
                    }
                    std::string list;
                    for (const std::string& c : t.columns) list += (list.empty() ? "" : ", ") + identifier(c) + " TEXT";
                    last.reset();
                    db.exec("CREATE TABLE " + identifier(t.name) + " (" + list + ")");
                    last = t;
                    break;
                }
                case 'w':
                    lastRow = values(rest);
                    if (last) insertRow(db, *last, lastRow);
                    break;
                case 'r':
                    for (std::size_t n = std::min<std::size_t>(number(rest), 200); last && n > 0; --n)
                        insertRow(db, *last, lastRow);
                    break;
                case 'o':
                case 's':
                case 'c':
                case 'd':
                case 'e':
                case 'n':
                    input.operations.push_back({kind, rest});
                    break;
                default:
                    break;
            }
        } catch (const SQLite::Exception&) {
        }
    }
    input.noFile = layout == 5;
    return input;
}

// --- reading the database independently ---------------------------------------

class Reader {
public:
    explicit Reader(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            fail(std::string("cannot open the database: ") + sqlite3_errmsg(db_));
    }
    ~Reader() { sqlite3_close(db_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Every row as its cells in text form, NULL as the empty text; nullopt
    // when the statement fails.
    std::optional<std::vector<std::vector<std::string>>> rows(const std::string& sql, bool typed = false) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            return std::nullopt;
        }
        std::vector<std::vector<std::string>> result;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const int type = sqlite3_column_type(s, i);
                const unsigned char* text = sqlite3_column_text(s, i);
                std::string cell = text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(s, i))
                                        : std::string();
                row.push_back(typed ? std::to_string(type) + ":" + cell : cell);
            }
            result.push_back(std::move(row));
        }
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) return std::nullopt;
        return result;
    }

    std::string integrity() {
        const auto r = rows("PRAGMA integrity_check");
        return r && r->size() == 1 && r->front().size() == 1 ? r->front().front() : "no answer";
    }

    // The whole database: every object's definition and every table's rows.
    std::string dump() {
        std::string out;
        const auto objects = rows("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
        if (!objects) fail("cannot read the schema");
        for (const auto& object : *objects) {
            out += object[0] + " " + object[1] + " " + object[2] + "\n";
            if (object[0] != "table") continue;
            const auto content = rows("SELECT * FROM " + identifier(object[1]) + " ORDER BY rowid", true);
            if (!content) fail("cannot read table " + object[1]);
            for (const auto& row : *content) {
                for (const std::string& cell : row) out += std::to_string(cell.size()) + "=" + cell + ";";
                out += "\n";
            }
        }
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// --- the program ---------------------------------------------------------------

// Answers every question: Yes/No questions as the current step wants, any
// other dialog with its first button.
class Platform : public scenario::Recorder {
public:
    using Recorder::Recorder;
    int yesNoAnswer = ui::modal::kYes;

    void messageDialog(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                       ui::DialogButton defaultButton, std::function<void(int)> done) override {
        const bool yesNo = std::find(buttons.begin(), buttons.end(), ui::DialogButton::Yes) != buttons.end();
        queueAnswer(yesNo || buttons.empty() ? yesNoAnswer : ui::resultOf(buttons.front()));
        Recorder::messageDialog(text, type, buttons, defaultButton, std::move(done));
    }
};

using Cells = std::vector<std::vector<std::string>>;

// FUZZ_TRACE=1 prints every step and what the program reported, to follow
// a reproducer.
bool tracing() {
    static const bool on = std::getenv("FUZZ_TRACE") != nullptr;
    return on;
}

std::string describe(const Cells& rows) {
    std::string out = "[";
    for (const auto& row : rows) out += (out.size() > 1 ? ", " : "") + row[0] + "|" + row[1];
    return out + "]";
}

// An id in its number form when it is one, else marked as text.
std::string idKey(const std::string& cell) {
    std::int32_t id = 0;
    return ui::tryStrToInt(cell, id) ? std::to_string(id) : "text:" + cell;
}

class Run {
public:
    explicit Run(const fs::path& folder)
        : database_((folder / "appbewertung.db").string()), platform_(folder.string() + "/"), form_(platform_) {}

    void start() {
        form_.create();
        click(c().ButStartSTART);
        checkIntegrity("the start");
    }
    bool listShown() const { return c().PanMain.visible() && !c().PanAppDet.visible(); }
    int rows() const { return c().TGridMain.rowCount(); }

    // The list after the start holds exactly the rows of table apps, cell by
    // cell, sorted by name, its value cells coloured when they are numbers.
    void checkListAfterStart() {
        Reader reader(database_);
        std::string select;
        for (const char* column : kColumns) select += (select.empty() ? "" : ", ") + std::string(column);
        const auto stored = reader.rows("SELECT " + select + " FROM apps");
        if (!stored) fail("table apps cannot be read although the list was filled");
        Cells listed;
        const ui::Grid& grid = c().TGridMain;
        for (int row = 1; row < grid.rowCount(); ++row) {
            std::vector<std::string> cells;
            for (const storage::AppColumn& column : storage::kAppColumns) cells.push_back(grid.cell(column.gridColumn, row));
            listed.push_back(std::move(cells));
        }
        Cells expected = *stored;
        std::sort(expected.begin(), expected.end());
        std::sort(listed.begin(), listed.end());
        if (listed != expected) fail("the list does not show table apps as it is stored");
        for (int row = 2; row < grid.rowCount(); ++row)
            if (ui::compareUtf16(grid.cell(storage::col::kName, row - 1), grid.cell(storage::col::kName, row)) > 0)
                fail("the list is not sorted by name");
        for (int row = 1; row < grid.rowCount(); ++row) {
            std::int32_t v = 0;
            const ui::CellLayout layout = c().TGridMain.cellLayout(storage::col::kValue, row);
            if (layout.hasFill != ui::tryStrToInt(grid.cell(storage::col::kValue, row), v))
                fail("the value cell is coloured unlike its text");
        }
    }

    // Opens the app of a list row; true when the editor shows it.
    bool open(int row) {
        const std::string before = Reader(database_).dump();
        const std::size_t errors = platform_.errors.size();
        ui::user::selectCell(c().TGridMain, 0, row);
        ui::user::doubleClick(c().TGridMain);
        step("open row " + std::to_string(row) + " (id " + c().TGridMain.cell(storage::col::kId, row) + ")");
        if (Reader(database_).dump() != before) fail("opening an app changed the database");
        if (!c().PanAppDet.visible()) return false;
        if (platform_.errors.size() != errors) fail("the editor opened although opening reported an error");
        if (c().LabADT1ID.text() != c().TGridMain.cell(storage::col::kId, row) ||
            c().EditADT101.text() != c().TGridMain.cell(storage::col::kName, row))
            fail("the editor shows another app than the row opened");
        return true;
    }

    void back() {
        if (!c().PanAppDet.visible()) return;
        platform_.yesNoAnswer = ui::modal::kYes;
        click(c().ButADZurueck);
        if (!listShown()) fail("going back did not return to the list");
    }

    void newApp(const std::string& name, const std::string& content) {
        click(c().ButMainNEU);
        if (!c().PanAppDet.visible()) return;
        ui::user::type(c().EditADT101, name);
        ui::user::type(c().EditADT102, content);
        save(ui::modal::kYes);
    }

    void rename(const std::string& name) {
        ui::user::type(c().EditADT101, name);
        save(ui::modal::kYes);
    }

    void save(int answer) {
        const Snapshot before = snapshot();
        const int id = std::abs(ui::strToInt(c().LabADT1ID.text()));
        platform_.yesNoAnswer = answer;
        click(c().ButADspeichern);
        checkIntegrity("a save");
        if (!listShown()) return checkUnchanged(before, "a save that did not go through");
        if (answer != ui::modal::kYes) fail("the app was saved although the user said no");
        const Cells stored = checkListMatches("a save");
        Reader reader(database_);
        const auto questions = reader.rows("SELECT count(*) FROM " + identifier(storage::questionsTable(id)));
        const auto values = reader.rows("SELECT count(*) FROM " + identifier(storage::valuesTable(id)));
        if (!questions || questions->front().front() != "18" || !values || values->front().front() != "90")
            fail("the saved app's own tables do not hold its 18 questions and 90 values");
        bool listed = false;
        for (const auto& row : stored) listed |= row[0] == std::to_string(id);
        if (!listed) fail("the saved app is not in table apps");
    }

    void remove() {
        const Snapshot before = snapshot();
        const int id = std::abs(ui::strToInt(c().LabADT1ID.text()));
        platform_.yesNoAnswer = ui::modal::kYes;
        click(c().ButADloeschen);
        checkIntegrity("a delete");
        if (!listShown()) return checkUnchanged(before, "a delete that did not go through");
        const Cells stored = checkListMatches("a delete");
        // Exactly the rows of the deleted id are gone, with its tables.
        Cells expected;
        for (const auto& row : before.stored)
            if (row[0] != std::to_string(id)) expected.push_back(row);
        std::sort(expected.begin(), expected.end());
        if (stored != expected)
            fail("a delete removed other rows than those of app " + std::to_string(id) + ": expected " +
                 describe(expected) + ", table apps holds " + describe(stored));
        Reader reader(database_);
        const auto tables = reader.rows("SELECT count(*) FROM sqlite_master WHERE name IN ('" +
                                        storage::valuesTable(id) + "', '" + storage::questionsTable(id) + "')");
        if (!tables || tables->front().front() != "0") fail("the deleted app's own tables are still there");
    }

private:
    struct Snapshot {
        Cells grid;
        std::string dump;
        Cells stored;  // (id, name) of table apps, sorted
    };

    ui::Controls& c() { return form_.c; }
    const ui::Controls& c() const { return form_.c; }

    void click(ui::Control& control) {
        ui::user::click(control);
        step("click " + control.name());
    }

    void step(const std::string& what) {
        if (!tracing()) return;
        std::fprintf(stderr, "step: %s\n", what.c_str());
        // Dialogs come up while a handler runs, its error only at its end.
        for (; asked_ < platform_.dialogs.size(); ++asked_)
            std::fprintf(stderr, "  dialog: %s\n", platform_.dialogs[asked_].text.c_str());
        for (; reported_ < platform_.errors.size(); ++reported_)
            std::fprintf(stderr, "  error: %s\n", platform_.errors[reported_].c_str());
    }

    void checkIntegrity(const char* after) {
        const std::string result = Reader(database_).integrity();
        if (result != "ok") fail(std::string("integrity_check after ") + after + ": " + result);
    }

    Cells gridCells() const {
        Cells cells;
        const ui::Grid& grid = c().TGridMain;
        for (int row = 0; row < grid.rowCount(); ++row) {
            std::vector<std::string> r;
            for (int col = 0; col < grid.columnCount(); ++col) r.push_back(grid.cell(col, row));
            cells.push_back(std::move(r));
        }
        return cells;
    }

    // (id, name) of every row of table apps, sorted; ids in number form.
    Cells storedApps() {
        const auto rows = Reader(database_).rows("SELECT id, name FROM apps");
        if (!rows) fail("table apps cannot be read");
        Cells result;
        for (const auto& row : *rows) result.push_back({idKey(row[0]), row[1]});
        std::sort(result.begin(), result.end());
        return result;
    }

    Snapshot snapshot() { return {gridCells(), Reader(database_).dump(), storedApps()}; }

    void checkUnchanged(const Snapshot& before, const char* what) {
        const Cells now = gridCells();
        if (now.size() != before.grid.size()) fail(std::string(what) + " changed the number of list rows");
        for (std::size_t row = 0; row < now.size(); ++row)
            for (std::size_t col = 0; col < now[row].size(); ++col)
                if (now[row][col] != before.grid[row][col])
                    fail(std::string(what) + " changed the list: row " + std::to_string(row) + ", column " +
                         std::to_string(col) + " was \"" + before.grid[row][col] + "\", is \"" + now[row][col] + "\"");
        if (Reader(database_).dump() != before.dump) fail(std::string(what) + " changed the database");
    }

    // After a save or delete the list holds the rows of table apps.
    Cells checkListMatches(const char* after) {
        const Cells stored = storedApps();
        Cells listed;
        const ui::Grid& grid = c().TGridMain;
        for (int row = 1; row < grid.rowCount(); ++row)
            listed.push_back({idKey(grid.cell(storage::col::kId, row)), grid.cell(storage::col::kName, row)});
        std::sort(listed.begin(), listed.end());
        if (listed != stored) fail(std::string("after ") + after + " the list differs from table apps");
        return stored;
    }

    std::size_t reported_ = 0;
    std::size_t asked_ = 0;
    std::string database_;
    Platform platform_;
    app::TForm1 form_;
};

// A list row from the number of an operation.
int rowOf(std::size_t n, int rows) { return rows > 1 ? 1 + static_cast<int>(n % static_cast<std::size_t>(rows - 1)) : 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TempFolder folder;
    const Input input = build((folder.path() / "appbewertung.db").string(), text);
    if (input.noFile) fs::remove(folder.path() / "appbewertung.db");
    if (input.lang) {
        std::ofstream lang(folder.path() / "lang.txt", std::ios::binary);
        lang << *input.lang;
    }

    Run run(folder.path());
    run.start();
    if (!run.listShown()) return 0;  // refused, with an error report
    run.checkListAfterStart();

    for (int row = 1; row < run.rows(); ++row) {
        run.open(row);
        run.back();
    }

    for (const Operation& op : input.operations) {
        const std::vector<std::string_view> fields = split(op.rest, '|');
        if (op.kind == 'n') {
            run.newApp(unescape(fields[0]), fields.size() > 1 ? unescape(fields[1]) : std::string());
        } else {
            const int row = rowOf(number(fields[0]), run.rows());
            if (row == 0 || !run.open(row)) continue;
            switch (op.kind) {
                case 's': run.save(ui::modal::kYes); break;
                case 'c': run.save(ui::modal::kNo); break;
                case 'd': run.remove(); break;
                case 'e': run.rename(fields.size() > 1 ? unescape(fields[1]) : std::string()); break;
                default: break;
            }
        }
        run.back();
    }
    return 0;
}
