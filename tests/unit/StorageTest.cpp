// The local file's statements, on a real database file.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <thread>

#include "TempFolder.h"
#include "storage/Connection.h"
#include "storage/sqlite/Backup.h"
#include "storage/sqlite/Statements.h"
#include "ui/Text.h"

using namespace storage;
using namespace storage::sqlite;

namespace {

// Each test gets a fresh temporary folder and a File connection on appbewertung.db inside it;
// FirstConnectionCreatesTheAppsTable shows that opening the connection is enough for the apps
// table to exist.
struct Db : ::testing::Test {
    TempFolder folder;
    File connection{(folder.path() / "appbewertung.db").string(), Opening{}};

    // Runs SQL directly on the connection's database, outside the code under test, and returns the
    // first column of the first row as text. The result of executeStep is not checked, so this
    // suits only queries that always yield a row, such as count(*) or group_concat.
    std::string scalar(const std::string& sql) {
        SQLite::Statement s(connection.db(), sql);
        s.executeStep();
        return s.getColumn(0).getString();
    }
};

// An app row with the cells the rewrite stores besides its name and id.
AppCells appRow(const std::string& id, const std::string& name, const std::string& content) {
    AppCells row;
    row[col::kId] = id;
    row[col::kName] = name;
    row[col::kContent] = content;
    // Every column index from kFirstPlatform through kSchool gets "N", so the loop relies on those
    // indices being contiguous. The class range is fixed at 0 to 3 so that the read-back test can
    // check kClassTo.
    for (int c = col::kFirstPlatform; c <= col::kSchool; ++c) row[c] = "N";
    row[col::kClassFrom] = "0";
    row[col::kClassTo] = "3";
    return row;
}

// Texts that test quoting and binding: an apostrophe, SQL inside a name, an embedded NUL,
// four-byte UTF-8 with double quotes, an empty text and blanks only. The NUL survives only because
// of the explicit length 8; a plain literal would end at the NUL.
const std::string kAwkward[] = {
    "Kid's Maths", "a'; DROP TABLE apps; --", std::string("with\0nul", 8), "😀 Zählen \"x\"", "", "  ",
};

// Ids are zero-padded to three digits, so 7 gives werte007 while 123 is used as it is, giving
// fragen123.
TEST(AppRecord, TableNamesCarryTheIdInThreeDigits) {
    EXPECT_EQ(valuesTable(7), "werte007");
    EXPECT_EQ(questionsTable(7), "fragen007");
    EXPECT_EQ(valuesTable(42), "werte042");
    EXPECT_EQ(questionsTable(123), "fragen123");
    EXPECT_EQ(valuesTable(499), "werte499");
}

TEST_F(Db, FirstConnectionCreatesTheAppsTable) {
    // The apps table has 20 columns; id is declared INTEGER and klbis TEXT.
    EXPECT_EQ(scalar("SELECT count(*) FROM pragma_table_info('apps')"), "20");
    EXPECT_EQ(scalar("SELECT type FROM pragma_table_info('apps') WHERE name = 'id'"), "INTEGER");
    EXPECT_EQ(scalar("SELECT type FROM pragma_table_info('apps') WHERE name = 'klbis'"), "TEXT");
}

TEST_F(Db, AppsRewriteKeepsEveryText) {
    std::vector<AppCells> rows;
    // Row i takes its name from kAwkward[i] and its content from the opposite end. With six texts,
    // row 1 pairs the first with the last, so each text is stored once as a name and once as
    // content.
    for (std::size_t i = 0; i < std::size(kAwkward); ++i)
        rows.push_back(appRow(std::to_string(i + 1), kAwkward[i], kAwkward[std::size(kAwkward) - 1 - i]));
    connection.run([&](Query& query) { rewriteApps(query, rows); });
    std::vector<AppCells> read;
    connection.run([&](Query& query) { read = readApps(query); });
    ASSERT_EQ(read.size(), std::size(kAwkward));
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i][col::kId], std::to_string(i + 1));
        EXPECT_EQ(read[i][col::kName], kAwkward[i]);
        EXPECT_EQ(read[i][col::kContent], kAwkward[std::size(kAwkward) - 1 - i]);
        EXPECT_EQ(read[i][col::kClassTo], "3");
        // appRow never sets kClassSummary, so it must read back as the empty text.
        EXPECT_EQ(read[i][col::kClassSummary], "");
    }
    // typeof checks the storage class, not the declared type. The id is stored as an integer,
    // while klab stays text even though its value "0" looks numeric.
    EXPECT_EQ(scalar("SELECT typeof(id) FROM apps LIMIT 1"), "integer");
    EXPECT_EQ(scalar("SELECT typeof(klab) FROM apps LIMIT 1"), "text");
}

