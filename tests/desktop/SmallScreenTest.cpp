// The window on a school laptop's screen and by keyboard: pages that scroll
// when they do not fit, the keyboard focus following the form, keys on the
// list, columns dragged wider, and the list's highlight kept true.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "ProgramWindow.h"
#include "SliderGeometry.h"
#include "desktop/MessageBoxes.h"
#include "desktop/Widgets.h"
#include "ui/UserActions.h"

namespace {

struct SmallScreenTest : ProgramWindow {
    void SetUp() override {
        create();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void clickStart() {
        QTest::mouseClick(&widget<QPushButton>("ButStartSTART"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void resizeTo(int width, int height) {
        window.resize(width, height);
        QTest::qWait(50);
        ASSERT_EQ(window.size(), QSize(width, height));
    }

    // NEW APP on the list, by mouse.
    void newApp() {
        QTest::mouseClick(&widget<QPushButton>("ButMainNEU"), Qt::LeftButton);
        ASSERT_TRUE(c.PanAppDet.visible());
    }

    // A click on the tab of page 1 to 10.
    void clickTab(int page) {
        QTabBar& bar = *widget<QTabWidget>("TConAD").tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(page - 1).center());
        QCoreApplication::processEvents();
    }

    desktop::ScrollBox& pageBox(int page) { return dynamic_cast<desktop::ScrollBox&>(widget("GBoxADT" + std::to_string(page))); }

    QScrollBar& scrollBar(int page) { return *pageBox(page).area()->verticalScrollBar(); }

    // Where a widget of a page's box lies in the box's visible area.
    QRect shownIn(int page, QWidget& w) {
        return QRect(w.mapTo(pageBox(page).area()->viewport(), QPoint(0, 0)), w.size());
    }

    void pressKey(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }

    // Fills the list with three rows of the form's grid alone.
    void threeRows() {
        form1.form.dispatch([&] {
            ui::Grid& grid = c.TGridMain;
            grid.setRowCount(4);
            for (int row = 1; row <= 3; ++row) grid.setCell(0, row, "App " + std::to_string(row));
        });
        QCoreApplication::processEvents();
    }
};

TEST_F(SmallScreenTest, PagesScrollOnlyWhereTheirContentDoesNotFit) {
    clickStart();
    newApp();
    for (const QSize size : {QSize(1400, 900), QSize(1296, 821)}) {
        SCOPED_TRACE(size.width());
        resizeTo(size.width(), size.height());
        for (int page = 1; page <= 10; ++page) {
            clickTab(page);
            EXPECT_FALSE(scrollBar(page).isVisible()) << page;
            EXPECT_EQ(pageBox(page).size(), QSize(size.width() - 212, size.height() - 80));
        }
        // Every row where the form places it, relative to its box.
        clickTab(2);
        EXPECT_EQ(shownIn(2, widget("PanADT210")), QRect(8, 48 + 9 * 64, 794, 60));
        EXPECT_EQ(shownIn(1, widget("EditADT101")).topLeft(), QPoint(266, 51));
    }

    resizeTo(1280, 720);
    clickTab(2);
    QScrollBar& bar = scrollBar(2);
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(pageBox(2).size(), QSize(1280 - 212, 720 - 80));
    EXPECT_EQ(bar.value(), 0);
    // Scrolled to the end, row 10 lies wholly inside the box.
    bar.setValue(bar.maximum());
    const QRect row10 = shownIn(2, widget("PanADT210"));
    EXPECT_TRUE(pageBox(2).area()->viewport()->rect().contains(row10)) << row10.y() << " " << row10.height();

    // The narrowest window: the first page is cut at the right, and no key
    // left alone by a control scrolls it sideways.
    resizeTo(1024, 600);
    clickTab(1);
    QScrollArea& area = *pageBox(1).area();
    ASSERT_GT(pageBox(1).content()->width(), area.viewport()->width());
    QTest::keyClick(&area, Qt::Key_Right);
    QTest::keyClick(&area, Qt::Key_End);
    EXPECT_EQ(pageBox(1).content()->x(), 0);
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
}

// A wheel turned over a slider that has not the focus is left to what lies
// around it: the page scrolls (Qt passes an ignored wheel on to the parents).
TEST_F(SmallScreenTest, TheWheelMovesOnlyAFocusedSliderAndElseScrollsThePage) {
    clickStart();
    resizeTo(1280, 720);
    newApp();
    clickTab(2);
    QScrollBar& bar = scrollBar(2);
    ASSERT_TRUE(bar.isVisible());
    auto& slider = widget<QSlider>("TBarADT2B02");
    const QPointF at = sliderPart(slider, QStyle::SC_SliderHandle).center();
    const auto turnDown = [&](QWidget& target, QPointF pos) {
        QWheelEvent down(pos, target.mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&target, &down);
        return down.isAccepted();
    };
    EXPECT_FALSE(turnDown(slider, at));
    EXPECT_EQ(slider.value(), 0);
    QWidget& viewport = *pageBox(2).area()->viewport();
    EXPECT_TRUE(turnDown(viewport, slider.mapTo(&viewport, at)));
    EXPECT_GT(bar.value(), 0);

    ui::user::focus(*c.criterion({2, 2}).ratingBar);
    ASSERT_TRUE(slider.hasFocus());
    QWheelEvent up(at, slider.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &up);
    EXPECT_GT(slider.value(), 0);
    EXPECT_FLOAT_EQ(c.criterion({2, 2}).ratingBar->value(), slider.value() / 100.0f);
}

TEST_F(SmallScreenTest, TabFollowsTheFormAndBringsTheFocusedRowIntoView) {
    clickStart();
    resizeTo(1280, 720);
    newApp();
    EXPECT_EQ(QApplication::focusWidget(), &widget("EditADT101"));
    // The first page in reading order.
    for (const char* next : {"EditADT102", "EditADT103", "RButADT111", "RButADT112", "EditADT104"}) {
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &widget(next)) << next;
        EXPECT_TRUE(widget(next).objectName() == QString::fromStdString(c.form.focusedControl()->name()));
    }
    pressKey(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &widget("RButADT112"));

    // On a category page, row 9 and 10 come into view as Tab reaches them.
    clickTab(2);
    QScrollBar& bar = scrollBar(2);
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(form1.form.focusedControl(), &c.TConAD);
    int tabs = 0;
    while (QApplication::focusWidget() != &widget("TBarADT2B10") && tabs < 40) {
        pressKey(Qt::Key_Tab);
        ++tabs;
    }
    ASSERT_EQ(QApplication::focusWidget(), &widget("TBarADT2B10"));
    // Weight and rating of rows 1 to 8, then question, weight and rating of
    // rows 9 and 10.
    EXPECT_EQ(tabs, 8 * 2 + 2 * 3);
    EXPECT_GT(bar.value(), 0);
    const QRect row10 = shownIn(2, widget("PanADT210"));
    EXPECT_TRUE(pageBox(2).area()->viewport()->rect().contains(row10));

    // Keys move the focused slider only.
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(c.criterion({2, 10}).ratingBar->value(), 0.0f) << "a free criterion without a question stays at 0";
    pressKey(Qt::Key_Backtab);
    pressKey(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &widget("EditADT2F10"));
    QTest::keyClicks(QApplication::focusWidget(), "Gibt es Hilfen?");
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(c.criterion({2, 10}).ratingBar->value(), 10.0f);

    // Back up to the first rows: the view follows.
    while (QApplication::focusWidget() != &widget("TBarADT2G01") && tabs-- > 0) pressKey(Qt::Key_Backtab);
    EXPECT_LT(bar.value(), bar.maximum());
    EXPECT_TRUE(pageBox(2).area()->viewport()->rect().contains(shownIn(2, widget("PanADT201"))));
}

TEST_F(SmallScreenTest, NewAppPutsTheFocusIntoTheNameWhereverItWas) {
    clickStart();
    newApp();
    clickTab(2);
    // A click on the slider of row 3, then back to the list.
    auto& slider = widget<QSlider>("TBarADT2G03");
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(4, slider.height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), &slider);
    EXPECT_EQ(form1.form.focusedControl(), c.criterion({2, 3}).weightBar);
    desktop::onNextMessageBox([](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); });
    QTest::mouseClick(&widget<QPushButton>("ButADZurueck"), Qt::LeftButton);
    ASSERT_TRUE(c.PanMain.visible());

