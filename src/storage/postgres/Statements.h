#pragma once
// Every statement that a shared catalogue on a PostgreSQL server runs, in
// one place: the catalogue's code sends them, and so does the benchmark's
// floor, a plain libpq program that measures what the same statements cost
// without the program around them.
//
// The stored content is that of a teacher's own file: table apps with its
// 20 columns, and per app werteNNN (gewichtung, bewertung) and fragenNNN
// (frage). A server keeps no insertion order, so the per-app tables carry a
// column pos (1 to 90, 1 to 18) that the reading orders by. Values travel
// as bound text parameters; table names are made from the id alone.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace storage::postgres::sql {

// The channel on which every write tells the other programs that the list
// changed.
inline constexpr std::string_view kChannel = "appbewertung";
// The role whose members write as that role, so that every editor may
// change and drop the tables any editor made (packaging/postgresql/).
inline constexpr std::string_view kEditorRole = "appbewertung_editor";

// The columns of table apps, in the order of its rows.
inline constexpr std::string_view kAppColumns =
    "id, name, inhalt1, inhalt2, bewertung, linkand, linkios, linkonl, linkwin, linklin, "
    "pfand, pfios, pfonl, pfwin, pflin, uni, kiga, schule, klab, klbis";
inline constexpr int kAppColumnCount = 20;

// --- a connection ------------------------------------------------------------

// Sent once after connecting: writers wait at most 5 s for the lock, and
// the connection hears of colleagues' changes.
inline constexpr std::string_view kLockTimeout = "SET lock_timeout = '5s'";
inline constexpr std::string_view kListen = "LISTEN appbewertung";
// What the connection may do: whether table apps exists, whether the user
// is one of the editors of a catalogue set up with their role (the role
// may write apps here), whether she may write apps, and whether she may
// create table apps where it is missing; and the login role, which the
// versions name as the writer (an editor's SET ROLE does not change it).
inline constexpr std::string_view kRights =
    "SELECT to_regclass('apps') IS NOT NULL, "
    "COALESCE(pg_has_role(to_regrole('appbewertung_editor'), 'MEMBER') AND "
    "has_table_privilege(to_regrole('appbewertung_editor'), to_regclass('apps'), 'INSERT'), false), "
    "COALESCE(has_table_privilege(to_regclass('apps'), 'INSERT, UPDATE, DELETE'), false), "
    "has_schema_privilege(current_schema(), 'CREATE'), session_user";
inline constexpr std::string_view kBecomeEditor = "SET ROLE appbewertung_editor";
// Table apps for a catalogue that has none yet, as appbewertung.sql makes it.
// Several programs may start on a new catalogue at once: each makes it
// under a lock of the database's own, and only when still missing.
inline constexpr std::string_view kLockNewCatalogue = "SELECT pg_advisory_xact_lock(hashtext('appbewertung'))";
inline constexpr std::string_view kCreateApps =
    "CREATE TABLE IF NOT EXISTS apps (id integer PRIMARY KEY CHECK (id BETWEEN 1 AND 499), name text, inhalt1 text, "
    "inhalt2 text, bewertung text, linkand text, linkios text, linkonl text, linkwin text, linklin text, "
    "pfand text, pfios text, pfonl text, pfwin text, pflin text, uni text, kiga text, schule text, "
    "klab text, klbis text)";

// --- reading -----------------------------------------------------------------

inline std::string readApps() { return "SELECT " + std::string(kAppColumns) + " FROM apps ORDER BY id"; }

// An app is read in one snapshot: its row (with the row's version, which
// tells later whether a colleague saved it since), then its questions,
// then its values, in the order in which a delete drops them.
inline constexpr std::string_view kBeginRead = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
inline std::string readApp() {
    return "SELECT xmin::text, " + std::string(kAppColumns) + " FROM apps WHERE id = $1";
}
inline std::string readQuestions(const std::string& table) { return "SELECT frage FROM " + table + " ORDER BY pos"; }
inline std::string readValues(const std::string& table) {
    return "SELECT gewichtung, bewertung FROM " + table + " ORDER BY pos";
}
inline constexpr std::string_view kCommit = "COMMIT";
inline constexpr std::string_view kRollback = "ROLLBACK";

// --- writing -----------------------------------------------------------------

// Every write holds table apps against other writers from its start; plain
// reads go on meanwhile.
inline constexpr std::string_view kBegin = "BEGIN";
inline constexpr std::string_view kLockApps = "LOCK TABLE apps IN EXCLUSIVE MODE";
// The version of an app's row now (no row: deleted).
inline constexpr std::string_view kAppVersion = "SELECT xmin::text FROM apps WHERE id = $1";
// The ids in use: those of table apps, and those whose tables are left
// over without a row.
inline constexpr std::string_view kTakenIds =
    "SELECT id FROM apps UNION "
    "SELECT right(c.relname, 3)::integer FROM pg_class c "
    "WHERE c.relnamespace = to_regnamespace(current_schema()) AND c.relkind = 'r' "
    "AND c.relname ~ '^(werte|fragen)[0-9]{3}$'";

