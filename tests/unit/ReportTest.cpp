// The rules of the documents: escaping and file names.
#include <gtest/gtest.h>

#include "report/FileNames.h"
#include "report/Html.h"

TEST(Html, EveryTextFromTheUserIsEscaped) {
    EXPECT_EQ(report::escaped("<b>Test & \"x\"</b> it's"), "&lt;b&gt;Test &amp; &quot;x&quot;&lt;/b&gt; it&#39;s");
    EXPECT_EQ(report::escaped("Zählen 😀"), "Zählen 😀");
}

TEST(FileNames, TheAppsNameMadeSafe) {
    const std::pair<std::string, std::string> cases[] = {
        {"Plus und Minus", "Plus und Minus.pdf"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.pdf"},
        {std::string("tab\there\nnew\x7f\0", 14), "tab_here_new__.pdf"},  // DEL and NUL too
        {"", "App.pdf"},
        {"Zählen 😀", "Zählen 😀.pdf"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(report::fileNameFor(name, ".pdf"), file) << name;
    EXPECT_EQ(report::fileNameFor("", ".appbewertung"), "App.appbewertung");
}

TEST(FileNames, EndingsLetterCaseAside) {
    EXPECT_TRUE(report::hasEnding("/a/b.CSV", ".csv"));
    EXPECT_TRUE(report::hasEnding("x.AppBewertung", ".appbewertung"));
    EXPECT_FALSE(report::hasEnding("csv", ".csv"));
    EXPECT_FALSE(report::hasEnding("x.csv.txt", ".csv"));
    EXPECT_EQ(report::withEnding("/a/Bericht", ".pdf"), "/a/Bericht.pdf");
    EXPECT_EQ(report::withEnding("/a/Bericht.PDF", ".pdf"), "/a/Bericht.PDF");
}
