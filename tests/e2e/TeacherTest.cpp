// A teacher's whole session with the real program in a real X server: every
// step through the widgets, with Qt's mouse and key events, and the program's
// own message boxes answered on screen.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Driving.h"
#include "SliderGeometry.h"
#include "desktop/MessageBoxes.h"
#include "desktop/Program.h"

namespace {

constexpr char kName[] = "Plus und Minus";
constexpr char kContent[] = "Addition";
constexpr char kQuestion[] = "Gibt es eine Elternansicht?";

// The colour of a value in the list: red up to 25, orange up to 50, yellow
// up to 75, green above.
QRgb valueColour(int value) {
    if (value <= 25) return 0xFFFF0000;
    if (value <= 50) return 0xFFFFA500;
    if (value <= 75) return 0xFFFFFF00;
    return 0xFF008000;
}

// Whole-number division, halves to the even neighbour.
int roundedHalfEven(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    const int twice = 2 * (numerator % denominator);
    if (twice > denominator || (twice == denominator && quotient % 2 == 1)) return quotient + 1;
    return quotient;
}

struct TeacherTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + "/";
    std::unique_ptr<desktop::Program> program;
    QWidget* window = nullptr;
    QTimer unexpectedBoxes;
    QPointer<QMessageBox> openBox;  // the box open at the last look

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        // The start screen's logo, where the program looks for it.
        ASSERT_TRUE(QDir().mkpath(folder + "logo"));
        ASSERT_TRUE(QFile::copy(LOGO_FOLDER "/logo.png", folder + "logo/logo.png"));
        ASSERT_TRUE(QDir().mkpath(SCREENSHOT_FOLDER));
        program = std::make_unique<desktop::Program>(folder.toStdString());
        window = &program->window();

        // A message box nobody expected stays open: report it and close it,
        // rather than wait for the timeout.
        QObject::connect(&unexpectedBoxes, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box == openBox) {
                ADD_FAILURE() << "unexpected message box: " << box->text().toStdString();
                box->reject();
            }
            openBox = box;
        });
        unexpectedBoxes.start(2000);
    }

    template <class W = QWidget>
    W& widget(const char* name) {
        return e2e::widget<W>(*window, name);
    }

    // Clicks into an edit and types, as a user does.
    void typeInto(const char* name, const QString& text) {
        auto& edit = widget<QLineEdit>(name);
        e2e::click(edit);
        ASSERT_EQ(QApplication::focusWidget(), &edit) << name << " did not take the keyboard focus";
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // Drags a slider's handle with the mouse to about percent.
    void dragSlider(const char* name, double percent) {
        auto& slider = widget<QSlider>(name);
        const QRect handle = sliderPart(slider, QStyle::SC_SliderHandle);
        const QRect groove = sliderPart(slider, QStyle::SC_SliderGroove);
        const int span = groove.width() - handle.width();
        const int target = slider.minimum() + static_cast<int>(percent / 100 * (slider.maximum() - slider.minimum()));
        const int dx = QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), target, span) -
                       QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), slider.value(), span);
        const QPoint start = handle.center();
        QTest::mousePress(&slider, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(&slider, start + QPoint(dx * step / 4, 0));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, start + QPoint(dx, 0));
    }

    void clickTab(const char* tabs, const QString& caption) { e2e::clickTab(widget<QTabWidget>(tabs), caption); }

    // The view row that shows the app of that name, or -1.
    int listRow(const QString& name) {
        const QAbstractItemModel& list = *widget<QTableView>("TGridMain").model();
        for (int row = 0; row < list.rowCount(); ++row)
            if (list.index(row, column("Name des APP")).data().toString() == name) return row;
        return -1;
    }

    int column(const QString& header) { return e2e::column(widget<QTableView>("TGridMain"), header); }

    QRgb shownColour(QWidget& target, QPoint at) { return e2e::shownColour(*window, target, at); }

    int shownNumber(const char* label) { return widget<QLabel>(label).text().toInt(); }

    void screenshot(const char* name) { e2e::screenshot(*window, name); }
};

// Notes the text of the next message box once it is on screen, then answers
// it with answer.
void answerNextBox(QString& text, std::function<void(QMessageBox&)> answer) {
    desktop::onNextMessageBox([&text, answer](QMessageBox& box) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        text = box.text();
        answer(box);
    });
}

void clickYes(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == "Ja") {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button Ja";
    box.reject();
}

void pressReturn(QMessageBox& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Return); }

