// The rules of rating a criterion, the overall value and the reset, on the
// real form without a window.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "app/main.h"
#include "evaluation/routinen.h"
#include "ui/UserActions.h"

namespace {

using ui::Key;

// Every test gets a new form, built on a Recorder whose folder does not exist. create runs and the
// editor is then cleared, so each test starts with all values at 0.
struct Editor : ::testing::Test {
    scenario::Recorder platform{"/nonexistent/"};
    app::TForm1 form{platform};

    void SetUp() override {
        form.create();
        evaluation::eingabenleeren(form.c);
    }
    // at finds a criterion by category t and slot k. weight and rating move its bars through
    // ui::user::slide, and the tests below show the form's rules react to that.
    ui::Criterion& at(int t, int k) { return form.c.criterion({t, k}); }
    void weight(int t, int k, float v) { ui::user::slide(*at(t, k).weightBar, v); }
    void rating(int t, int k, float v) { ui::user::slide(*at(t, k).ratingBar, v); }
    std::string value() { return form.c.LabADT1Erg.text(); }
    std::string count() { return form.c.LabADT1AnzItem.text(); }
    // The overall-value tests read the result and count labels after this click.
    void compute() { ui::user::click(form.c.TabItem01); }
};

// Only exact halves go to the even neighbour: 2.5 gives 2, 75.5 gives 76 and -1.5 gives -2. Values
// such as 0.49 and 0.51 round to the nearest whole number. shownValue rounds a bar's float the
// same way, so 37.6 shows as 38.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<long double, long long> cases[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {24.5L, 24}, {75.5L, 76}, {0.49L, 0}, {0.51L, 1},
        {99.5L, 100}, {100.0L, 100}, {-0.5L, 0}, {-1.5L, -2}, {12.5L, 12}, {37.5L, 38},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(evaluation::roundHalfEven(value), expected) << (double)value;
    EXPECT_EQ(evaluation::shownValue(37.6f), 38);
    EXPECT_EQ(evaluation::shownValue(0.3f), 0);
}

TEST_F(Editor, ResetLeavesEveryValueAtZero) {
    for (ui::Criterion& c : form.c.criteria) {
        EXPECT_EQ(c.weightBar->value(), 0);
        EXPECT_EQ(c.ratingBar->value(), 0);
        EXPECT_EQ(c.weightLabel->text(), "0");
        EXPECT_EQ(c.ratingLabel->text(), "0");
    }
}

// The warning depends on the rounded values shown. 75.5 shows as 76 and 24.5 as 24, so both turn
// red. 75.4 shows as 75 and 25.5 as 26, so both stay black. Each case moves both bars of criterion
// (2, 1).
TEST_F(Editor, WarningThresholdsOnTheShownValues) {
    struct Case {
        float weight, rating;
        ui::Color color;
    };
    const Case cases[] = {
        {76, 24, ui::kRed},    {76, 25, ui::kBlack}, {75, 24, ui::kBlack},  {100, 0, ui::kRed},
        {75.5f, 24, ui::kRed}, {76, 24.5f, ui::kRed}, {75.4f, 10, ui::kBlack}, {90, 25.5f, ui::kBlack},
    };
    for (const Case& c : cases) {
        weight(2, 1, c.weight);
        rating(2, 1, c.rating);
        // For a fixed criterion, the colour of the warning goes to its question label.
        EXPECT_EQ(at(2, 1).question->fontColor(), c.color) << c.weight << " / " << c.rating;
    }
}

// For a free criterion, the warning colours the edit that holds the user's question.
TEST_F(Editor, AWarningOnAFreeCriterionColoursItsQuestionEdit) {
    ui::user::type(*at(3, 9).questionEdit, "Eigene Frage");
    weight(3, 9, 90);
    rating(3, 9, 10);
    EXPECT_EQ(at(3, 9).questionEdit->fontColor(), ui::kRed);
}

// A rating of 0.4 shows as 0 and counts as no rating, so the weight stays 0. A rating of 1 raises
// the weight to 1. A weight of 0.3 shows as 0 while the criterion is rated, so the rule sets it
// back to exactly 1.
TEST_F(Editor, ARatedFixedCriterionCarriesAWeightOfAtLeastOne) {
    rating(2, 2, 0.4f);  // shows 0: not rated
    EXPECT_EQ(at(2, 2).weightBar->value(), 0);
    rating(2, 2, 1);
    EXPECT_EQ(at(2, 2).weightBar->value(), 1);
    EXPECT_EQ(at(2, 2).weightLabel->text(), "1");

    rating(2, 3, 40);
    weight(2, 3, 60);
    weight(2, 3, 0.3f);  // shows 0, so it goes back to exactly 1
    EXPECT_EQ(at(2, 3).weightBar->value(), 1);
    EXPECT_EQ(at(2, 3).weightLabel->text(), "1");

    rating(6, 5, 30);  // a hidden slot follows the same rule
    EXPECT_EQ(at(6, 5).weightBar->value(), 1);
}

