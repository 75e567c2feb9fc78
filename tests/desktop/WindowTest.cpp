// The real window over the real form: widgets found by their control names,
// driven with Qt's input events, checked against the model and the files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "ProgramWindow.h"
#include "SliderGeometry.h"
#include "app/main.h"
#include "desktop/QtPlatform.h"
#include "desktop/Window.h"
#include "ui/UserActions.h"

namespace {

// Only form creation and the shown window; tests that need keyboard focus call activate()
// themselves.
struct WindowTest : ProgramWindow {
    void SetUp() override { create(); }

    void clickStart() {
        QTest::mouseClick(&widget<QPushButton>("ButStartSTART"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The editor, as the list screen's buttons will open it.
    void showEditor() {
        clickStart();
        form1.form.dispatch([&] {
            c.PanMain.setVisible(false);
            c.PanAppDet.setVisible(true);
        });
    }

    // Keyboard focus needs the active window.
    void activate() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Counts the exit events of an edit.
    std::function<int()> countExits(ui::Edit& edit) {
        // The counter is shared between the new handler and the returned reader, so it outlives
        // this call; the edit's earlier handler still runs after each count, and a missing one is
        // skipped.
        auto count = std::make_shared<int>(0);
        auto handler = edit.onExit;
        edit.onExit = [count, handler] {
            ++*count;
            if (handler) handler();
        };
        return [count] { return *count; };
    }
};

// Presses must land on the handle for a drag to move it; where it lies comes from the style
// through sliderPart.
QPoint handleCentre(QSlider& slider) { return sliderPart(slider, QStyle::SC_SliderHandle).center(); }

TEST_F(WindowTest, StartWritesTheLanguageFileAndShowsTheList) {
    // With no language file yet, the start screen shows English captions; the start click then
    // writes "1".
    ASSERT_FALSE(QFile::exists(folder + "lang.txt"));
    EXPECT_EQ(widget<QPushButton>("ButStartSTART").text(), "BEGIN");
    EXPECT_TRUE(widget("PanStart").isVisible());
    EXPECT_FALSE(widget("PanMain").isVisible());

    clickStart();

    QFile file(folder + "lang.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "1\n");
    EXPECT_TRUE(widget("PanMain").isVisible());
    EXPECT_FALSE(widget("PanStart").isVisible());
    EXPECT_EQ(widget<QPushButton>("ButMainENDE").text(), "END");
    const QAbstractItemModel& list = *widget<QTableView>("TGridMain").model();
    EXPECT_EQ(list.headerData(0, Qt::Horizontal).toString(), "Name des APP");
}

// Each case changes the model inside dispatch and then checks the widget. The comma operator lets
// one lambda make two changes.
TEST_F(WindowTest, ModelChangesReachTheirWidgets) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"label text", [&] { c.LabStartTutorial2.setText(" zwei  Leerzeichen "); },
         [&] { EXPECT_EQ(widget<QLabel>("LabStartTutorial2").text(), " zwei  Leerzeichen "); }},
        {"visibility", [&] { c.ButStartENDE.setVisible(false); },
         [&] { EXPECT_FALSE(widget("ButStartENDE").isVisible()); }},
        {"geometry, rounded", [&] { c.ButStartENDE.setBounds(10.6, 20.4, 100.5, 30.2); },
         [&] { EXPECT_EQ(widget("ButStartENDE").geometry(), QRect(11, 20, 101, 30)); }},
        {"font colour", [&] { c.LabStartTutorial2.setFontColor(ui::kRed); },
         [&] { EXPECT_EQ(widget("LabStartTutorial2").palette().color(QPalette::WindowText), QColor(Qt::red)); }},
        {"combo index beyond the entries", [&] { c.CoBoxADT101.setItemIndex(20); },
         [&] { EXPECT_EQ(widget<QComboBox>("CoBoxADT101").currentIndex(), -1); }},
        {"radio group", [&] { c.RButADT111.setIsChecked(true), c.RButADT112.setIsChecked(true); },
         [&] {
             EXPECT_FALSE(widget<QRadioButton>("RButADT111").isChecked());
             EXPECT_TRUE(widget<QRadioButton>("RButADT112").isChecked());
         }},
        {"tab caption and page", [&] { c.tabItem[3]->setText("Didaktik I"), c.TConAD.setTabIndex(2); },
         [&] {
             auto& tabs = widget<QTabWidget>("TConAD");
             EXPECT_EQ(tabs.tabText(2), "Didaktik I");
             EXPECT_EQ(tabs.currentWidget(), &widget("TabItem03"));
         }},
    };
    // Cases run in order on one window, so a later case sees what earlier ones changed.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        form1.form.dispatch(k.change);
        k.check();
    }
    // Set by the language of the start screen during form creation: blue,
    // and as wide as its text in the button's own font plus the padding.
    auto& tutorial = widget<QPushButton>("ButStartTutorial1");
    EXPECT_EQ(tutorial.palette().color(QPalette::ButtonText), QColor(Qt::blue));
    // The button's width is its text's advance in its own font plus 10.
    EXPECT_EQ(tutorial.width(), tutorial.fontMetrics().horizontalAdvance(tutorial.text()) + 10);
    EXPECT_TRUE(widget<QPlainTextEdit>("MemoStart").toPlainText().startsWith("This decision support system"));
}

// The slider counts in hundredths of the model's value, so pixel drags land between whole numbers.
TEST_F(WindowTest, DraggingASliderGivesTheModelFractionalValues) {
    showEditor();
    ui::TrackBar& bar = *c.criterion({2, 1}).ratingBar;
    auto& slider = widget<QSlider>(bar.name());
    ASSERT_TRUE(slider.isVisible());

    const QPoint start = handleCentre(slider);
    QTest::mousePress(&slider, Qt::LeftButton, {}, start);
    // At 53 and at 101 px right of the handle the model's value must be fractional and equal the
    // slider's value over 100.
    for (int dx : {53, 101}) {
        QTest::mouseMove(&slider, start + QPoint(dx, 0));
        SCOPED_TRACE(dx);
        EXPECT_GT(bar.value(), 0.0f);
        // A whole value here would mean the slider's steps are rounded on their way into the
        // model.
        EXPECT_NE(bar.value(), std::round(bar.value())) << "a whole value: " << bar.value();
        EXPECT_FLOAT_EQ(bar.value(), slider.value() / 100.0f);
    }
    // After the release, the label shows the rating rounded to the nearest whole number.
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, start + QPoint(101, 0));
    // The rating's label follows, through the program's own rule.
    EXPECT_EQ(widget<QLabel>(c.criterion({2, 1}).ratingLabel->name()).text(),
              QString::number(std::lround(bar.value())));
}