TEST_F(TeacherTest, RatesAnAppFindsItInTheListReopensItAndDeletesIt) {
    ASSERT_TRUE(program->start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // German, picked from the opened list of the language box.
    auto& language = widget<QComboBox>("CoBoxStartLanguage");
    e2e::click(language);
    QAbstractItemView& choices = *language.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(choices.window()));
    // The popup ignores a release that comes right after the click that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex german = choices.model()->index(0, 0);
    ASSERT_EQ(german.data().toString(), "Deutsch");
    e2e::click(*choices.viewport(), choices.visualRect(german).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !choices.window()->isVisible(); }));
    EXPECT_EQ(language.currentText(), "Deutsch");
    EXPECT_EQ(widget<QPushButton>("ButStartSTART").text(), "START");
    // The about text, switched line by line: all of it, as the form holds it.
    auto& about = widget<QPlainTextEdit>("MemoStart");
    QStringList lines;
    for (const std::string& line : program->form1().c.MemoStart.lines()) lines << QString::fromStdString(line);
    EXPECT_TRUE(about.toPlainText().startsWith("Dieses Entscheidungshilfesystem"));
    EXPECT_EQ(about.toPlainText(), lines.join('\n'));
    EXPECT_FALSE(about.document()->isUndoAvailable());
    screenshot("start");

    e2e::click(widget("ButStartSTART"));
    QFile lang(folder + "lang.txt");
    ASSERT_TRUE(lang.open(QIODevice::ReadOnly));
    EXPECT_EQ(lang.readAll(), "0\n");
    ASSERT_TRUE(widget("PanMain").isVisible());

    // A new app: general data and a platform.
    e2e::click(widget("ButMainNEU"));
    ASSERT_TRUE(widget("PanAppDet").isVisible());
    ASSERT_EQ(widget<QTabWidget>("TConAD").currentWidget(), &widget("TabItem01"));
    typeInto("EditADT101", kName);
    typeInto("EditADT102", kContent);
    auto& android = widget<QRadioButton>("RButADT111");
    EXPECT_EQ(android.text(), "Ja");
    QStyleOptionButton option;
    option.initFrom(&android);
    e2e::click(android, android.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &android).center());
    EXPECT_TRUE(android.isChecked());
    EXPECT_FALSE(widget<QRadioButton>("RButADT112").isChecked());

    // Rating on the "Basis" page: two sliders dragged, a free question.
    clickTab("TConAD", "Basis");
    ASSERT_EQ(widget<QTabWidget>("TConAD").currentWidget(), &widget("TabItem02"));
    dragSlider("TBarADT2G01", 80);
    dragSlider("TBarADT2B01", 90);
    const int weight = shownNumber("LabADT2G01");
    const int rating = shownNumber("LabADT2B01");
    EXPECT_NEAR(weight, 80, 1);
    EXPECT_NEAR(rating, 90, 1);
    typeInto("EditADT2F09", kQuestion);
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);  // leaves the question
    EXPECT_NE(QApplication::focusWidget(), &widget("EditADT2F09"));
    EXPECT_EQ(widget<QSlider>("TBarADT2G09").value(), 100) << "a free question is weighted 1";
    const int questionRating = shownNumber("LabADT2B09");
    screenshot("editor-basis");

    // The mean of weight x rating over the two weighted criteria, in percent.
    const int value = roundedHalfEven(weight * rating + 1 * questionRating, 2 * 100);

    QString question;
    answerNextBox(question, pressReturn);
    e2e::click(widget("ButADspeichern"));
    EXPECT_EQ(question, "Änderungen speichern?");
    ASSERT_TRUE(widget("PanMain").isVisible());
    {
        SQLite::Database db((folder + "appbewertung.db").toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement stored(db, "SELECT name, inhalt1, pfand, pfios, bewertung FROM apps");
        ASSERT_TRUE(stored.executeStep());
        EXPECT_EQ(stored.getColumn(0).getString(), kName);
        EXPECT_EQ(stored.getColumn(1).getString(), kContent);
        EXPECT_EQ(stored.getColumn(2).getString(), "J");
        EXPECT_EQ(stored.getColumn(3).getString(), "N");
        EXPECT_EQ(stored.getColumn(4).getString(), std::to_string(value));
        EXPECT_FALSE(stored.executeStep());
    }

    // The list shows the app, its value in the colour of its range.
    auto& list = widget<QTableView>("TGridMain");
    ASSERT_TRUE(QTest::qWaitFor([&] { return listRow(kName) >= 0; }));
    const int row = listRow(kName);
    const QModelIndex valueCell = list.model()->index(row, column("Wert"));
    EXPECT_EQ(valueCell.data().toString(), QString::number(value));
    const QRect cell = list.visualRect(valueCell);
    ASSERT_FALSE(cell.isEmpty());
    const QPoint inFill = cell.topLeft() + QPoint(2, 2);  // clear of the centred number
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownColour(*list.viewport(), inFill) == valueColour(value); }))
        << "value " << value << " shown in " << std::hex << shownColour(*list.viewport(), inFill) << ", not "
        << valueColour(value);
    EXPECT_EQ(list.viewport()->grab().toImage().pixel(inFill), valueColour(value));
    screenshot("list");

    // A double click on its row opens it with what was entered.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 0)).center());
    ASSERT_TRUE(widget("PanAppDet").isVisible());
    EXPECT_EQ(widget<QLineEdit>("EditADT101").text(), kName);
    EXPECT_EQ(widget<QLineEdit>("EditADT102").text(), kContent);
    EXPECT_TRUE(widget<QRadioButton>("RButADT111").isChecked());
    EXPECT_EQ(widget<QSlider>("TBarADT2G01").value(), weight * 100);
    EXPECT_EQ(widget<QSlider>("TBarADT2B01").value(), rating * 100);
    EXPECT_EQ(widget<QLineEdit>("EditADT2F09").text(), kQuestion);
    EXPECT_EQ(widget<QSlider>("TBarADT2G09").value(), 100);
    clickTab("TConAD", "Allgemein");
    EXPECT_EQ(widget<QLabel>("LabADT1Erg").text(), QString::number(value));
    screenshot("editor-general");

    answerNextBox(question, clickYes);
    e2e::click(widget("ButADloeschen"));
    EXPECT_EQ(question, "Soll die APP wirklich gelöscht werden?");
    ASSERT_TRUE(widget("PanMain").isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.model()->rowCount() == 0; }));
    SQLite::Database db((folder + "appbewertung.db").toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM apps").getInt(), 0);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name LIKE 'werte%' OR name LIKE 'fragen%'")
                  .getInt(),
              0);
}

}  // namespace