inline std::string insertApp() {
    return "INSERT INTO apps (" + std::string(kAppColumns) +
           ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20)";
}
inline constexpr std::string_view kUpdateApp =
    "UPDATE apps SET name = $2, inhalt1 = $3, inhalt2 = $4, bewertung = $5, linkand = $6, linkios = $7, "
    "linkonl = $8, linkwin = $9, linklin = $10, pfand = $11, pfios = $12, pfonl = $13, pfwin = $14, "
    "pflin = $15, uni = $16, kiga = $17, schule = $18, klab = $19, klbis = $20 WHERE id = $1";

inline std::string createValues(const std::string& table) {
    return "CREATE TABLE " + table + " (gewichtung text, bewertung text, pos smallint PRIMARY KEY)";
}
inline std::string createQuestions(const std::string& table) {
    return "CREATE TABLE " + table + " (frage text, pos smallint PRIMARY KEY)";
}
inline std::string emptyTable(const std::string& table) { return "DELETE FROM " + table; }
// All rows of a table in one statement: the texts as arrays ($1 and $2
// for the values, $1 for the questions), numbered in their order.
inline std::string insertValues(const std::string& table) {
    return "INSERT INTO " + table +
           " (gewichtung, bewertung, pos) SELECT v.g, v.b, v.n FROM unnest($1::text[], $2::text[]) "
           "WITH ORDINALITY AS v(g, b, n)";
}
inline std::string insertQuestions(const std::string& table) {
    return "INSERT INTO " + table + " (frage, pos) SELECT q.f, q.n FROM unnest($1::text[]) WITH ORDINALITY AS q(f, n)";
}

inline constexpr std::string_view kDeleteApp = "DELETE FROM apps WHERE id = $1";
inline std::string dropTable(const std::string& table) { return "DROP TABLE " + table; }

inline constexpr std::string_view kNotify = "NOTIFY appbewertung";

// --- versions: table verlauf -------------------------------------------------
// The same rows as in a teacher's own file, by their art:
//   'stand'     the stamp of an app's stored state, with its fingerprint;
//               one per app (app = its id)
//   'version'   an earlier state of the app with the id app, kept by the
//               save that replaced it (ersetzt, ersetzt_von)
//   'geloescht' a deleted app (app NULL), kept by its delete; the versions
//               it had stay with it, app NULL and geloescht its nr
// gespeichert and von stamp the save that stored a state (empty: not
// known), inhalt holds the whole app as an exchange app object. nr grows
// with every row written: the newest version has the highest. Moments are
// "YYYY-MM-DD HH:MM:SS" texts, compared byte by byte (COLLATE "C").
//
// The app objects are compressed with lz4 where the server has it (from
// PostgreSQL 14 on, when built with it), which costs a save a fifth of
// what the server's default costs; elsewhere the default serves.
//
// appbewertung.sql makes the table; a catalogue set up before it existed
// gets it from the first write that keeps a version, when the writer may
// make tables. Every statement on it runs inside a write that holds table
// apps, so that writes to it never meet.
inline constexpr std::string_view kCreateHistory =
    "CREATE TABLE IF NOT EXISTS verlauf (nr bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY, app integer, "
    "geloescht bigint, art text NOT NULL, gespeichert text, von text, ersetzt text, ersetzt_von text, name text, "
    "wert text, pruefsumme text, inhalt text)";
inline constexpr std::string_view kCompressHistory = "ALTER TABLE verlauf ALTER COLUMN inhalt SET COMPRESSION lz4";
// Every statement finds its rows by the app's id, or among the deleted
// apps' (app NULL), which 90 days keep few: one index serves. It holds
// when each was replaced, so that a save looks only at the versions old
// enough to go, however many the last 30 days keep.
inline constexpr std::string_view kCreateHistoryIndex =
    "CREATE INDEX IF NOT EXISTS verlauf_app ON verlauf (app, art, ersetzt COLLATE \"C\")";

// What a write that cannot take table verlauf and the app's two tables for
// granted finds first: whether verlauf exists, whether the role may make
// it and whether the server compresses with lz4; and whether the app's
// two tables exist ($1 the questions table, $2 the values table).
inline constexpr std::string_view kHistoryThere =
    "SELECT to_regclass('verlauf') IS NOT NULL, has_schema_privilege(current_schema(), 'CREATE'), "
    "COALESCE((SELECT 'lz4' = ANY(enumvals) FROM pg_settings WHERE name = 'default_toast_compression'), false)";
inline constexpr std::string_view kTablesThere = "SELECT to_regclass($1) IS NOT NULL, to_regclass($2) IS NOT NULL";

// The state a write replaces: the app's rows as readQuestions and
// readValues give them, and its stamp.
inline constexpr std::string_view kReadStand =
    "SELECT gespeichert, von, pruefsumme FROM verlauf WHERE app = $1 AND art = 'stand' ORDER BY nr DESC LIMIT 1";

// Each write sends what it keeps as one statement, so that keeping costs
// the server one statement more, not many. The statements of one write
// never touch the same row of verlauf twice.