TEST_F(Db, AnIdThatIsNoNumberIsWrittenBackAsItsText) {
    // Only "7" is stored as an integer. The SQL-like id and the empty id keep their text storage
    // class rather than becoming 0 or making the rewrite fail.
    const std::vector<AppCells> rows = {appRow("7", "number", "x"), appRow("1); DROP TABLE apps; --", "odd", "y"),
                                        appRow("", "empty", "z")};
    connection.run([&](Query& query) { rewriteApps(query, rows); });
    EXPECT_EQ(scalar("SELECT group_concat(typeof(id) || ':' || id, ',') FROM apps"),
              "integer:7,text:1); DROP TABLE apps; --,text:");
}

TEST_F(Db, TakenIdsAreTheRowsAndTheTablesLeftBehind) {
    connection.run([&](Query& query) {
        // The expected ids {3, 12, 40} come from three sources: 3 from a row with a numeric id, 12
        // from tables createAppTables made, and 40 from the upper-case FRAGEN040 table. Neither
        // "x" nor 600 counts, and 600 is above the 499 limit in AppIds. werte7 with one digit and
        // werte0041 with four are not counted either.
        rewriteApps(query, {appRow("3", "a", "x"), appRow("x", "b", "y"), appRow("600", "c", "z")});
        createAppTables(query, 12);
        query.exec("CREATE TABLE FRAGEN040 (frage TEXT); CREATE TABLE werte7 (a); CREATE TABLE werte0041 (a)");
        EXPECT_EQ(takenIds(query, readApps(query)), (std::set<int>{3, 12, 40}));
    });
}

// --- daily copies ---------------------------------------------------------------

