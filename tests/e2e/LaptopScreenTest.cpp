// The real program on a school laptop's screen (the X server's screen is
// the laptop's: 1280 x 720 or 1366 x 768), by mouse: START on the start
// screen, NEW APP, the last row of a category page scrolled into view and
// its rating dragged, the app saved and compared with two others. Each
// screen is kept as a screenshot named with the screen's size.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "Driving.h"
#include "SliderGeometry.h"
#include "desktop/MessageBoxes.h"
#include "desktop/Program.h"
#include "desktop/Widgets.h"

namespace {

// Three apps of a teacher's list, with a few weights and ratings each.
struct StoredApp {
    const char* name;
    const char* content;
    const char* value;
    int rating;  // of every weighted criterion
};
const StoredApp kApps[] = {
    {"Blitzrechnen", "Einmaleins", "80", 80},
    {"Rechenkönig", "Subtraktion", "60", 60},
    {"Zahlenzauber", "Addition bis 20", "35", 35},
};

void seed(const std::string& database) {
    SQLite::Database db(database, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE apps (id INTEGER, name TEXT, inhalt1 TEXT, inhalt2 TEXT, bewertung TEXT, linkand TEXT, "
            "linkios TEXT, linkonl TEXT, linkwin TEXT, linklin TEXT, pfand TEXT, pfios TEXT, pfonl TEXT, pfwin TEXT, "
            "pflin TEXT, uni TEXT, kiga TEXT, schule TEXT, klab TEXT, klbis TEXT)");
    for (int a = 0; a < static_cast<int>(std::size(kApps)); ++a) {
        const int id = a + 1;
        SQLite::Statement app(db, "INSERT INTO apps VALUES (?, ?, ?, '', ?, '', '', '', '', '', 'J', 'J', 'N', 'N', "
                                  "'N', 'N', 'N', 'J', '0', '3')");
        app.bind(1, id);
        app.bind(2, kApps[a].name);
        app.bind(3, kApps[a].content);
        app.bind(4, kApps[a].value);
        app.exec();
        const std::string n = (id < 10 ? "00" : "0") + std::to_string(id);
        db.exec("CREATE TABLE werte" + n + " (gewichtung TEXT, bewertung TEXT)");
        db.exec("CREATE TABLE fragen" + n + " (frage TEXT)");
        SQLite::Statement value(db, "INSERT INTO werte" + n + " VALUES (?, ?)");
        for (int i = 0; i < 90; ++i) {
            // The first three criteria of every category weighted.
            const bool weighted = i % 10 < 3;
            value.bind(1, weighted ? "80" : "0");
            value.bind(2, weighted ? std::to_string(kApps[a].rating) : "0");
            value.exec();
            value.reset();
        }
        for (int i = 0; i < 18; ++i) db.exec("INSERT INTO fragen" + n + " VALUES ('')");
    }
}

// Where the handle of a scroll bar is drawn.
QRect scrollHandle(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    option.subControls = QStyle::SC_ScrollBarSlider;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

struct LaptopScreenTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + "/";
    std::unique_ptr<desktop::Program> program;
    QWidget* window = nullptr;
    QString screenSize;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QDir().mkpath(folder + "logo"));
        ASSERT_TRUE(QFile::copy(LOGO_FOLDER "/logo.png", folder + "logo/logo.png"));
        ASSERT_TRUE(QDir().mkpath(SCREENSHOT_FOLDER));
        seed((folder + "appbewertung.db").toStdString());
        QFile lang(folder + "lang.txt");
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write("0\n");
        lang.close();
        program = std::make_unique<desktop::Program>(folder.toStdString());
        window = &program->window();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        screenSize = QString("%1x%2").arg(screen.width()).arg(screen.height());
    }

    template <class W = QWidget>
    W& widget(const char* name) {
        return e2e::widget<W>(*window, name);
    }

    // Where a widget lies in the window.
    QRect inWindow(QWidget& w) { return QRect(w.mapTo(window, QPoint(0, 0)), w.size()); }

