// The report of an app and the track bars' accessible names, on the real
// form without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "report/AppReport.h"
#include "ui/UserActions.h"

namespace {

// Each test gets a fresh temporary folder as the recorder's data folder, so the lang.txt and
// written reports of one test never reach another; the form is built on that recorder.
struct Program : ::testing::Test {
    TempFolder folder;
    scenario::Recorder platform{folder.path().string() + "/"};
    app::TForm1 form{platform};
    ui::Controls& c = form.c;

    // The language index goes into lang.txt before create(). The two clicks then pass the start
    // page and open a new app, the state every test begins in.
    void start(int language) {
        std::ofstream(folder.path() / "lang.txt") << language << "\n";
        form.create();
        ui::user::click(c.ButStartSTART);
        ui::user::click(c.ButMainNEU);
    }
    ui::Criterion& at(int t, int k) { return c.criterion({t, k}); }
    // Reads a file of the data folder whole and in binary, so the report's bytes are compared
    // unchanged.
    std::string read(const std::string& name) {
        std::ifstream in(folder.path() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Two criteria in different groups get weights and ratings. The report must hold them, and its
// sections must come in a fixed order.
TEST_F(Program, TheReportsPartsComeInTheirOrder) {
    start(0);
    ui::user::type(c.EditADT101, "Ordnung");
    ui::user::slide(*at(9, 1).weightBar, 90);
    ui::user::slide(*at(9, 1).ratingBar, 10);
    ui::user::slide(*at(2, 3).weightBar, 40);
    ui::user::slide(*at(2, 3).ratingBar, 70);
    // The next file chooser is answered with this path. The report lands in r.pdf, and its text is
    // searched as HTML below.
    platform.queueFile((folder.path() / "r.pdf").string());
    ui::user::click(c.ButADBericht);
    ASSERT_EQ(platform.choosers.size(), 1u);
    EXPECT_EQ(platform.choosers[0].types, std::vector<std::string>{"PDF-Dokument (*.pdf)"});
    const std::string html = read("r.pdf");
    const char* parts[] = {"<h1>App-Bewertung: Ordnung", "<p>Datum: ", "<h2>Allgemeine Angaben", "<h2>Ergebnis",
                           "<h2>Kategorien", ">Basis</td>", ">Sicherheit</td>", "<h2>Schwachstellen",
                           "Daten + Werb.: Ist kein Social Media", "<h2>Die gewichteten Kriterien", "<h3>Basis (28",
                           "Ist die App mit den moralisch-ethischen", "<h3>Didaktik I (", "<h3>Daten + Werb. (9",
                           "<h3>Sicherheit ("};
    // Each part must be found strictly after the one before it, so the list checks order as well
    // as presence: a heading found at 500 fails if the next one is found at 300.
    std::size_t last = 0;
    for (const char* part : parts) {
        const std::size_t at = html.find(part);
        ASSERT_NE(at, std::string::npos) << part;
        EXPECT_GT(at, last) << part << " comes too early";
        last = at;
    }
    // Only the weighted criteria are in the tables.
    EXPECT_EQ(html.find("Kann die App zu einer konkreten Lernsituation"), std::string::npos);
}

TEST_F(Program, TheChooserSpeaksTheLanguage) {
    start(1);
    // No file: the chooser is cancelled, and then nothing may be opened.
    platform.queueFile(std::nullopt);
    ui::user::click(c.ButADBericht);
    ASSERT_EQ(platform.choosers.size(), 1u);
    EXPECT_EQ(platform.choosers[0].types, std::vector<std::string>{"PDF document (*.pdf)"});
    EXPECT_TRUE(platform.opened.empty());
}

TEST(ReportDay, GermanInDigitsEnglishInWords) {
    std::tm day{};
    // std::tm counts years from 1900 and months from 0, so 125 and 4 are 2025 and May.
    day.tm_year = 2025 - 1900;
    day.tm_mon = 4;
    day.tm_mday = 7;
    EXPECT_EQ(report::reportDay(day, catalogue::Language::German), "07.05.2025");
    EXPECT_EQ(report::reportDay(day, catalogue::Language::English), "7 May 2025");
}

TEST(AccessibleNames, TrackBarsAreNamedAfterTheirQuestionsInTheLanguage) {
    struct Case {
        int language;
        const char* weight;
        const char* rating;
    };
    for (const Case& lang : {Case{0, "Gewichtung: ", "Bewertung: "}, Case{1, "Weight: ", "Rating: "}}) {
        SCOPED_TRACE(lang.language);
        // Each language gets its own folder and form, so the lang.txt of one pass cannot reach the
        // other.
        TempFolder other;
        scenario::Recorder recorder{other.path().string() + "/"};
        app::TForm1 f{recorder};
        std::ofstream(other.path() / "lang.txt") << lang.language << "\n";
        f.create();
        ui::user::click(f.c.ButStartSTART);
        const ui::Criterion& fixed = f.c.criterion({2, 1});
        const std::string question = fixed.question->text();
        ASSERT_FALSE(question.empty());
        EXPECT_EQ(fixed.weightBar->accessibleName(), lang.weight + question);
        EXPECT_EQ(fixed.ratingBar->accessibleName(), lang.rating + question);
        // Every one of the 180 bars has its name.
        for (const ui::Criterion& c : f.c.criteria) {
            // rfind with position 0 returns 0 only when the name starts with the prefix.
            EXPECT_EQ(c.weightBar->accessibleName().rfind(lang.weight, 0), 0u) << c.weightBar->name();
            EXPECT_EQ(c.ratingBar->accessibleName().rfind(lang.rating, 0), 0u) << c.ratingBar->name();
        }
    }
}

TEST_F(Program, AFreeCriterionsBarsFollowItsQuestion) {
    start(0);
    ui::Criterion& free = at(10, 9);
    // While the free question is empty, the name is the prefix alone.
    EXPECT_EQ(free.weightBar->accessibleName(), "Gewichtung: ");
    ui::user::type(*free.questionEdit, "Gibt es eine Elternsperre?");
    EXPECT_EQ(free.weightBar->accessibleName(), "Gewichtung: Gibt es eine Elternsperre?");
    EXPECT_EQ(free.ratingBar->accessibleName(), "Bewertung: Gibt es eine Elternsperre?");
    // A new app empties the question, and the name with it.
    platform.queueAnswer(ui::modal::kYes);
    // The next modal question is answered yes, so the way back and the new app go through.
    ui::user::click(c.ButADZurueck);
    ui::user::click(c.ButMainNEU);
    EXPECT_EQ(free.ratingBar->accessibleName(), "Bewertung: ");
}

TEST_F(Program, TheValueIsReadWithTheBar) {
    start(0);
    ui::TrackBar& weight = *at(3, 2).weightBar;
    ui::TrackBar& rating = *at(3, 2).ratingBar;
    EXPECT_EQ(weight.accessibleDescription(), "0 %");
    // 37.5 is shown rounded: the label and the description both read 38.
    ui::user::slide(weight, 37.5f);
    EXPECT_EQ(weight.accessibleDescription(), at(3, 2).weightLabel->text() + " %");
    EXPECT_EQ(weight.accessibleDescription(), "38 %");
    // The rule that gives a rated criterion weight 1 is read too.
    ui::user::slide(weight, 0);
    // Weight 0 with rating 60 ends at weight 1, and the weight bar's description follows its new
    // value.
    ui::user::slide(rating, 60);
    EXPECT_EQ(rating.accessibleDescription(), "60 %");
    EXPECT_EQ(weight.accessibleDescription(), "1 %");
    // The reset of a new app brings every value back to 0.
    platform.queueAnswer(ui::modal::kYes);
    ui::user::click(c.ButADZurueck);
    ui::user::click(c.ButMainNEU);
    EXPECT_EQ(rating.accessibleDescription(), "0 %");
    EXPECT_EQ(weight.accessibleDescription(), "0 %");
}

}  // namespace