TEST_F(Db, OneCopyADayAndTheNewestFourteenKept) {
    connection.run([&](Query& query) { rewriteApps(query, {appRow("1", "Erste", "x")}); });
    const std::filesystem::path database = folder.path() / "appbewertung.db";
    const std::filesystem::path copies = backupFolder(database);
    // Sixteen successive day strings each make one copy. With fourteen kept, the copies of the
    // first two days are removed, so the sorted names run from the third day to the sixteenth.
    for (int day = 1; day <= 16; ++day) {
        char today[16];
        std::snprintf(today, sizeof today, "2026-03-%02d", day);
        backUpOncePerDay(connection.db(), database, today);
    }
    std::set<std::string> names;
    // std::set keeps the names sorted; because the day is zero-padded, begin() is the oldest copy
    // and rbegin() the newest.
    for (const auto& entry : std::filesystem::directory_iterator(copies)) names.insert(entry.path().filename());
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(*names.begin(), "appbewertung-2026-03-03.db");
    EXPECT_EQ(*names.rbegin(), "appbewertung-2026-03-16.db");

    // A second start on the same day leaves the day's copy as it was.
    connection.run([&](Query& query) { rewriteApps(query, {appRow("1", "Erste", "x"), appRow("2", "Zweite", "y")}); });
    // The day's copy already exists and the database has gained a row since. The copy still lists
    // only "Erste", so a repeated call on the same day does not overwrite it.
    backUpOncePerDay(connection.db(), database, "2026-03-16");
    SQLite::Database copy((copies / "appbewertung-2026-03-16.db").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(copy.execAndGet("SELECT group_concat(name) FROM apps").getString(), "Erste");
    EXPECT_EQ(copy.execAndGet("PRAGMA integrity_check").getString(), "ok");
}

TEST_F(Db, ACopyThatCannotBeMadeSaysWhy) {
    const std::filesystem::path database = folder.path() / "appbewertung.db";
    // A plain file sits where the backup folder belongs, so the folder cannot be made.
    // backUpOncePerDay then returns a Failure of kind NoBackup naming that path, with a non-empty
    // detail, instead of throwing.
    std::ofstream(backupFolder(database)) << "a file where the folder should be";
    const std::optional<ui::Failure> problem = backUpOncePerDay(connection.db(), database, "2026-03-01");
    ASSERT_TRUE(problem) << "no copy can be made";
    EXPECT_EQ(problem->kind, ui::Failure::Kind::NoBackup);
    EXPECT_EQ(problem->where, backupFolder(database).string());
    EXPECT_FALSE(problem->detail.empty());
}

// --- waiting for another program ---------------------------------------------------

TEST_F(Db, AWaitForAnotherProgramIsToldUntilItEnds) {
    std::vector<bool> told;
    connection.onWaiting = [&told](bool waiting) { told.push_back(waiting); };
    // A second connection holds an exclusive lock and releases it after 200 ms. runInTransaction
    // must wait rather than fail. While blocked it calls onWaiting(true) at least once, then false
    // exactly once, as the last call.
    SQLite::Database other(connection.path(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    std::thread letGo([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.exec("COMMIT");
    });
    EXPECT_NO_THROW(connection.runInTransaction([](Query& query) { createAppTables(query, 5); }));
    letGo.join();
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(std::count(told.begin(), told.end(), false), 1);
    EXPECT_FALSE(told.back());
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'werte005'"), "1");
}

TEST(StoredValues, ReadAsTheNearestWholePercentage) {
    // 50.5 gives 50 and 51.5 gives 52, so a half goes to the even neighbour. Results are clamped
    // to 0..100, as 150 and -3 show. Leading digits count ("42abc" gives 42), "1e1" is read as 10,
    // and empty, non-numeric, nan and inf texts give 0.
    const std::pair<const char*, int> cases[] = {
        {"50", 50}, {"0", 0}, {"100", 100}, {"50.5", 50}, {"51.5", 52}, {"60.7", 61}, {"", 0}, {"viel", 0},
        {"150", 100}, {"-3", 0}, {" 7", 7}, {"+8", 8}, {"42abc", 42}, {"1e1", 10}, {"nan", 0}, {"inf", 0},
    };
    for (const auto& [text, percent] : cases) EXPECT_EQ(storedPercent(text), percent) << text;
}

TEST(AppIds, WholeNumbersFromOneTo499) {
    // Only 1 to 499 are ids. A leading blank or plus sign is accepted, but a trailing blank is
    // not. When appId returns false, found is not checked.
    const std::pair<const char*, int> cases[] = {
        {"1", 1}, {"499", 499}, {" 7", 7}, {"+7", 7}, {"0", 0}, {"500", 0}, {"-7", 0}, {"7 ", 0}, {"x", 0}, {"", 0},
    };
    for (const auto& [cell, id] : cases) {
        int found = 0;
        EXPECT_EQ(appId(cell, found), id != 0) << cell;
        if (id != 0) {
            EXPECT_EQ(found, id) << cell;
        }
    }
}

TEST_F(Db, PerAppTablesRoundTrip) {
    Questions questions;
    Values values;
    // Questions holds 18 entries and Values 90 pairs, as the row counts below confirm. Each rating
    // is 100 - i, so weight and rating differ in every row.
    for (std::size_t i = 0; i < questions.size(); ++i) questions[i] = kAwkward[i % std::size(kAwkward)];
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = {std::to_string(i), std::to_string(100 - i)};
    Query query(connection.db());
    createAppTables(query, 7);
    writeAppTables(query, 7, questions, values);
    // The second write must not add rows: the counts stay 18 and 90.
    writeAppTables(query, 7, questions, values);  // emptied before each refill
    EXPECT_EQ(scalar("SELECT count(*) FROM fragen007"), "18");
    EXPECT_EQ(scalar("SELECT count(*) FROM werte007"), "90");
    // Both tables are created with backtick-quoted names and TEXT columns.
    EXPECT_EQ(scalar("SELECT sql FROM sqlite_master WHERE name = 'werte007'"),
              "CREATE TABLE `werte007` (`gewichtung` TEXT,`bewertung` TEXT)");
    EXPECT_EQ(scalar("SELECT sql FROM sqlite_master WHERE name = 'fragen007'"), "CREATE TABLE `fragen007` (`frage` TEXT)");

    Questions storedQuestions{};
    readQuestions(query, 7, storedQuestions);
    const appdata::Criteria storedRatings = readRatings(query, 7);
    EXPECT_EQ(storedQuestions, questions);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Weights and ratings are read back as integers, and their decimal text must equal the
        // stored strings.
        EXPECT_EQ(std::to_string(storedRatings[i].weight), values[i].weight);
        EXPECT_EQ(std::to_string(storedRatings[i].rating), values[i].rating);
    }

    dropAppTables(query, 7);
    // LIKE '%007' matches both per-app tables, so 0 shows that dropAppTables removed both.
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE '%007'"), "0");
}

TEST_F(Db, ShortPerAppTablesReadTheMissingRowsAsEmpty) {
    // Only two questions and one value row exist. Rows beyond them read as empty questions and
    // zero weights and ratings rather than as errors.
    connection.db().exec("CREATE TABLE fragen005 (frage TEXT); INSERT INTO fragen005 VALUES ('eins'), ('zwei');"
                         "CREATE TABLE werte005 (gewichtung TEXT, bewertung TEXT); INSERT INTO werte005 VALUES ('50', '80')");
    Query query(connection.db());
    Questions questions;
    readQuestions(query, 5, questions);
    const appdata::Criteria ratings = readRatings(query, 5);
    EXPECT_EQ(questions[0], "eins");
    EXPECT_EQ(questions[1], "zwei");
    EXPECT_EQ(questions[2], "");
    EXPECT_EQ(questions[17], "");
    EXPECT_EQ(ratings[0].weight, 50);
    EXPECT_EQ(ratings[0].rating, 80);
    EXPECT_EQ(ratings[1].weight, 0);
    EXPECT_EQ(ratings[89].rating, 0);
}

TEST_F(Db, AMissingPerAppTableIsAnError) {
    Query query(connection.db());
    Questions questions;
    // No tables exist for id 9. Reading them throws SQLite::Exception instead of returning empty
    // data.
    EXPECT_THROW(readQuestions(query, 9, questions), SQLite::Exception);
    EXPECT_THROW(readRatings(query, 9), SQLite::Exception);
}

TEST_F(Db, AFailingStatementUndoesTheWholeTransaction) {
    // Both tables are created before the failing insert. The rollback removes them too, and a
    // later transaction can create them again, giving a count of 2.
    EXPECT_THROW(connection.runInTransaction([](Query& query) {
        createAppTables(query, 3);
        query.exec("INSERT INTO no_such_table VALUES (1)");
    }),
                 SQLite::Exception);
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE '%003'"), "0");
    EXPECT_NO_THROW(connection.runInTransaction([](Query& query) { createAppTables(query, 3); }));
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE '%003'"), "2");
}

TEST(Connection, AClosedConnectionHasNoStore) {
    TempFolder folder;
    storage::Connection connection;
    // setDatabase only records the path: no file exists until setConnected(true), and store()
    // throws std::logic_error while not connected.
    connection.setDatabase((folder.path() / "appbewertung.db").string());
    EXPECT_FALSE(connection.connected());
    EXPECT_THROW(connection.store(), std::logic_error);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "appbewertung.db"));
    connection.setConnected(true);
    EXPECT_TRUE(connection.connected());
    EXPECT_NO_THROW(connection.store().readList());
    connection.setConnected(false);
    EXPECT_FALSE(connection.connected());
}

}  // namespace