    // Whether the whole widget is in sight: in the window, and in the
    // visible part of every scroll area around it.
    bool wholeInSight(QWidget& w) {
        if (!window->rect().contains(inWindow(w))) return false;
        if (desktop::ScrollBox* box = desktop::ScrollBox::around(&w)) {
            QWidget& viewport = *box->area()->viewport();
            return viewport.rect().contains(QRect(w.mapTo(&viewport, QPoint(0, 0)), w.size()));
        }
        return true;
    }

    void typeInto(const char* name, const QString& text) {
        auto& edit = widget<QLineEdit>(name);
        e2e::click(edit);
        ASSERT_EQ(QApplication::focusWidget(), &edit) << name;
        QTest::keyClicks(&edit, text);
    }

    // Drags a slider's handle with the mouse to about percent.
    void dragSlider(const char* name, double percent) {
        auto& slider = widget<QSlider>(name);
        const QRect handle = sliderPart(slider, QStyle::SC_SliderHandle);
        const QRect groove = sliderPart(slider, QStyle::SC_SliderGroove);
        const int span = groove.width() - handle.width();
        const int target = static_cast<int>(percent / 100 * slider.maximum());
        const int dx = QStyle::sliderPositionFromValue(0, slider.maximum(), target, span) -
                       QStyle::sliderPositionFromValue(0, slider.maximum(), slider.value(), span);
        const QPoint start = handle.center();
        QTest::mousePress(&slider, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(&slider, start + QPoint(dx * step / 4, 0));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, start + QPoint(dx, 0));
    }

    void answerYes() {
        desktop::onNextMessageBox([](QMessageBox& box) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
            QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
        });
    }

    void screenshot(const char* what) { e2e::screenshot(*window, (what + ("-" + screenSize)).toUtf8().constData()); }
};

