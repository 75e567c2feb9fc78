/*
 * Builds and runs the SQL for the local file: table apps with the columns listed in kAppColumns,
 * each app's values and questions tables, and table verlauf, which holds stamps, versions and
 * deleted apps. Reads use SELECT * and look up columns by name, so extra columns and any column
 * order can be read. Writes delete a table's rows and insert them again. Columns the program does
 * not know are carried along through OtherColumns, which must be read from the table before its
 * DELETE. Values are bound to placeholders; only table names built from an app id are written into
 * the SQL text.
 */
#include "storage/sqlite/Statements.h"

#include <sqlite3.h>

#include <stdexcept>

#include "ui/Failure.h"
#include "ui/Text.h"

namespace storage::sqlite {
namespace {

// Names follow kAppColumns order, then other's names. Placeholder i+1 therefore belongs to
// kAppColumns[i], and the unknown columns start at kAppColumns.size()+1, which rewriteApps relies
// on. For known columns A and B the known part reads "INSERT INTO apps (A, B" and ") VALUES (?,
// ?", with other's text added after each.
std::string insertAppSql(const OtherColumns& other) {
    std::string names;
    std::string places;
    for (const AppColumn& column : kAppColumns) {
        names += (names.empty() ? "" : ", ") + std::string(column.name);
        places += places.empty() ? "?" : ", ?";
    }
    return "INSERT INTO apps (" + names + other.namesSql() + ") VALUES (" + places + other.placesSql() + ")";
}

// Built once, on the first call, from kAppColumns in its order; readApps hands it to OtherColumns
// as the names to leave out.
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

// A NULL cell reads as empty text, so NULL and empty cannot be told apart. Writing back binds
// empty text, so a NULL read here is stored as '' afterwards.
std::string text(SQLite::Statement& s, int index) {
    const SQLite::Column column = s.getColumn(index);
    return column.isNull() ? std::string() : column.getString();
}

// The index of a column of the result by its name, as SQL does without
// regard to letter case; a missing column is named in the error.
int columnIndex(SQLite::Statement& s, std::string_view name, const std::string& table) {
    // Linear search over the result's columns; the first match wins when two names differ only in
    // letter case. sqlite3_stricmp folds ASCII letters only.
    for (int i = 0; i < s.getColumnCount(); ++i)
        if (sqlite3_stricmp(std::string(name).c_str(), s.getColumnName(i)) == 0) return i;
    throw ui::FailureError({ui::Failure::Kind::MissingColumn, table, std::string(name)});
}

}  // namespace

// The separator goes before every column except the id. With kAppColumns A (the id), then B and C,
// the result is "CREATE TABLE apps (A INTEGER, B TEXT, C TEXT)".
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
    // index[i] is the result position of kAppColumns[i]. It is looked up once, before stepping, so
    // a file with other column orders or extra columns is read correctly, and a missing known
    // column throws before any row is read.
    std::array<int, kAppColumns.size()> index{};
    for (std::size_t i = 0; i < kAppColumns.size(); ++i) index[i] = columnIndex(s, kAppColumns[i].name, "apps");
    // other is built from this same statement, so its rows pair one to one with the returned rows.
    // That position is what rewriteApps' source indices refer to.
    if (other) *other = OtherColumns(s, knownAppColumns());
    std::vector<AppCells> rows;
    while (s.executeStep()) {
        AppCells& cells = rows.emplace_back();
        // Cells are placed by gridColumn rather than by i, so grid order may differ from
        // kAppColumns order. Grid columns without an entry in kAppColumns stay empty.
        for (std::size_t i = 0; i < kAppColumns.size(); ++i) cells[kAppColumns[i].gridColumn] = text(s, index[i]);
        if (other && !other->empty()) other->readRow(s);
    }
    return rows;
}