// The deleted apps deleted before $1, with their versions.
inline constexpr std::string_view kPruneDeleted =
    "DELETE FROM verlauf WHERE app IS NULL AND (art = 'geloescht' AND ersetzt COLLATE \"C\" < $1 OR geloescht IN "
    "(SELECT nr FROM verlauf WHERE app IS NULL AND art = 'geloescht' AND ersetzt COLLATE \"C\" < $1))";

// A save in the app's place: keeps the state it replaces as a version of
// the app $1 (stored at $2 by $3, replaced at $4 by $5, its name $6, its
// value $7, the app object $8), records the new state's stamp ($4, $5,
// its fingerprint $9) in place of the old one, drops the app's versions
// replaced before $10 beyond the newest $11 (the one kept now among them),
// and the deleted apps deleted before $12.
inline constexpr std::string_view kKeepReplaced =
    "WITH version AS (INSERT INTO verlauf (app, art, gespeichert, von, ersetzt, ersetzt_von, name, wert, inhalt) "
    "VALUES ($1, 'version', $2, $3, $4, $5, $6, $7, $8)), "
    "old_stand AS (DELETE FROM verlauf WHERE app = $1 AND art = 'stand'), "
    "stand AS (INSERT INTO verlauf (app, art, gespeichert, von, pruefsumme) VALUES ($1, 'stand', $4, $5, $9)), "
    // The version kept now is not seen here: the newest $11 - 1 of the
    // others stay beside it.
    "old_versions AS (DELETE FROM verlauf WHERE app = $1 AND art = 'version' AND ersetzt COLLATE \"C\" < $10 AND "
    "nr NOT IN (SELECT nr FROM verlauf WHERE app = $1 AND art = 'version' ORDER BY nr DESC LIMIT $11::integer - 1)) "
    "DELETE FROM verlauf WHERE app IS NULL AND (art = 'geloescht' AND ersetzt COLLATE \"C\" < $12 OR geloescht IN "
    "(SELECT nr FROM verlauf WHERE app IS NULL AND art = 'geloescht' AND ersetzt COLLATE \"C\" < $12))";

// An app stored under an id ($1) handed out anew: whatever was kept under
// the id goes, and its state's stamp (stored at $2 by $3, its fingerprint
// $4) is recorded.
inline constexpr std::string_view kStampAnew =
    "WITH gone AS (DELETE FROM verlauf WHERE app = $1) "
    "INSERT INTO verlauf (app, art, gespeichert, von, pruefsumme) VALUES ($1, 'stand', $2, $3, $4)";

// A delete: keeps the app $1 as a deleted app, with the parameters of
// kKeepReplaced ($2 to $8); its versions go with it, its stamp goes.
inline constexpr std::string_view kKeepDeleted =
    "WITH kept AS (INSERT INTO verlauf (art, gespeichert, von, ersetzt, ersetzt_von, name, wert, inhalt) "
    "VALUES ('geloescht', $2, $3, $4, $5, $6, $7, $8) RETURNING nr), "
    "stand AS (DELETE FROM verlauf WHERE app = $1 AND art = 'stand') "
    "UPDATE verlauf SET app = NULL, geloescht = (SELECT nr FROM kept) WHERE app = $1 AND art = 'version'";

// A restore: the versions of the deleted app $1 come back under the id
// $2, and its own row goes.
inline constexpr std::string_view kAttachVersions =
    "WITH attached AS (UPDATE verlauf SET app = $2, geloescht = NULL WHERE app IS NULL AND geloescht = $1) "
    "DELETE FROM verlauf WHERE nr = $1 AND art = 'geloescht'";

// The columns a version is read with, in this order.
inline constexpr std::string_view kVersionColumns = "nr, gespeichert, von, ersetzt, ersetzt_von, name, wert";
// The app's ($1) versions, newest first.
inline std::string readHistory() {
    return "SELECT " + std::string(kVersionColumns) +
           " FROM verlauf WHERE app = $1 AND art = 'version' ORDER BY nr DESC";
}
// The deleted apps, newest first.
inline std::string readDeleted() {
    return "SELECT " + std::string(kVersionColumns) +
           " FROM verlauf WHERE app IS NULL AND art = 'geloescht' ORDER BY nr DESC";
}
// One kept row ($1) with its app object last: a version or a deleted app,
// or only a deleted one.
inline std::string readKept(bool deletedOnly) {
    return "SELECT " + std::string(kVersionColumns) + ", inhalt FROM verlauf WHERE nr = $1 AND " +
           (deletedOnly ? "art = 'geloescht'" : "art IN ('version', 'geloescht')");
}

// --- values ------------------------------------------------------------------

// "werte" / "fragen" and the id in three digits, as in a teacher's file.
inline std::string valuesTable(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "werte%03d", id);
    return name;
}
inline std::string questionsTable(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "fragen%03d", id);
    return name;
}

// A text array as PostgreSQL reads it: every element quoted, with its
// quotes and backslashes escaped.
inline std::string textArray(const std::vector<std::string>& texts) {
    std::string out = "{";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        for (char c : texts[i]) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + "}";
}

}  // namespace storage::postgres::sql