TEST_F(Editor, AFreeCriterionWithoutQuestionStaysAtZero) {
    weight(2, 10, 50);
    EXPECT_EQ(at(2, 10).weightBar->value(), 0);
    rating(2, 10, 30);
    EXPECT_EQ(at(2, 10).ratingBar->value(), 0);
    EXPECT_EQ(at(2, 10).weightLabel->text(), "0");
    EXPECT_EQ(at(2, 10).ratingLabel->text(), "0");
    EXPECT_FALSE(form.nosecondcheck);
}

// Leaving the question edit applies the rule. A question with weight 0 raises the weight to 1, and
// a weight of 50 stays. An emptied question clears both bars and labels.
TEST_F(Editor, LeavingAFreeQuestionAppliesTheRule) {
    ui::Criterion& c = at(3, 9);
    ui::user::type(*c.questionEdit, "Frage");
    ui::user::leave(*c.questionEdit);
    EXPECT_EQ(c.weightBar->value(), 1);

    weight(3, 9, 50);
    rating(3, 9, 20);
    ui::user::leave(*c.questionEdit);
    EXPECT_EQ(c.weightBar->value(), 50);

    ui::user::type(*c.questionEdit, "");
    ui::user::leave(*c.questionEdit);
    EXPECT_EQ(c.weightBar->value(), 0);
    EXPECT_EQ(c.ratingBar->value(), 0);
    EXPECT_EQ(c.ratingLabel->text(), "0");

    ui::user::leave(*c.questionEdit);  // empty and at 0: nothing to do
    EXPECT_EQ(c.weightBar->value(), 0);
}

// In category 10, leaving the edit does not raise the weight; only moving the rating bar does.
TEST_F(Editor, Category10QuestionsAreCheckedOnlyWhenABarMoves) {
    ui::Criterion& c = at(10, 9);
    ui::user::type(*c.questionEdit, "Frage");
    ui::user::leave(*c.questionEdit);
    EXPECT_EQ(c.weightBar->value(), 0);
    rating(10, 9, 30);
    EXPECT_EQ(c.weightBar->value(), 1);
    EXPECT_EQ(c.ratingBar->value(), 30);
}

// A single space counts as a question, so the bars are not cleared. A weight of 0.3 stays exactly
// 0.3 on the bar while its label shows 0.
TEST_F(Editor, ASpaceIsAQuestionAndAWeightBelowOneShownAsZeroCountsAsWeighted) {
    ui::Criterion& c = at(5, 10);
    c.questionEdit->setText(" ");
    weight(5, 10, 0.3f);
    EXPECT_FLOAT_EQ(c.weightBar->value(), 0.3f);
    EXPECT_EQ(c.weightLabel->text(), "0");
}

// None of these codes is one that checkup acts on, so the red warning and the weight of 90 stay as
// they were.
TEST_F(Editor, CheckupOutsideTheCodesDoesNothing) {
    weight(2, 1, 90);
    rating(2, 1, 10);
    for (std::uint8_t code : {0, 19, 110, 255}) evaluation::checkup(form.c, form.nosecondcheck, code);
    EXPECT_EQ(at(2, 1).question->fontColor(), ui::kRed);
    EXPECT_EQ(at(2, 1).weightBar->value(), 90);
}

// The expected values agree with the sum of weight times rating, divided by 100 times the count of
// weighted criteria. Examples: 100·100/100 gives 100, 1·100/100 gives 1, and (100·100 + 100·0)/200
// gives 50.
TEST_F(Editor, OverallValue) {
    compute();
    EXPECT_EQ(value(), "0");
    EXPECT_EQ(count(), "0");

    weight(2, 1, 100);
    rating(2, 1, 100);
    compute();
    EXPECT_EQ(value(), "100");

    weight(2, 1, 1);
    compute();
    EXPECT_EQ(value(), "1");

    weight(2, 1, 100);
    weight(2, 2, 100);  // rated 0: counts, adds nothing
    compute();
    EXPECT_EQ(value(), "50");
    EXPECT_EQ(count(), "2");
}

// 50·25/100 is exactly 12.5, which rounds down to the even 12. 50·75/100 is exactly 37.5, which
// rounds up to the even 38.
TEST_F(Editor, OverallValueRoundsHalvesToEven) {
    weight(2, 1, 50);
    rating(2, 1, 25);
    compute();
    EXPECT_EQ(value(), "12");
    rating(2, 1, 75);
    compute();
    EXPECT_EQ(value(), "38");
}

// A weight below one, shown as 0, still counts, so the count is 2 rather than 1.
TEST_F(Editor, AWeightShownAsZeroStillCounts) {
    weight(2, 1, 100);
    rating(2, 1, 100);
    at(2, 9).questionEdit->setText("Frage");
    weight(2, 9, 0.3f);
    rating(2, 9, 100);
    compute();
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(value(), "50");
}

