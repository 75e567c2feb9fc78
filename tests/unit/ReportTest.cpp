// The rules of the documents: escaping and file names.
#include <gtest/gtest.h>

#include "files/FileNames.h"
#include "report/Html.h"

TEST(Html, EveryTextFromTheUserIsEscaped) {
    // Only the five characters < > & " ' are replaced. Umlauts and emoji pass through unchanged.
    EXPECT_EQ(report::escaped("<b>Test & \"x\"</b> it's"), "&lt;b&gt;Test &amp; &quot;x&quot;&lt;/b&gt; it&#39;s");
    EXPECT_EQ(report::escaped("Zählen 😀"), "Zählen 😀");
}

TEST(FileNames, TheAppsNameMadeSafe) {
    // Path separators, the characters : * ? " < > |, control characters, DEL and NUL each become
    // '_'; an empty name becomes "App". The explicit length 14 keeps the closing NUL, which a
    // plain literal would drop.
    const std::pair<std::string, std::string> cases[] = {
        {"Plus und Minus", "Plus und Minus.pdf"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.pdf"},
        {std::string("tab\there\nnew\x7f\0", 14), "tab_here_new__.pdf"},  // DEL and NUL too
        {"", "App.pdf"},
        {"Zählen 😀", "Zählen 😀.pdf"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(files::fileNameFor(name, ".pdf"), file) << name;
    // The "App" fallback holds for other endings too.
    EXPECT_EQ(files::fileNameFor("", ".appbewertung"), "App.appbewertung");
}

TEST(FileNames, EndingsLetterCaseAside) {
    // The ending is compared without regard to letter case, and something must come before it, so
    // a bare "csv" has no ending.
    EXPECT_TRUE(files::hasEnding("/a/b.CSV", ".csv"));
    EXPECT_TRUE(files::hasEnding("x.AppBewertung", ".appbewertung"));
    EXPECT_FALSE(files::hasEnding("csv", ".csv"));
    EXPECT_FALSE(files::hasEnding("x.csv.txt", ".csv"));
    // withEnding adds the ending only when it is missing and keeps the case of one that is already
    // there.
    EXPECT_EQ(files::withEnding("/a/Bericht", ".pdf"), "/a/Bericht.pdf");
    EXPECT_EQ(files::withEnding("/a/Bericht.PDF", ".pdf"), "/a/Bericht.PDF");
}