TEST_F(LaptopScreenTest, StartRatingTheLastRowAndComparingWorkByMouse) {
    ASSERT_TRUE(program->start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == window->screen()->size(); }))
        << window->width() << " x " << window->height();

    // The start screen lies in the window, START and END included.
    for (const char* name : {"ButStartSTART", "ButStartENDE", "ButStartTutorial1", "CoBoxStartLanguage"})
        EXPECT_TRUE(wholeInSight(widget(name))) << name;
    screenshot("start");
    e2e::click(widget("ButStartSTART"));
    ASSERT_TRUE(widget("PanMain").isVisible());
    auto& list = widget<QTableView>("TGridMain");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.model()->rowCount() == 3; }));
    // Every button of the menu column in sight.
    for (QPushButton* button : widget("GBoxMain").findChildren<QPushButton*>())
        EXPECT_TRUE(wholeInSight(*button)) << button->objectName().toStdString();
    // Where the further goals are shown the value and the platforms lie
    // beyond the right edge: the goals' column is narrowed by dragging its
    // header's border until they are in view.
    QHeaderView& header = *list.horizontalHeader();
    const int goals = e2e::column(list, "weitere Lernziele");
    const int platforms = e2e::column(list, "Plattformen");
    const int overflow = header.length() - list.viewport()->width();
    if (!list.isColumnHidden(goals) && overflow > 0) {
        const int before = header.sectionSize(goals);
        const QPoint border(header.sectionViewportPosition(goals) + before - 1, header.height() / 2);
        const QPoint to = border - QPoint(overflow + 4, 0);
        QTest::mousePress(header.viewport(), Qt::LeftButton, {}, border);
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(header.viewport(), border + (to - border) * step / 4);
        QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, to);
        EXPECT_EQ(header.sectionSize(goals), before - overflow - 4);
        EXPECT_EQ(program->form1().c.TGridMain.colWidth(goals), before - overflow - 4);
    }
    EXPECT_LE(header.sectionViewportPosition(platforms) + header.sectionSize(platforms), list.viewport()->width());
    screenshot("list");

    e2e::click(widget("ButMainNEU"));
    ASSERT_TRUE(widget("PanAppDet").isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &widget("EditADT101"));
    QTest::keyClicks(QApplication::focusWidget(), "Kopfrechnen-Trainer");
    typeInto("EditADT102", "Kopfrechnen");
    screenshot("editor-general");

    // Row 10 of "Basis" lies below the box's lower edge: the box scrolls.
    e2e::clickTab(widget<QTabWidget>("TConAD"), "Basis");
    ASSERT_EQ(widget<QTabWidget>("TConAD").currentWidget(), &widget("TabItem02"));
    EXPECT_FALSE(wholeInSight(widget("PanADT210")));
    desktop::ScrollBox* box = desktop::ScrollBox::around(&widget("PanADT210"));
    ASSERT_NE(box, nullptr);
    QScrollBar& bar = *box->area()->verticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    // Its handle dragged down to the end, with the mouse.
    const QPoint grip = scrollHandle(bar).center();
    const QPoint end(grip.x(), bar.height() - 1);
    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(&bar, grip + (end - grip) * step / 4);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, end);
    EXPECT_EQ(bar.value(), bar.maximum());
    ASSERT_TRUE(wholeInSight(widget("PanADT210")));

    // The free question of row 10, then its weight and rating dragged.
    typeInto("EditADT2F10", "Gibt es Hilfen beim Lesen der Aufgaben?");
    dragSlider("TBarADT2G10", 80);
    dragSlider("TBarADT2B10", 70);
    const int weight = widget<QLabel>("LabADT2G10").text().toInt();
    const int rating = widget<QLabel>("LabADT2B10").text().toInt();
    EXPECT_NEAR(weight, 80, 1);
    EXPECT_NEAR(rating, 70, 1);
    EXPECT_EQ(QApplication::focusWidget(), &widget("TBarADT2B10"));
    EXPECT_TRUE(wholeInSight(widget("PanADT210")));
    screenshot("editor-row10");

    answerYes();
    e2e::click(widget("ButADspeichern"));
    ASSERT_TRUE(widget("PanMain").isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.model()->rowCount() == 4; }));
    {
        SQLite::Database db((folder + "appbewertung.db").toStdString(), SQLite::OPEN_READONLY);
        const int id = db.execAndGet("SELECT id FROM apps WHERE name = 'Kopfrechnen-Trainer'").getInt();
        const std::string values = "werte00" + std::to_string(id);
        // Row 10 of category 2 is the tenth row of the app's values.
        SQLite::Statement stored(db, "SELECT gewichtung, bewertung FROM " + values + " LIMIT 1 OFFSET 9");
        ASSERT_TRUE(stored.executeStep());
        EXPECT_EQ(stored.getColumn(0).getString(), std::to_string(weight));
        EXPECT_EQ(stored.getColumn(1).getString(), std::to_string(rating));
    }

    // The new app beside two others: the first chosen by a click on its
    // row, the others by keys on the comparison's choices.
    e2e::click(*list.viewport(), list.visualRect(list.model()->index(1, 0)).center());
    const QString chosen = list.model()->index(1, 0).data().toString();
    e2e::click(widget("ButMainVergleich"));
    ASSERT_TRUE(widget("PanVergleich").isVisible());
    EXPECT_EQ(widget<QComboBox>("CoBoxVgl1").currentText(), chosen);
    for (const auto& [combo, downs] : {std::pair{"CoBoxVgl2", 1}, std::pair{"CoBoxVgl3", 3}}) {
        auto& choice = widget<QComboBox>(combo);
        choice.setFocus(Qt::TabFocusReason);
        for (int i = 0; i < downs; ++i) QTest::keyClick(&choice, Qt::Key_Down);
        EXPECT_EQ(choice.currentIndex(), downs) << combo;
    }
    auto& comparison = widget<QTableView>("TGridVergleich");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(comparison.model()->headerData(k, Qt::Horizontal).toString().isEmpty()) << k;
        EXPECT_LE(comparison.columnViewportPosition(k) + comparison.columnWidth(k), comparison.viewport()->width());
    }
    screenshot("comparison");
}

}  // namespace