// The model refuses the weight, and the slider is set back to 0 even while the mouse still holds
// it down.
TEST_F(WindowTest, TheSliderFollowsTheModelEvenWhileDragged) {
    showEditor();
    // A free criterion without a question keeps its weight at 0.
    ui::TrackBar& bar = *c.criterion({2, 9}).weightBar;
    auto& slider = widget<QSlider>(bar.name());
    const QPoint start = handleCentre(slider);
    QTest::mousePress(&slider, Qt::LeftButton, {}, start);
    QTest::mouseMove(&slider, start + QPoint(80, 0));
    EXPECT_TRUE(slider.isSliderDown());
    EXPECT_EQ(bar.value(), 0.0f);
    EXPECT_EQ(slider.value(), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, start + QPoint(80, 0));
}

// One change from the model must give exactly one onChange, though the slider's own value changes
// as well. The wrapper calls the earlier handler without a check, so the bar must already have
// one.
TEST_F(WindowTest, AModelValueReachesTheSliderWithoutASecondEvent) {
    showEditor();
    ui::TrackBar& bar = *c.criterion({2, 1}).ratingBar;
    int events = 0;
    auto handler = bar.onChange;
    bar.onChange = [&] {
        ++events;
        handler();
    };
    form1.form.dispatch([&] { bar.setValue(37.456f); });
    EXPECT_EQ(events, 1);
    // 37.456 × 100 = 3745.6, which the slider holds as 3746; the model keeps its exact value.
    EXPECT_EQ(widget<QSlider>(bar.name()).value(), 3746);
    EXPECT_FLOAT_EQ(bar.value(), 37.456f);
}

