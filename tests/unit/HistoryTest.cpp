// What a version has otherwise than the editor, as the history lists it.
#include <gtest/gtest.h>

#include "catalogue/Catalogue.h"
#include "history/Differences.h"

namespace {

using catalogue::Language;

// The app is a school app whose classes are stored as 0 to 3; the list shows them one higher, as
// "Klasse bis: 4 → 6" at 414 shows for 3 to 5. Slot {3, 10} carries a question of its own.
appdata::App someApp() {
    appdata::App app;
    app.name = "Abakus";
    app.content = "Zählen";
    app.school = true;
    app.classFrom = 0;
    app.classTo = 3;
    app.criteria[ui::indexOf({5, 2})] = {40, 10, ""};
    app.criteria[ui::indexOf({3, 10})] = {20, 50, "Eigene Frage"};
    return app;
}

TEST(Differences, NothingDifferentGivesNoLine) {
    EXPECT_TRUE(history::differences(someApp(), someApp(), Language::German).empty());
}

TEST(Differences, CriteriaInTheCataloguesOrderThenTheGeneralFields) {
    const appdata::App version = someApp();
    appdata::App now = version;
    now.criteria[ui::indexOf({5, 2})].rating = 90;
    now.criteria[ui::indexOf({3, 10})].question = "Neue Frage";
    now.criteria[ui::indexOf({2, 1})].weight = 5;
    // A hidden slot holds nothing to tell, whatever a file put there.
    now.criteria[ui::indexOf({6, 5})].weight = 70;
    now.platforms[2].runs = true;
    now.classTo = 5;
    const std::string q21(catalogue::question({2, 1}));
    const std::string q52(catalogue::question({5, 2}));
    // The criteria come in the catalogue's order, {2,1}, then {3,10}, then {5,2}, whatever their
    // slot indexes are; the platforms and classes follow. The {6,5} change gives no line.
    EXPECT_EQ(history::differences(version, now, Language::German),
              (std::vector<std::string>{"Basis: " + q21 + ": Gewichtung 0 → 5",
                                        "Didaktik I: Neue Frage: Frage „Eigene Frage“ → „Neue Frage“",
                                        "Didaktik III: " + q52 + ": Bewertung 10 → 90", "Online / Web: Nein → Ja",
                                        "Klasse bis: 4 → 6"}));
    // The arguments are swapped, so this line is named "Eigene Frage". English changes the labels
    // and the quote marks but not the section names. Index 1 is the line for the question.
    EXPECT_EQ(history::differences(now, version, Language::English)[1],
              "Didaktik I: Eigene Frage: Question “Neue Frage” → “Eigene Frage”");
}

TEST(Differences, AFreeQuestionEmptiedIsNamedByTheVersions) {
    const appdata::App version = someApp();
    appdata::App now = version;
    // Emptying the question, weight and rating gives one line that lists all three changes,
    // separated by commas.
    now.criteria[ui::indexOf({3, 10})] = {0, 0, ""};
    EXPECT_EQ(history::differences(version, now, Language::German),
              (std::vector<std::string>{
                  "Didaktik I: Eigene Frage: Frage „Eigene Frage“ → „“, Gewichtung 20 → 0, Bewertung 50 → 0"}));
}

TEST(Differences, ClassesCountOnlyForSchoolClasses) {
    appdata::App version = someApp();
    version.school = false;
    appdata::App now = version;
    now.classFrom = 4;
    // In an app that is not a school app, a change of class makes no line.
    EXPECT_TRUE(history::differences(version, now, Language::German).empty());
    now.school = true;
    now.classTo.reset();  // only a database changed by other means has such a class
    EXPECT_EQ(history::differences(version, now, Language::German),
              (std::vector<std::string>{"Schulklasse: Nein → Ja", "Klasse von: 1 → 5", "Klasse bis: 4 → ?"}));
}

}  // namespace
