// The form model's event rules, on a small form of its own.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "ui/Form.h"
#include "ui/UserActions.h"

namespace {

struct SmallForm : ::testing::Test {
    scenario::Recorder platform{"/tmp/"};
    ui::Form form{platform, 800, 600};
    ui::Panel& panel = form.add<ui::Panel>("PanOne", nullptr);
    ui::CheckBox& box = form.add<ui::CheckBox>("CkBoxOne", &panel);
    ui::ComboBox& combo = form.add<ui::ComboBox>("CoBoxOne", &panel);
    ui::TrackBar& bar = form.add<ui::TrackBar>("TBarOne", &panel);
    ui::RadioButton& yes = form.add<ui::RadioButton>("RButYes", &panel);
    ui::RadioButton& no = form.add<ui::RadioButton>("RButNo", &panel);
    ui::RadioButton& other = form.add<ui::RadioButton>("RButOther", &panel);
    ui::Edit& first = form.add<ui::Edit>("EditFirst", &panel);
    ui::Edit& second = form.add<ui::Edit>("EditSecond", &panel);
    ui::Grid& grid = form.add<ui::Grid>("TGridOne", &panel);
    std::vector<std::string> events;

    void SetUp() override {
        combo.setItems({"a", "b"});
        combo.setItemIndex(0);
        yes.setGroupName("g");
        no.setGroupName("g");
        other.setGroupName("h");
        grid.setColumnCount(3);
        grid.setRowCount(5);
        box.onChange = [this] { events.push_back("box"); };
        combo.onChange = [this] { events.push_back("combo " + std::to_string(combo.itemIndex())); };
        bar.onChange = [this] { events.push_back("bar"); };
        first.onExit = [this] { events.push_back("exit first"); };
        second.onExit = [this] { events.push_back("exit second"); };
    }
};

TEST_F(SmallForm, DesignValuesRaiseNothing) {
    box.setIsChecked(true);
    combo.setItemIndex(1);
    bar.setValue(5);
    EXPECT_TRUE(events.empty());
}

TEST_F(SmallForm, ChangeEventsFireOnceBeforeTheSetterReturnsAndOnlyOnARealChange) {
    form.finishLoading();
    float seen = -1;
    bar.onChange = [&] { seen = bar.value(); };
    bar.setValue(37.6f);
    EXPECT_FLOAT_EQ(seen, 37.6f);
    seen = -1;
    bar.setValue(37.6f);
    EXPECT_EQ(seen, -1);

    combo.setItemIndex(1);
    combo.setItemIndex(1);
    box.setIsChecked(true);
    box.setIsChecked(true);
    EXPECT_EQ(events, (std::vector<std::string>{"combo 1", "box"}));
}

TEST_F(SmallForm, ComboIndexRules) {
    form.finishLoading();
    combo.setItemIndex(-5);
    EXPECT_EQ(combo.itemIndex(), -1);
    combo.setItemIndex(-1);  // the same after the mapping: no event
    combo.setItemIndex(7);   // beyond the last entry: kept
    EXPECT_EQ(combo.itemIndex(), 7);
    EXPECT_EQ(events, (std::vector<std::string>{"combo -1", "combo 7"}));
}

TEST_F(SmallForm, TrackBarStaysWithinItsRange) {
    bar.setValue(150);
    EXPECT_EQ(bar.value(), 100.0f);
    bar.setValue(-3);
    EXPECT_EQ(bar.value(), 0.0f);
}

TEST_F(SmallForm, CheckingARadioButtonUnchecksOnlyItsGroup) {
    other.setIsChecked(true);
    yes.setIsChecked(true);
    no.setIsChecked(true);
    EXPECT_FALSE(yes.isChecked());
    EXPECT_TRUE(no.isChecked());
    EXPECT_TRUE(other.isChecked());
}

TEST_F(SmallForm, GridRowCountAndCellsOutside) {
    grid.setCell(0, 0, "header");
    grid.setCell(1, 2, "x");
    grid.setRowCount(1);
    grid.setRowCount(3);
    EXPECT_EQ(grid.cell(0, 0), "header");
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(grid.cell(1, 60), "");
    EXPECT_EQ(grid.cell(-1, 0), "");
    EXPECT_THROW(grid.setCell(0, 3, "y"), std::out_of_range);
}

TEST_F(SmallForm, FocusMovesRaiseTheExitOfTheEditThatHadIt) {
    form.finishLoading();
    ui::user::type(first, "abc");
    ui::user::type(second, "def");
    ui::user::leave(second);
    EXPECT_EQ(events, (std::vector<std::string>{"exit first", "exit second"}));
    EXPECT_EQ(form.focusedEdit(), nullptr);
}

TEST_F(SmallForm, HidingTheFocusedEditTakesTheFocusAway) {
    form.finishLoading();
    ui::user::type(first, "abc");
    panel.setVisible(false);
    EXPECT_EQ(events, (std::vector<std::string>{"exit first"}));
    EXPECT_FALSE(first.focused());
}

TEST_F(SmallForm, TypingIsCutToTheMaximumLength) {
    form.finishLoading();
    first.setMaxLength(3);
    ui::user::type(first, "abcdef");
    EXPECT_EQ(first.text(), "abc");
}

TEST_F(SmallForm, AnErrorEscapingAHandlerIsReportedAndTheStateKept) {
    form.finishLoading();
    box.onChange = [] { throw std::runtime_error("broken"); };
    ui::user::click(box);
    EXPECT_TRUE(box.isChecked());
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors.front(), "broken");
}

TEST_F(SmallForm, NegativeSizesBecomeZero) {
    panel.setBounds(1, 2, -5, -1);
    EXPECT_EQ(panel.width(), 0);
    EXPECT_EQ(panel.height(), 0);
}

}  // namespace