TEST_F(WindowTest, GridClicksReportTheGridsOwnRowAndTheDoubleClickComesAfter) {
    clickStart();
    ui::Grid& grid = c.TGridMain;
    form1.form.dispatch([&] {
        // The grid's row 0 holds the headings, so four rows give the view three, and view row 1 is
        // the grid's row 2.
        grid.setRowCount(4);
        for (int row = 1; row <= 3; ++row)
            for (int col = 0; col < grid.columnCount(); ++col) grid.setCell(col, row, "Z" + std::to_string(row));
    });
    QCoreApplication::processEvents();
    auto& view = widget<QTableView>("TGridMain");
    ASSERT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(view.model()->index(1, 0).data().toString(), "Z2");
    // A grid column of width 0 is hidden in the view.
    EXPECT_TRUE(view.isColumnHidden(6));  // width 0

    std::vector<std::string> events;
    grid.onSelectCell = [&](int col, int row, bool&) {
        events.push_back("select " + std::to_string(col) + " " + std::to_string(row));
    };
    grid.onDblClick = [&] { events.push_back("double on row " + std::to_string(grid.selectedRow())); };
    // The cell at view row 1, column 2 is reported as column 2 and the grid's row 2.
    const QPoint cell = view.visualRect(view.model()->index(1, 2)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, cell);
    // The double click adds no second select, and the release after it adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"select 2 2", "double on row 2"}));
}

TEST_F(WindowTest, TabClicksAndTypingGoThroughTheModel) {
    showEditor();
    // Typing and focus changes need the active window.
    activate();
    int pageClicks = 0;
    auto handler = c.TabItem01.onClick;
    // Wrapped so that the tab click is counted and the program's own handler still runs.
    c.TabItem01.onClick = [&] {
        ++pageClicks;
        handler();
    };
    auto& tabs = widget<QTabWidget>("TConAD");
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(0).center());
    EXPECT_EQ(c.TConAD.tabIndex(), 0);
    EXPECT_EQ(pageClicks, 1);
    EXPECT_EQ(tabs.currentWidget(), &widget("TabItem01"));

    const auto nameExits = countExits(c.EditADT101);
    const auto contentExits = countExits(c.EditADT102);
    QTest::mouseClick(&widget("EditADT101"), Qt::LeftButton);
    EXPECT_EQ(form1.form.focusedEdit(), &c.EditADT101);
    // Sixty characters typed, fifty kept: the name edit holds no more than that.
    QTest::keyClicks(&widget("EditADT101"), QString(60, QChar(u'ß')));
    EXPECT_EQ(c.EditADT101.text(), QString(50, QChar(u'ß')).toStdString());

    QTest::mouseClick(&widget("EditADT102"), Qt::LeftButton);
    EXPECT_EQ(form1.form.focusedEdit(), &c.EditADT102);
    // Moving into the content edit leaves the name edit once.
    EXPECT_EQ(nameExits(), 1);
    // Into a check box: the edit is left before the box is checked.
    QTest::mouseClick(&widget("CkBoxADT101"), Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_TRUE(c.CkBoxADT101.isChecked());
    EXPECT_EQ(form1.form.focusedEdit(), nullptr);
    EXPECT_EQ(contentExits(), 1);
    EXPECT_EQ(nameExits(), 1);
}

// The same indicator point is clicked on each button; the group is kept by the model, not by Qt.
TEST_F(WindowTest, RadioButtonClicksShowTheModelsGroup) {
    showEditor();
    form1.form.dispatch([&] { c.TConAD.setTabIndex(0); });
    auto& yes = widget<QRadioButton>("RButADT111");
    auto& no = widget<QRadioButton>("RButADT112");
    const QPoint indicator(8, 12);
    QTest::mouseClick(&yes, Qt::LeftButton, {}, indicator);
    // A second click on a checked button would uncheck it in Qt alone.
    QTest::mouseClick(&yes, Qt::LeftButton, {}, indicator);
    // The second click on the checked button leaves both model and widget checked.
    EXPECT_TRUE(c.RButADT111.isChecked());
    EXPECT_TRUE(yes.isChecked());
    QTest::mouseClick(&no, Qt::LeftButton, {}, indicator);
    EXPECT_FALSE(c.RButADT111.isChecked());
    EXPECT_FALSE(yes.isChecked());
    EXPECT_TRUE(no.isChecked());
    // Another platform's pair shares the group box, not the group.
    QTest::mouseClick(&widget("RButADT121"), Qt::LeftButton, {}, indicator);
    EXPECT_TRUE(c.RButADT121.isChecked());
    EXPECT_TRUE(no.isChecked());
}

