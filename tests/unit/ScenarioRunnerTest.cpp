// The scenario driver itself: its words, its failures and its checks.
#include <gtest/gtest.h>

#include "Runner.h"
#include "Words.h"

using scenario::runScenario;
using scenario::splitWords;

TEST(ScenarioWords, QuotesAndEscapes) {
    EXPECT_EQ(splitWords("  type  EditADT101 \"Kid's \\\"Maths\\\"\\n\\t\\\\\"  "),
              (std::vector<std::string>{"type", "EditADT101", "Kid's \"Maths\"\n\t\\"}));
    EXPECT_EQ(splitWords("expect X.Text \"\""), (std::vector<std::string>{"expect", "X.Text", ""}));
    // A quote left open throws instead of returning words.
    EXPECT_THROW(splitWords("file a \"open"), std::runtime_error);
}

// Line numbers start at 1 and count comment and blank lines too, so the second case fails on its
// fourth line.
TEST(ScenarioRunner, ReportsTheFirstFailingLine) {
    struct Case {
        const char* text;
        bool passes;
        int line;
        const char* messagePart;
    };
    // In the SQL case a NULL is shown as empty, columns are joined by '|' and rows by a newline,
    // so the two rows read "1|" and "x'y|2.5". A doubled quote inside SQL stands for one quote.
    const Case cases[] = {
        {"start\nexpect PanStart.Visible true\n", true, 0, ""},
        {"# comment\n\nstart\nexpect PanStart.Visible false\nexpect PanMain.Visible true\n", false, 4,
         "expected PanStart.Visible false, found true"},
        {"start\nclick NoSuchControl\n", false, 2, "no control named"},
        {"start\nclick TGridMain\n", false, 2, "cannot be clicked"},
        {"start\nset LabADT1ID 3\n", false, 2, "has no value to set"},
        {"start\ntype ButStartSTART \"x\"\n", false, 2, "not a edit"},
        {"click ButStartSTART\n", false, 1, "no start step"},
        {"start\nexpect TGridMain.Text \"\"\n", false, 2, "has no property Text"},
        {"start\nexpect message \"x\"\n", false, 2, "found none"},
        {"dir lang.txt\nstart\nclick ButStartSTART\n", false, 3, "never checked"},
        {"start\nexpect TGridMain.Fill[4,1] none\nexpect TGridMain.Align[4,1] normal\n", true, 0, ""},
        {"file a.txt \"x\\n\"\nexpect file a.txt \"x\\n\"\nexpect nofile b.txt\n", true, 0, ""},
        {"sql \"CREATE TABLE t (a, b); INSERT INTO t VALUES (1, NULL), ('x''y', 2.5)\"\n"
         "expect sql \"SELECT a, b FROM t\" \"1|\\nx'y|2.5\"\n",
         true, 0, ""},
        {"sql \"CREATE TABLE t (a)\"\nexpect sql \"SELECT * FROM t\" \"1\"\n", false, 2, "found \"\""},
        {"start\nanswer Maybe\n", false, 2, "unknown answer"},
        {"start\nbogus\n", false, 2, "unknown step"},
    };
    for (const Case& c : cases) {
        const auto result = runScenario(c.text);
        EXPECT_EQ(result.passed, c.passes) << c.text << "\n" << result.message;
        // The line and message are checked only for failing scripts; for passing ones the listed 0
        // is never compared.
        if (!c.passes) {
            EXPECT_EQ(result.line, c.line) << c.text;
            EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << c.text << "\n" << result.message;
        }
    }
}
