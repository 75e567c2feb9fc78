// The list as a table: quoting, the order of the lines, and apps whose
// criteria cannot be read.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "ListGrid.h"
#include "TempFolder.h"
#include "report/CsvTable.h"
#include <SQLiteCpp/Database.h>

#include "storage/Connection.h"

using namespace storage;

namespace {

// Each case is the text, whether it is the user's own text, and the field expected. Trace the case
// "=\"x\";1": the leading = gets an apostrophe, the ; then forces quotes around the whole field,
// and each inner quote is doubled.
TEST(CsvField, QuotedOnlyWhenItMustBeAndNeverRunAsAFormula) {
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"Plus und Minus", true, "Plus und Minus"},
        {"", true, ""},
        {"a;b", true, "\"a;b\""},
        {"Sag \"Hallo\"", true, "\"Sag \"\"Hallo\"\"\""},
        {"Zeile\r\nZeile", true, "\"Zeile\r\nZeile\""},
        {"nur\nLF", true, "\"nur\nLF\""},
        {"Zählen 😀, 'x'", true, "Zählen 😀, 'x'"},
        {"=SUMME(A1)", true, "'=SUMME(A1)"},
        {"+49 Rechnen", true, "'+49 Rechnen"},
        {"-Minus-", true, "'-Minus-"},
        {"@Rechnen", true, "'@Rechnen"},
        {"=\"x\";1", true, "\"'=\"\"x\"\";1\""},
        // Whole numbers stay numbers.
        {"-3", true, "-3"},
        {"+7", true, "+7"},
        // The program's own texts are not user texts.
        {"=x", false, "=x"},
    };
    // The text is streamed after the check so that a failing case names itself.
    for (const auto& [text, user, field] : cases) EXPECT_EQ(report::csvField(text, user), field) << text;
}

// Each Table gets its own database file in a temporary folder, and a connection set to that file
// and marked connected. Row 0 of the list is filled as the header, H0 up to H(kCount-1), so every
// column has a header cell.
struct Table {
    TempFolder folder;
    ListGrid list;
    Connection connection;
    Table() {
        connection.setDatabase((folder.path() / "appbewertung.db").string());
        connection.setConnected(true);
        for (int col = 0; col < col::kCount; ++col) list.grid.setCell(col, 0, "H" + std::to_string(col));
    }
    // The lines after the header, without their line ends.
    std::vector<std::string> lines() {
        // The table has to begin with a UTF-8 byte-order mark and a header line. It is then cut at
        // each CR LF into the lines that follow.
        const std::string table = report::csvTable(list.grid, connection);
        EXPECT_EQ(table.substr(0, 3), "\xEF\xBB\xBF");
        std::vector<std::string> out;
        // start now points just past the header's CR LF.
        std::size_t start = table.find("\r\n") + 2;
        for (std::size_t end; (end = table.find("\r\n", start)) != std::string::npos; start = end + 2)
            out.push_back(table.substr(start, end - start));
        // After the loop, start equals the table's size only if the last line ended exactly at a
        // CR LF. Trailing text with no line end would leave start short.
        EXPECT_EQ(start, table.size()) << "the last line ends with CR LF";
        return out;
    }
};

// List rows are added as 1 to 3 below the header. The shown rows {3, 1} put C and A first, in that
// order. B, which is not shown, still gets a line, after them.
TEST(CsvTable, LinesInTheOrderTheListShowsAndNoAppLeftOut) {
    Table table;
    table.list.add("A", "1");
    table.list.add("B", "2");
    table.list.add("C", "3");
    // The window shows C, then A; B is not shown at the moment.
    table.list.grid.setShownRows({3, 1});
    const auto lines = table.lines();
    ASSERT_EQ(lines.size(), 3u);
    // Only the name and the separator after it are compared, which is enough to tell the order.
    EXPECT_EQ(lines[0].substr(0, 2), "C;");
    EXPECT_EQ(lines[1].substr(0, 2), "A;");
    EXPECT_EQ(lines[2].substr(0, 2), "B;");
}

// The app with id 1 has no value table, and the id "x" is not a number. Only id 2 gets a table
// here, named werte002, with one row.
TEST(CsvTable, AnAppWhoseCriteriaCannotBeReadHasEmptyCategoryCells) {
    Table table;
    table.list.add("Ohne Tabellen", "1");
    table.list.add("Keine Id", "x");
    table.list.add("Mit Tabellen", "2");
    // This opens the same file the connection was given, so the table created here is the one
    // csvTable reads.
    SQLite::Database db((table.folder.path() / "appbewertung.db").string(), SQLite::OPEN_READWRITE);
    db.exec("CREATE TABLE werte002 (gewichtung TEXT, bewertung TEXT)");
    db.exec("INSERT INTO werte002 VALUES ('100', '40')");  // the rest reads as 0
    const auto lines = table.lines();
    ASSERT_EQ(lines.size(), 3u);
    // The apps whose criteria cannot be read keep the same fixed cells as the others, but their
    // category cells are all empty.
    EXPECT_EQ(lines[0], "Ohne Tabellen;;;;;;;;;;;N;N;N;;;;;;;;;;;");
    EXPECT_EQ(lines[1], "Keine Id;;;;;;;;;;;N;N;N;;;;;;;;;;;");
    // The readable app shows 40 where its one stored row gives a rating, and a dash in each
    // category cell whose values read as 0.
    EXPECT_EQ(lines[2], "Mit Tabellen;;;;;;;;;;;N;N;N;;;40;–;–;–;–;–;–;–;–");
}

}  // namespace