void rewriteApps(Query& query, const std::vector<AppCells>& rows, const std::vector<std::size_t>& source,
                 const OtherColumns& other) {
    // The table is emptied and rebuilt in full from rows.
    query.exec("DELETE FROM apps");
    // Built once and reused for every row.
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
            // An id cell such as "17" is bound as the integer 17. An id that tryStrToInt rejects
            // is bound as text and keeps its exact bytes. The other columns are bound as text even
            // when they look numeric.
            if (kAppColumns[i].gridColumn == col::kId && ui::tryStrToInt(cell, id))
                s.bind(static_cast<int>(i + 1), id);
            else
                bindText(s, static_cast<int>(i + 1), cell);
        }
        s.exec();
    }
}

void createAppTables(Query& query, int id) {
    // Values table first, then questions; the table name is written into the SQL inside
    // backquotes.
    query.exec("CREATE TABLE `" + valuesTable(id) + "` (`gewichtung` TEXT,`bewertung` TEXT)");
    query.exec("CREATE TABLE `" + questionsTable(id) + "` (`frage` TEXT)");
}

void writeAppTables(Query& query, int id, const Questions& questions, const Values& values) {
    // Row by row, the other columns of each table keep what they held.
    const std::string questionsName = questionsTable(id);
    // The unknown columns and their rows must be read before the DELETE below, which removes them.
    // Only frage counts as known here.
    const OtherColumns otherQuestions = otherColumnsOf(query, questionsName, {"frage"});
    query.exec("DELETE FROM " + questionsName);
    const std::string insertQuestion = "INSERT INTO " + questionsName + " (frage" + otherQuestions.namesSql() +
                                       ") VALUES (?" + otherQuestions.placesSql() + ")";
    for (std::size_t r = 0; r < questions.size(); ++r) {
        SQLite::Statement& s = query.statement(insertQuestion);
        bindText(s, 1, questions[r]);
        // Binds from placeholder 2, right after frage. Question r takes the unknown-column values
        // of old row r, matched by position.
        if (!otherQuestions.empty()) otherQuestions.bind(s, 2, r);
        s.exec();
    }
    const std::string valuesName = valuesTable(id);
    // Same order for the values table: read the unknown columns, delete, then insert with
    // gewichtung and bewertung bound first.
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
    // Every slot is cleared first, so slots past the table's last row end up empty. Rows beyond
    // questions.size() are not read. The MissingColumn error below can throw after this clearing.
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
    // Criteria is filled in order until the table runs out; extra rows are ignored.
    for (appdata::Criterion& criterion : criteria) {
        if (!s.executeStep()) break;
        criterion.weight = percent(weight);
        criterion.rating = percent(rating);
    }
    return criteria;
}

// Unions two sources: ids that appId accepts from the apps rows, and the last three characters of
// every table named werte or fragen plus exactly three digits, in any letter case. A table
// Fragen042 adds 42 through std::stoi, even when no apps row has that id; werte1234 does not
// match.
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

// --- versions --------------------------------------------------------------

