// The statements of the database layer on a real database file.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "TempFolder.h"
#include "storage/Statements.h"
#include "ui/Text.h"

using namespace storage;

namespace {

struct Db : ::testing::Test {
    TempFolder folder;
    Connection connection;

    void SetUp() override {
        connection.setDatabase((folder.path() / "appbewertung.db").string());
        connection.setConnected(true);
    }
    void TearDown() override { connection.setConnected(false); }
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
    for (int c = col::kFirstPlatform; c <= col::kSchool; ++c) row[c] = "N";
    row[col::kClassFrom] = "0";
    row[col::kClassTo] = "3";
    return row;
}

const std::string kAwkward[] = {
    "Kid's Maths", "a'; DROP TABLE apps; --", std::string("with\0nul", 8), "😀 Zählen \"x\"", "", "  ",
};

TEST(AppRecord, TableNamesCarryTheIdInThreeDigits) {
    EXPECT_EQ(valuesTable(7), "werte007");
    EXPECT_EQ(questionsTable(7), "fragen007");
    EXPECT_EQ(valuesTable(42), "werte042");
    EXPECT_EQ(questionsTable(123), "fragen123");
    EXPECT_EQ(valuesTable(499), "werte499");
}

TEST_F(Db, FirstConnectionCreatesTheAppsTable) {
    EXPECT_EQ(scalar("SELECT count(*) FROM pragma_table_info('apps')"), "20");
    EXPECT_EQ(scalar("SELECT type FROM pragma_table_info('apps') WHERE name = 'id'"), "INTEGER");
    EXPECT_EQ(scalar("SELECT type FROM pragma_table_info('apps') WHERE name = 'klbis'"), "TEXT");
}

TEST_F(Db, AppsRewriteKeepsEveryText) {
    std::vector<AppCells> rows;
    for (std::size_t i = 0; i < std::size(kAwkward); ++i)
        rows.push_back(appRow(std::to_string(i + 1), kAwkward[i], kAwkward[std::size(kAwkward) - 1 - i]));
    connection.run([&](Query& query) { rewriteApps(query, rows); });
    std::vector<AppCells> read;
    connection.run([&](Query& query) { readApps(query, [&](AppCells& cells) { read.push_back(cells); }); });
    ASSERT_EQ(read.size(), std::size(kAwkward));
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i][col::kId], std::to_string(i + 1));
        EXPECT_EQ(read[i][col::kName], kAwkward[i]);
        EXPECT_EQ(read[i][col::kContent], kAwkward[std::size(kAwkward) - 1 - i]);
        EXPECT_EQ(read[i][col::kClassTo], "3");
        EXPECT_EQ(read[i][col::kClassSummary], "");
    }
    EXPECT_EQ(scalar("SELECT typeof(id) FROM apps LIMIT 1"), "integer");
    EXPECT_EQ(scalar("SELECT typeof(klab) FROM apps LIMIT 1"), "text");
}

TEST_F(Db, AnIdThatIsNoNumberFailsTheRewriteAndTheTransactionUndoesIt) {
    std::vector<AppCells> rows = {appRow("1", "kept", "x")};
    connection.run([&](Query& query) { rewriteApps(query, rows); });
    rows.push_back(appRow("1); DROP TABLE apps; --", "bad", "y"));
    EXPECT_THROW(connection.runInTransaction([&](Query& query) { rewriteApps(query, rows); }), ui::ConvertError);
    EXPECT_EQ(scalar("SELECT group_concat(name) FROM apps"), "kept");
}

TEST_F(Db, PerAppTablesRoundTrip) {
    Questions questions;
    Values values;
    for (std::size_t i = 0; i < questions.size(); ++i) questions[i] = kAwkward[i % std::size(kAwkward)];
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = {std::to_string(i), std::to_string(100 - i)};
    Query query(connection.db());
    createAppTables(query, 7);
    writeAppTables(query, 7, questions, values);
    writeAppTables(query, 7, questions, values);  // emptied before each refill
    EXPECT_EQ(scalar("SELECT count(*) FROM fragen007"), "18");
    EXPECT_EQ(scalar("SELECT count(*) FROM werte007"), "90");
    EXPECT_EQ(scalar("SELECT sql FROM sqlite_master WHERE name = 'werte007'"),
              "CREATE TABLE `werte007` (`gewichtung` TEXT,`bewertung` TEXT)");
    EXPECT_EQ(scalar("SELECT sql FROM sqlite_master WHERE name = 'fragen007'"), "CREATE TABLE `fragen007` (`frage` TEXT)");

    Questions storedQuestions{};
    Values storedValues{};
    readQuestions(query, 7, storedQuestions);
    readValues(query, 7, storedValues);
    EXPECT_EQ(storedQuestions, questions);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(storedValues[i].weight, values[i].weight);
        EXPECT_EQ(storedValues[i].rating, values[i].rating);
    }

    dropAppTables(query, 7);
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE '%007'"), "0");
}

TEST_F(Db, ShortPerAppTablesReadTheMissingRowsAsEmpty) {
    connection.db().exec("CREATE TABLE fragen005 (frage TEXT); INSERT INTO fragen005 VALUES ('eins'), ('zwei');"
                         "CREATE TABLE werte005 (gewichtung TEXT, bewertung TEXT); INSERT INTO werte005 VALUES ('50', '80')");
    Query query(connection.db());
    Questions questions;
    Values values;
    readQuestions(query, 5, questions);
    readValues(query, 5, values);
    EXPECT_EQ(questions[0], "eins");
    EXPECT_EQ(questions[1], "zwei");
    EXPECT_EQ(questions[2], "");
    EXPECT_EQ(questions[17], "");
    EXPECT_EQ(values[0].weight, "50");
    EXPECT_EQ(values[0].rating, "80");
    EXPECT_EQ(values[1].weight, "0");
    EXPECT_EQ(values[89].rating, "0");
}

TEST_F(Db, AMissingPerAppTableIsAnError) {
    Query query(connection.db());
    Questions questions;
    Values values;
    EXPECT_THROW(readQuestions(query, 9, questions), SQLite::Exception);
    EXPECT_THROW(readValues(query, 9, values), SQLite::Exception);
}

TEST_F(Db, AFailingStatementUndoesTheWholeTransaction) {
    EXPECT_THROW(connection.runInTransaction([](Query& query) {
        createAppTables(query, 3);
        query.exec("INSERT INTO no_such_table VALUES (1)");
    }),
                 SQLite::Exception);
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE '%003'"), "0");
    EXPECT_TRUE(connection.runInTransaction([](Query& query) { createAppTables(query, 3); }));
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE '%003'"), "2");
}

TEST_F(Db, AClosedConnectionRunsNothing) {
    connection.setConnected(false);
    bool ran = false;
    EXPECT_FALSE(connection.run([&](Query&) { ran = true; }));
    EXPECT_FALSE(connection.runInTransaction([&](Query&) { ran = true; }));
    EXPECT_FALSE(ran);
}

}  // namespace
