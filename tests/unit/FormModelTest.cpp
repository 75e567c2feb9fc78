// The form model's event rules, on a small form of its own.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "ui/Form.h"
#include "ui/UserActions.h"

namespace {

// Members are initialised in the order they are declared, so the recorder exists before the form,
// and the form exists before every control added to it. The controls are made in tab order, and
// all except the panel sit on the panel, so hiding the panel hides them all.
struct SmallForm : ::testing::Test {
    scenario::Recorder platform{"/tmp/"};
    ui::Form form{platform, 800, 600};
    // A null parent puts the panel at the top level of the form.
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
    // Handlers append to this list in the order they fire, so the tests can check both which
    // events fired and their order.
    std::vector<std::string> events;

    // SetUp runs before any test calls finishLoading, so these setters count as design values and
    // raise nothing; the handlers are attached last.
    void SetUp() override {
        combo.setItems({"a", "b"});
        combo.setItemIndex(0);
        // yes and no share group "g", and other is alone in group "h", so checking other must not
        // affect the pair.
        yes.setGroupName("g");
        no.setGroupName("g");
        other.setGroupName("h");
        grid.setColumnCount(3);
        grid.setRowCount(5);
        box.onChange = [this] { events.push_back("box"); };
        // The handler reads the index when it runs, so the text recorded shows the value the combo
        // held when the event fired.
        combo.onChange = [this] { events.push_back("combo " + std::to_string(combo.itemIndex())); };
        bar.onChange = [this] { events.push_back("bar"); };
        first.onExit = [this] { events.push_back("exit first"); };
        second.onExit = [this] { events.push_back("exit second"); };
    }
};

// Without finishLoading, the setters change values without calling handlers.
TEST_F(SmallForm, DesignValuesRaiseNothing) {
    box.setIsChecked(true);
    combo.setItemIndex(1);
    bar.setValue(5);
    EXPECT_TRUE(events.empty());
}

TEST_F(SmallForm, ChangeEventsFireOnceBeforeTheSetterReturnsAndOnlyOnARealChange) {
    form.finishLoading();
    float seen = -1;
    // This handler replaces the one set in SetUp and reads the value inside the event, so seen
    // shows the value was stored before the handler ran and before setValue returned.
    bar.onChange = [&] { seen = bar.value(); };
    bar.setValue(37.6f);
    EXPECT_FLOAT_EQ(seen, 37.6f);
    seen = -1;
    // Setting the same value again leaves seen at -1, because no event fires.
    bar.setValue(37.6f);
    EXPECT_EQ(seen, -1);

    combo.setItemIndex(1);
    combo.setItemIndex(1);
    box.setIsChecked(true);
    box.setIsChecked(true);
    // Each second call repeats the current value, so only the first call of each pair is recorded.
    EXPECT_EQ(events, (std::vector<std::string>{"combo 1", "box"}));
}

TEST_F(SmallForm, ComboIndexRules) {
    form.finishLoading();
    // Any index below -1 is mapped to -1, and the change from 0 to -1 raises "combo -1".
    combo.setItemIndex(-5);
    EXPECT_EQ(combo.itemIndex(), -1);
    combo.setItemIndex(-1);  // the same after the mapping: no event
    // The combo has two entries, yet index 7 is stored unchanged and raises an event.
    combo.setItemIndex(7);   // beyond the last entry: kept
    EXPECT_EQ(combo.itemIndex(), 7);
    EXPECT_EQ(events, (std::vector<std::string>{"combo -1", "combo 7"}));
}

TEST_F(SmallForm, TrackBarStaysWithinItsRange) {
    // The bar clamps to 0 through 100 even before loading finishes: 150 becomes 100 and -3 becomes
    // 0.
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

// Cells are addressed as column then row. Shrinking to one row and growing back to three drops the
// "x" in row 2 but keeps row 0. Reading outside the grid gives an empty string, while writing to
// column 3 of a three-column grid throws.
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
    // Typing into an edit focuses it, so typing into the second edit takes the focus from the
    // first and raises the first edit's exit.
    ui::user::type(first, "abc");
    ui::user::type(second, "def");
    // Leaving the second edit raises its exit and leaves no edit focused.
    ui::user::leave(second);
    EXPECT_EQ(events, (std::vector<std::string>{"exit first", "exit second"}));
    EXPECT_EQ(form.focusedEdit(), nullptr);
}

TEST_F(SmallForm, HidingTheFocusedEditTakesTheFocusAway) {
    form.finishLoading();
    ui::user::type(first, "abc");
    // Hiding the parent panel hides the focused edit, which loses the focus and raises its exit.
    panel.setVisible(false);
    EXPECT_EQ(events, (std::vector<std::string>{"exit first"}));
    EXPECT_FALSE(first.focused());
}

TEST_F(SmallForm, TypingIsCutToTheMaximumLength) {
    form.finishLoading();
    first.setMaxLength(3);
    // The six typed characters are cut to the three that setMaxLength allows.
    ui::user::type(first, "abcdef");
    EXPECT_EQ(first.text(), "abc");
}

TEST_F(SmallForm, AnErrorEscapingAHandlerIsReportedAndTheStateKept) {
    form.finishLoading();
    // The handler throws; the click must still check the box, and the error reaches
    // platform.errors instead of escaping click.
    box.onChange = [] { throw std::runtime_error("broken"); };
    ui::user::click(box);
    EXPECT_TRUE(box.isChecked());
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors.front(), "broken");
}