namespace {

// The columns a version is read with, in this order.
constexpr const char* kVersionColumns = "nr, gespeichert, von, ersetzt, ersetzt_von, name, wert";

// Positions follow kVersionColumns: gespeichert and von form the saved stamp, ersetzt and
// ersetzt_von the replaced one. readKept reads inhalt at position 7, right after these seven.
Version versionOf(SQLite::Statement& s) {
    Version version;
    version.key = s.getColumn(0).getInt64();
    version.saved = {text(s, 1), text(s, 2)};
    version.replaced = {text(s, 3), text(s, 4)};
    version.name = text(s, 5);
    version.value = text(s, 6);
    return version;
}

std::vector<Version> versionsOf(SQLite::Statement& s) {
    std::vector<Version> versions;
    while (s.executeStep()) versions.push_back(versionOf(s));
    return versions;
}

// Inserts one verlauf row of the given art. Without an id, the app parameter is not bound, which
// is how a deleted app gets app NULL. geloescht and pruefsumme are not set. Returns the new nr,
// which lastInsertedRow gives because nr is the INTEGER PRIMARY KEY.
std::int64_t keep(Query& query, const std::optional<int>& id, const char* art, const Kept& kept) {
    SQLite::Statement& s = query.statement(
        "INSERT INTO verlauf (app, art, gespeichert, von, ersetzt, ersetzt_von, name, wert, inhalt) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (id) s.bind(1, *id);
    s.bind(2, art);
    bindText(s, 3, kept.saved.when);
    bindText(s, 4, kept.saved.who);
    bindText(s, 5, kept.replaced.when);
    bindText(s, 6, kept.replaced.who);
    bindText(s, 7, kept.name);
    bindText(s, 8, kept.value);
    bindText(s, 9, kept.object);
    s.exec();
    return query.lastInsertedRow();
}

}  // namespace

bool hasHistory(Query& query) { return query.hasTable("verlauf"); }

void createHistory(Query& query) {
    // Returns early when verlauf exists, so the index is created only together with the table.
    if (hasHistory(query)) return;
    // The app object last: the other columns are read without it.
    query.exec(
        "CREATE TABLE verlauf (nr INTEGER PRIMARY KEY AUTOINCREMENT, app INTEGER, geloescht INTEGER, art TEXT NOT "
        "NULL, gespeichert TEXT, von TEXT, ersetzt TEXT, ersetzt_von TEXT, name TEXT, wert TEXT, pruefsumme TEXT, "
        "inhalt TEXT)");
    // Every statement finds its rows by the app's id, or among the rows of
    // the deleted apps (app NULL), which 90 days keep few: one index serves.
    // It holds when each was replaced, so that a save looks only at the
    // versions old enough to go, however many the last 30 days keep.
    query.exec("CREATE INDEX verlauf_app ON verlauf (app, art, ersetzt)");
}

// Values are kept as the stored text, unlike readRatings, which turns them into percentages.
// Values past the table's last row keep their defaults.
StoredState readState(Query& query, int id, const AppCells& row) {
    StoredState state;
    state.row = row;
    readQuestions(query, id, state.questions);
    const std::string table = valuesTable(id);
    SQLite::Statement& s = query.statement("SELECT * FROM " + table);
    const int weight = columnIndex(s, "gewichtung", table);
    const int rating = columnIndex(s, "bewertung", table);
    for (StoredValue& value : state.values) {
        if (!s.executeStep()) break;
        value = {text(s, weight), text(s, rating)};
    }
    return state;
}

// The stand row with the highest nr is taken when there are several; no row gives nullopt.
std::optional<Recorded> readStand(Query& query, int id) {
    SQLite::Statement& s = query.statement(
        "SELECT gespeichert, von, pruefsumme FROM verlauf WHERE app = ? AND art = 'stand' ORDER BY nr DESC LIMIT 1");
    s.bind(1, id);
    if (!s.executeStep()) return std::nullopt;
    return Recorded{{text(s, 0), text(s, 1)}, text(s, 2)};
}

void writeStand(Query& query, int id, const Stamp& stamp, const std::string& fingerprint) {
    // In its place where the app has one already.
    SQLite::Statement& update =
        query.statement("UPDATE verlauf SET gespeichert = ?, von = ?, pruefsumme = ? WHERE app = ? AND art = 'stand'");
    bindText(update, 1, stamp.when);
    bindText(update, 2, stamp.who);
    bindText(update, 3, fingerprint);
    update.bind(4, id);
    // exec returns the number of rows changed. The INSERT runs only when no stand row existed,
    // which keeps one stand row per app.
    if (update.exec() > 0) return;
    SQLite::Statement& s =
        query.statement("INSERT INTO verlauf (app, art, gespeichert, von, pruefsumme) VALUES (?, 'stand', ?, ?, ?)");
    s.bind(1, id);
    bindText(s, 2, stamp.when);
    bindText(s, 3, stamp.who);
    bindText(s, 4, fingerprint);
    s.exec();
}

std::int64_t keepVersion(Query& query, int id, const Kept& kept) { return keep(query, id, "version", kept); }

std::int64_t keepDeleted(Query& query, const Kept& kept) { return keep(query, std::nullopt, "geloescht", kept); }

// Rows of deleted apps keep app NULL, which never equals the id, so they are untouched.
void forgetId(Query& query, int id) {
    SQLite::Statement& s = query.statement("DELETE FROM verlauf WHERE app = ?");
    s.bind(1, id);
    s.exec();
}

// The stand row is deleted first; otherwise the UPDATE would move it to app NULL too. The versions
// then carry geloescht = deleted, the nr that keepDeleted returned, so keepDeleted must run before
// this.
void detachVersions(Query& query, int id, std::int64_t deleted) {
    SQLite::Statement& stand = query.statement("DELETE FROM verlauf WHERE app = ? AND art = 'stand'");
    stand.bind(1, id);
    stand.exec();
    SQLite::Statement& s = query.statement("UPDATE verlauf SET app = NULL, geloescht = ? WHERE app = ?");
    s.bind(1, deleted);
    s.bind(2, id);
    s.exec();
}

// Undoes detachVersions. The geloescht row itself has app NULL but geloescht NULL, so the UPDATE
// leaves it alone, and the second statement removes it by its nr.
void attachVersions(Query& query, std::int64_t deleted, int id) {
    SQLite::Statement& s =
        query.statement("UPDATE verlauf SET app = ?, geloescht = NULL WHERE app IS NULL AND geloescht = ?");
    s.bind(1, id);
    s.bind(2, deleted);
    s.exec();
    SQLite::Statement& row = query.statement("DELETE FROM verlauf WHERE nr = ? AND art = 'geloescht'");
    row.bind(1, deleted);
    row.exec();
}

// ?1 and ?3 are reused by number. A version goes only when its ersetzt sorts before `before`,
// compared as text, and it is not among the newest kVersionsKept by nr. With 10 kept and 15
// versions, at most the 5 oldest go, and only those replaced before `before`.
void pruneVersions(Query& query, int id, const std::string& before) {
    SQLite::Statement& s = query.statement(
        "DELETE FROM verlauf WHERE app = ?1 AND art = 'version' AND ersetzt < ?2 AND nr NOT IN "
        "(SELECT nr FROM verlauf WHERE app = ?1 AND art = 'version' ORDER BY nr DESC LIMIT ?3)");
    s.bind(1, id);
    bindText(s, 2, before);
    s.bind(3, kVersionsKept);
    s.exec();
}

void pruneDeleted(Query& query, const std::string& before) {
    // The versions go first because their subquery finds the geloescht rows that the second DELETE
    // removes. Run the other way round, those versions would remain with app NULL.
    SQLite::Statement& versions = query.statement(
        "DELETE FROM verlauf WHERE app IS NULL AND geloescht IN "
        "(SELECT nr FROM verlauf WHERE app IS NULL AND art = 'geloescht' AND ersetzt < ?)");
    bindText(versions, 1, before);
    versions.exec();
    SQLite::Statement& s =
        query.statement("DELETE FROM verlauf WHERE app IS NULL AND art = 'geloescht' AND ersetzt < ?");
    bindText(s, 1, before);
    s.exec();
}

std::vector<Version> readHistory(Query& query, int id) {
    SQLite::Statement& s = query.statement(std::string("SELECT ") + kVersionColumns +
                                           " FROM verlauf WHERE app = ? AND art = 'version' ORDER BY nr DESC");
    s.bind(1, id);
    return versionsOf(s);
}

std::vector<Version> readDeleted(Query& query) {
    SQLite::Statement& s = query.statement(std::string("SELECT ") + kVersionColumns +
                                           " FROM verlauf WHERE app IS NULL AND art = 'geloescht' ORDER BY nr DESC");
    return versionsOf(s);
}

// inhalt follows the seven version columns and is read at position 7. Without deletedOnly, a stand
// row with this nr still yields nothing.
std::optional<KeptRow> readKept(Query& query, std::int64_t key, bool deletedOnly) {
    SQLite::Statement& s = query.statement(
        std::string("SELECT ") + kVersionColumns + ", inhalt FROM verlauf WHERE nr = ? AND " +
        (deletedOnly ? "art = 'geloescht'" : "art IN ('version', 'geloescht')"));
    s.bind(1, key);
    if (!s.executeStep()) return std::nullopt;
    return KeptRow{versionOf(s), text(s, 7)};
}

}  // namespace storage::sqlite