    newApp();
    // The window's focus waits there while the message box hands back the
    // window's activation.
    EXPECT_EQ(window.focusWidget(), &widget("EditADT101"));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(widget<QTabWidget>("TConAD").currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &widget("EditADT101"));
    EXPECT_EQ(form1.form.focusedControl(), &c.EditADT101);
    pressKey(Qt::Key_PageUp);
    for (ui::Criterion& criterion : c.criteria) EXPECT_EQ(criterion.weightBar->value(), 0.0f) << criterion.code;
}

TEST_F(SmallScreenTest, AFocusedSliderIsFramed) {
    clickStart();
    newApp();
    clickTab(2);
    auto& slider = widget<QSlider>("TBarADT2G01");
    const QColor highlight = slider.palette().color(QPalette::Highlight);
    const QPoint edge(1, slider.height() / 2);
    EXPECT_NE(slider.grab().toImage().pixelColor(edge), highlight);
    ui::user::focus(*c.criterion({2, 1}).weightBar);
    ASSERT_TRUE(slider.hasFocus());
    EXPECT_EQ(slider.grab().toImage().pixelColor(edge), highlight);
}

TEST_F(SmallScreenTest, ReturnAndEnterOnTheListOpenTheChosenRow) {
    clickStart();
    threeRows();
    std::vector<std::string> events;
    c.TGridMain.onSelectCell = [&](int, int row, bool&) { events.push_back("select " + std::to_string(row)); };
    c.TGridMain.onDblClick = [&] { events.push_back("open " + std::to_string(c.TGridMain.selectedRow())); };
    auto& view = widget<QTableView>("TGridMain");
    view.setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(c.form.focusedControl(), &c.TGridMain);
    QTest::keyClick(&view, Qt::Key_Return);  // no row chosen yet
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_End);
    QTest::keyClick(&view, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(events, (std::vector<std::string>{"select 1", "select 2", "open 2", "select 3", "open 3"}));
    EXPECT_EQ(view.currentIndex().row(), 2);
}

TEST_F(SmallScreenTest, TheListShowsNoRowChosenOnceThePointerIsZero) {
    clickStart();
    threeRows();
    auto& view = widget<QTableView>("TGridMain");
    const QPoint row2 = view.visualRect(view.model()->index(1, 0)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(c.LabADT1AktRow.text(), "2");
    EXPECT_TRUE(view.selectionModel()->isRowSelected(1, {}));

    form1.form.dispatch([&] { c.LabADT1AktRow.setText("0"); });
    EXPECT_FALSE(view.currentIndex().isValid());
    EXPECT_FALSE(view.selectionModel()->hasSelection());
    // The same row clicked again is chosen again, and opens.
    int opened = 0;
    c.TGridMain.onDblClick = [&] { ++opened; };
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(c.LabADT1AktRow.text(), "2");
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(opened, 1);
}

TEST_F(SmallScreenTest, ColumnsAreDraggedWiderAndTheLayoutStillDecidesTheGoals) {
    clickStart();
    resizeTo(1400, 900);
    auto& view = widget<QTableView>("TGridMain");
    QHeaderView& header = *view.horizontalHeader();
    ASSERT_EQ(header.sectionSize(0), 352);
    // Drag the right border of the name column 100 to the left.
    const QPoint border(header.sectionViewportPosition(0) + header.sectionSize(0) - 1, header.height() / 2);
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(header.viewport(), border - QPoint(50, 0));
    QTest::mouseMove(header.viewport(), border - QPoint(100, 0));
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, border - QPoint(100, 0));
    EXPECT_EQ(header.sectionSize(0), 252);
    EXPECT_EQ(c.TGridMain.colWidth(0), 252);
    // No sort came of the drag.
    EXPECT_EQ(c.TGridMain.sortColumn(), -1);

    // The further goals: narrowed by hand, then the layout's rule again.
    const int goals = 3;
    header.resizeSection(goals, 200);
    EXPECT_EQ(c.TGridMain.colWidth(goals), 200);
    resizeTo(1300, 900);
    EXPECT_TRUE(view.isColumnHidden(goals));
    resizeTo(1400, 900);
    EXPECT_EQ(header.sectionSize(goals), 336);
    EXPECT_EQ(header.sectionSize(0), 252);
}

TEST_F(SmallScreenTest, ReturnOnAFocusedButtonClicksIt) {
    clickStart();
    auto& button = widget<QPushButton>("ButMainNEU");
    button.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_TRUE(c.PanAppDet.visible());
    EXPECT_EQ(QApplication::focusWidget(), &widget("EditADT101"));
}

}  // namespace