TEST_F(SmallForm, NegativeSizesBecomeZero) {
    // The negative width and height are stored as 0.
    panel.setBounds(1, 2, -5, -1);
    EXPECT_EQ(panel.width(), 0);
    EXPECT_EQ(panel.height(), 0);
}

}  // namespace

namespace {

// Tab order: a container's children in the order they were made, unless the
// design moves one; only what the user can reach now.
TEST_F(SmallForm, TabGoesThroughTheReachableControlsInTabOrderAndRoundTheEnd) {
    form.finishLoading();
    // Made: box, combo, bar, yes, no, other, first, second, grid. The second
    // edit is moved to the front.
    second.setTabOrder(0);
    yes.setVisible(false);
    no.setEnabled(false);
    ui::user::focus(second);
    // The order is second, box, combo, bar, yes, no, other, first, grid. Starting from second, Tab
    // skips the hidden yes and the disabled no, runs to grid, wraps round to second and goes on to
    // box.
    const std::vector<ui::Control*> expected = {&box, &combo, &bar, &other, &first, &grid, &second, &box};
    for (ui::Control* next : expected) {
        // Each key goes to whichever control holds the focus at that moment.
        ui::user::key(*form.focusedControl(), ui::user::Key::Tab);
        EXPECT_EQ(form.focusedControl(), next) << next->name();
    }
    // Backtab from box steps back to second, which comes just before it in the order.
    ui::user::key(box, ui::user::Key::Backtab);
    EXPECT_EQ(form.focusedControl(), &second);
    // Leaving an edit by Tab raises its exit event.
    EXPECT_EQ(events, (std::vector<std::string>{"exit second", "exit first", "exit second"}));
}

TEST_F(SmallForm, TabLeadsIntoTheShownPageOnlyAndAPageLeftHandsTheFocusToTheTabs) {
    // The tab control is added at the top level, beside the panel; hiding the panel leaves the
    // tabs and their pages as the only reachable controls.
    auto& tabs = form.add<ui::TabControl>("TConOne", nullptr);
    auto& page1 = form.add<ui::TabPage>("TabItemOne", &tabs);
    auto& page2 = form.add<ui::TabPage>("TabItemTwo", &tabs);
    auto& onPage1 = form.add<ui::Edit>("EditOnOne", &page1);
    auto& onPage2 = form.add<ui::Edit>("EditOnTwo", &page2);
    panel.setVisible(false);
    form.finishLoading();
    // The handler is attached after finishLoading, so it catches the exits of the first-page edit
    // that come later in this test.
    onPage1.onExit = [this] { events.push_back("exit page 1"); };
    ui::user::key(tabs, ui::user::Key::Tab);
    EXPECT_EQ(form.focusedControl(), &onPage1);
    // The second page is not shown, and nothing else is reachable, so Tab from the first page's
    // edit comes back round to the tabs; this raises the first "exit page 1".
    ui::user::key(onPage1, ui::user::Key::Tab);
    EXPECT_EQ(form.focusedControl(), &tabs);
    // Right on the tabs shows the next page; Tab then leads into it.
    ui::user::key(tabs, ui::user::Key::Right);
    EXPECT_EQ(tabs.tabIndex(), 1);
    ui::user::key(tabs, ui::user::Key::Tab);
    EXPECT_EQ(form.focusedControl(), &onPage2);
    // Showing page one moves the focus off onPage2, which has no exit handler, so nothing is
    // recorded.
    tabs.setTabIndex(0);
    ui::user::focus(onPage1);
    // Switching to page two hides the focused edit, so the focus goes to the tabs and the second
    // "exit page 1" is raised.
    tabs.setTabIndex(1);
    EXPECT_EQ(form.focusedControl(), &tabs);
    EXPECT_EQ(events, (std::vector<std::string>{"exit page 1", "exit page 1"}));
}

TEST_F(SmallForm, KeysOnATrackBarAndAComboBox) {
    form.finishLoading();
    using ui::user::Key;
    bar.setValue(37.5f);
    // Traced from 37.5: the arrow keys move by 1 and the page keys by 10, End and Home jump to 100
    // and 0, Up at 100 and PageDown at 0 stay where they are, and Return leaves the value alone.
    const std::pair<Key, float> barSteps[] = {{Key::Right, 38.5f}, {Key::Up, 39.5f},   {Key::Left, 38.5f},
                                              {Key::Down, 37.5f},  {Key::PageUp, 47.5f}, {Key::PageDown, 37.5f},
                                              {Key::End, 100},     {Key::Up, 100},       {Key::Home, 0},
                                              {Key::PageDown, 0},  {Key::Return, 0}};
    for (const auto& [key, value] : barSteps) {
        ui::user::key(bar, key);
        EXPECT_FLOAT_EQ(bar.value(), value) << ui::user::keyName(key);
    }
    // After the keys, the bar holds the focus.
    EXPECT_TRUE(bar.focused());

    combo.setItems({"a", "b", "c"});
    // Starting at index 0 with three entries: the moves stop at the first and last entries, so
    // Down at index 2 and Up at index 0 leave the index unchanged, and PageDown from 1 stops at 2.
    const std::pair<Key, int> comboSteps[] = {{Key::Down, 1},     {Key::PageDown, 2}, {Key::Down, 2}, {Key::Home, 0},
                                              {Key::Up, 0},       {Key::End, 2},      {Key::PageUp, 1}};
    for (const auto& [key, index] : comboSteps) {
        ui::user::key(combo, key);
        EXPECT_EQ(combo.itemIndex(), index) << ui::user::keyName(key);
    }
    // An index beyond the entries shows none: Down chooses the first.
    combo.setItemIndex(7);
    ui::user::key(combo, Key::Down);
    EXPECT_EQ(combo.itemIndex(), 0);
}

TEST_F(SmallForm, KeysOnAGridMoveAmongTheShownRowsAndReturnOpens) {
    form.finishLoading();
    using ui::user::Key;
    // The bounds give a height of 100, and at 20 per row that makes 5 rows; one is the header,
    // which leaves the 4 rows per page checked next. Column 0 has width 0, and this trace never
    // chooses it.
    grid.setRowCount(12);
    grid.setColWidth(0, 0);
    grid.setRowHeight(20);
    grid.setBounds(0, 0, 300, 100);  // 4 rows below the header
    ASSERT_EQ(grid.rowsPerPage(), 4);
    // The shown rows are listed in display order, so movement follows this list rather than the
    // row numbers; row 4 and the header row are not shown.
    grid.setShownRows({11, 2, 3, 5, 6, 7, 8, 9, 10});
    grid.onSelectCell = [this](int col, int row, bool&) {
        events.push_back(std::to_string(col) + "," + std::to_string(row));
    };
    grid.onDblClick = [this] { events.push_back("open " + std::to_string(grid.selectedRow())); };
    // Traced: Return with no row chosen does nothing, and the first Down chooses the first shown
    // row, 11. The next Down moves to 2. PageDown moves four places to 7, then stops at the last
    // shown row, 10. Up goes to 9 and Home to 11. Right stops at column 2 but still raises the
    // select event, and Enter opens row 10.
    for (Key key : {Key::Return, Key::Down, Key::Down, Key::PageDown, Key::PageDown, Key::Up, Key::Home, Key::Right,
                    Key::Right, Key::Right, Key::Left, Key::End, Key::Enter})
        ui::user::key(grid, key);
    EXPECT_EQ(events, (std::vector<std::string>{"1,11", "1,2", "1,7", "1,10", "1,9", "1,11", "2,11", "2,11",
                                                "2,11", "1,11", "1,10", "open 10"}));
    // A row no longer shown is no chosen row: Return opens nothing.
    grid.setShownRows({2, 3});
    events.clear();
    ui::user::key(grid, Key::Return);
    EXPECT_TRUE(events.empty());
    // With no selection, End chooses the last shown row, 3, in column 1.
    grid.clearSelection();
    ui::user::key(grid, Key::End);
    EXPECT_EQ(events, (std::vector<std::string>{"1,3"}));
}

}  // namespace