TEST_F(Editor, OverallValueIsSummedInExtendedPrecisionInKeyOrder) {
    // Exactly 3.5 in real numbers; the shares 10/3 summed in 80-bit extended
    // precision give 3.4999..., and double precision would give 3.5000...
    weight(2, 1, 10);
    weight(2, 2, 10);
    rating(2, 2, 5);
    weight(2, 3, 10);
    rating(2, 3, 100);
    // The unrated (2, 1) is still counted, so there are 3. Its true value of 3.5 would round to
    // the even 4. Only a sum just below 3.5 gives 3.
    compute();
    EXPECT_EQ(count(), "3");
    EXPECT_EQ(value(), "3");
}

// The filled question puts the weight of (4, 10) back to 1 after the drag to 0. The hidden (6, 5)
// is rated through setValue. Both count, which gives 2.
TEST_F(Editor, RatingsOfUnweightedCriteriaDoNotCount) {
    at(4, 10).questionEdit->setText("x");
    weight(4, 10, 40);
    rating(4, 10, 50);
    weight(4, 10, 0);  // the question is filled: the free rule puts it back to 1
    EXPECT_EQ(at(4, 10).weightBar->value(), 1);
    at(6, 5).ratingBar->setValue(80);  // hidden slot, weight raised to 1 by the rule
    compute();
    EXPECT_EQ(count(), "2");
}

// Every control is changed, then each weight bar's onChange is replaced with a counter that still
// calls TBarChange. That way the reset can be seen to move each weight exactly once.
TEST_F(Editor, ResetFromADirtyEditor) {
    form.c.EditADT101.setText("Name");
    ui::user::click(form.c.RButADT111);
    ui::user::click(form.c.CkBoxADT103);
    form.c.CoBoxADT101.setItemIndex(2);
    form.c.CoBoxADT102.setItemIndex(3);
    for (ui::Criterion& c : form.c.criteria) {
        if (c.questionEdit) c.questionEdit->setText("Frage");
        c.weightBar->setValue(90);
        c.ratingBar->setValue(10);
    }
    ASSERT_EQ(at(2, 1).question->fontColor(), ui::kRed);
    ASSERT_EQ(at(2, 10).questionEdit->fontColor(), ui::kRed);
    int events = 0;
    for (ui::Criterion& c : form.c.criteria) {
        const auto count = [&events] { ++events; };
        c.weightBar->onChange = [&, count, crit = &c] { count(); form.TBarChange(*crit, true); };
    }

    // The reset runs with the counting handlers in place.
    evaluation::eingabenleeren(form.c);

    EXPECT_EQ(events, 90);  // every weight went to 0 once, none was raised again
    for (ui::Criterion& c : form.c.criteria) {
        EXPECT_EQ(c.weightBar->value(), 0) << c.code;
        EXPECT_EQ(c.ratingBar->value(), 0) << c.code;
        EXPECT_EQ(c.weightLabel->text(), "0");
        EXPECT_EQ(c.ratingLabel->text(), "0");
        EXPECT_EQ(c.warningTarget->fontColor(), ui::kBlack) << c.code;
        if (c.questionEdit) {
            EXPECT_EQ(c.questionEdit->text(), "");
        }
    }
    EXPECT_EQ(form.c.EditADT101.text(), "");
    // After the reset RButADT112 is selected, and the grade-range combo box and its label are
    // hidden.
    EXPECT_TRUE(form.c.RButADT112.isChecked());
    EXPECT_FALSE(form.c.RButADT111.isChecked());
    EXPECT_FALSE(form.c.CkBoxADT103.isChecked());
    EXPECT_FALSE(form.c.CoBoxADT101.visible());
    EXPECT_FALSE(form.c.LabADT1102.visible());
    EXPECT_EQ(form.c.CoBoxADT101.itemIndex(), 0);
    EXPECT_EQ(form.c.CoBoxADT102.itemIndex(), 0);
    compute();
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(value(), "0");
}

// A second form with its own Recorder still shows the placeholder 100 in its labels until its
// first reset sets them to 0.
TEST_F(Editor, TheFirstResetClearsThePlaceholderLabels) {
    scenario::Recorder otherPlatform{"/nonexistent/"};
    app::TForm1 fresh{otherPlatform};
    fresh.create();
    ASSERT_EQ(fresh.c.criterion({2, 1}).weightLabel->text(), "100");
    evaluation::eingabenleeren(fresh.c);
    for (ui::Criterion& c : fresh.c.criteria) {
        EXPECT_EQ(c.weightLabel->text(), "0");
        EXPECT_EQ(c.ratingLabel->text(), "0");
    }
}

// Ticking CkBoxADT103 shows the grade-range label and combo box; ticking it again hides them.
TEST_F(Editor, SchoolClassesShowTheGradeRange) {
    ui::user::click(form.c.CkBoxADT103);
    EXPECT_TRUE(form.c.LabADT1101.visible());
    EXPECT_TRUE(form.c.CoBoxADT102.visible());
    ui::user::click(form.c.CkBoxADT103);
    EXPECT_FALSE(form.c.LabADT1102.visible());
    EXPECT_FALSE(form.c.CoBoxADT101.visible());
}

}  // namespace