TEST_F(WindowTest, HidingTheFocusedEditLeavesTheFocusNowhere) {
    showEditor();
    activate();
    ui::Edit& first = *c.criterion({2, 9}).questionEdit;
    ui::Edit& next = *c.criterion({2, 10}).questionEdit;
    const auto firstExits = countExits(first);
    const auto nextExits = countExits(next);

    // The focus is given through the model, and the widget follows.
    ui::user::focus(first);
    EXPECT_EQ(QApplication::focusWidget(), &widget(first.name()));

    form1.form.dispatch([&] { c.criterion({2, 9}).row->setVisible(false); });
    // Qt would move its focus on by itself; the window follows the model,
    // which gives it to nobody and hears of no focus on the next edit.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    // The model's focus is cleared as well; the hidden edit is left once, and the next edit is
    // never entered.
    EXPECT_EQ(form1.form.focusedControl(), nullptr);
    EXPECT_EQ(firstExits(), 1);
    EXPECT_EQ(nextExits(), 0);
}

// The form's client area takes the whole window; the list panel keeps 8 px on every side: 1100 −
// 16 = 1084, 700 − 16 = 684.
TEST_F(WindowTest, ResizingTheWindowLaysOutTheForm) {
    clickStart();
    window.resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(form1.form.clientWidth(), 1100);
    EXPECT_EQ(form1.form.clientHeight(), 700);
    EXPECT_EQ(widget("PanMain").geometry(), QRect(8, 8, 1084, 684));
}

TEST_F(WindowTest, TheWindowIsNeverSmallerThanItsMenusNeed) {
    clickStart();
    // Asked for 800 × 500, the window stays at 1024 × 600, and the form is laid out at that size.
    window.resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(1024, 600));
    EXPECT_EQ(form1.form.clientWidth(), 1024);
    EXPECT_EQ(form1.form.clientHeight(), 600);
    // No button of the list's or the editor's menu covers another.
    for (const char* menu : {"GBoxMain", "GBoxAppDet", "GBoxVgl"}) {
        std::vector<QRect> buttons;
        for (QPushButton* button : widget(menu).findChildren<QPushButton*>()) buttons.push_back(button->geometry());
        ASSERT_GE(buttons.size(), 2u) << menu;
        // Each pair of buttons is compared once, i before j.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(buttons[i].intersects(buttons[j])) << menu << " " << i << " " << j;
    }
}

TEST_F(WindowTest, TheWindowsCloseControlClosesTheForm) {
    // Closing the window also closes the form, and the window stays hidden after.
    window.close();
    EXPECT_TRUE(form1.form.closed());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, TheEndButtonClosesTheWindow) {
    // The end button works through the model, which closes the form and with it the window.
    QTest::mouseClick(&widget<QPushButton>("ButStartENDE"), Qt::LeftButton);
    EXPECT_TRUE(form1.form.closed());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

TEST_F(WindowTest, TabCaptionsAreNotCut) {
    showEditor();
    auto& tabs = widget<QTabWidget>("TConAD");
    QTabBar* bar = tabs.tabBar();
    ASSERT_EQ(bar->count(), 10);
    for (int i = 0; i < bar->count(); ++i) {
        EXPECT_FALSE(bar->tabText(i).isEmpty());
        // Each caption keeps at least 75 px, and at least its text's width plus the style's
        // horizontal tab spacing.
        EXPECT_GE(bar->tabRect(i).width(), 75);
        const int margins = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + margins)
            << bar->tabText(i).toStdString();
    }
}

}  // namespace
