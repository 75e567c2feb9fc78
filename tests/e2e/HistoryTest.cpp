// An app's past in the real program in a real X server: two saves of a
// stored app, its history with the differences of a version from the
// editor, a version taken over; two apps deleted, the deleted apps, and one
// restored. Every step through the widgets, with Qt's mouse and key events,
// the program's message boxes answered on screen. Keeps the screenshots
// history.png and deleted-apps.png.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "Driving.h"
#include "desktop/MessageBoxes.h"
#include "desktop/Program.h"
#include "storage/AppRecord.h"
#include "storage/sqlite/Statements.h"

namespace {

// One seeded app. Its rating also fills the list's rating column, as the check on Rechenkönig's 40
// among the deleted apps shows.
struct Seeded {
    const char* name;
    const char* content;
    int weight;  // of every criterion of "Basis" slots 1 to 4
    int rating;
};

// Ids are given by position, 1 to 4, so Rechenkönig is app 2, the id its restoration has to bring
// back.
const Seeded kApps[] = {
    {"Blitzrechnen", "Einmaleins", 80, 70},
    {"Rechenkönig", "Subtraktion", 60, 40},
    {"Zahlenzauber", "Addition bis 20", 90, 85},
    {"Uhrzeit-Trainer", "Zeit", 50, 30},
};

// Builds the database the program opens: first the apps table, then for each app a values table of
// 90 rows and a questions table of 18 empty rows. Only the first four value rows carry the app's
// weight and rating. For Zahlenzauber they hold 90 and 85, and the other 86 rows hold 0 and 0.
void seed(const std::string& database) {
    SQLite::Database db(database, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(storage::sqlite::createAppsTableSql());
    SQLite::Statement insert(db,
                             "INSERT INTO apps (id, name, inhalt1, inhalt2, bewertung, linkand, linkios, linkonl, "
                             "linkwin, linklin, pfand, pfios, pfonl, pfwin, pflin, uni, kiga, schule, klab, klbis) "
                             "VALUES (?, ?, ?, '', ?, '', '', '', '', '', 'J', 'J', 'N', 'N', 'N', 'N', 'N', 'J', '0', '3')");
    for (int a = 0; a < static_cast<int>(std::size(kApps)); ++a) {
        const int id = a + 1;
        insert.bind(1, id);
        insert.bind(2, kApps[a].name);
        insert.bind(3, kApps[a].content);
        insert.bind(4, std::to_string(kApps[a].rating));
        insert.exec();
        // Resetting lets the same prepared statement be bound and run again for the next app.
        insert.reset();
        const std::string values = storage::valuesTable(id);
        const std::string questions = storage::questionsTable(id);
        db.exec("CREATE TABLE " + values + " (gewichtung TEXT, bewertung TEXT)");
        db.exec("CREATE TABLE " + questions + " (frage TEXT)");
        SQLite::Statement value(db, "INSERT INTO " + values + " VALUES (?, ?)");
        for (int i = 0; i < 90; ++i) {
            const bool rated = i < 4;
            value.bind(1, std::to_string(rated ? kApps[a].weight : 0));
            value.bind(2, std::to_string(rated ? kApps[a].rating : 0));
            value.exec();
            value.reset();
        }
        for (int i = 0; i < 18; ++i) db.exec("INSERT INTO " + questions + " VALUES ('')");
    }
}

// Return takes the box's default button. save() relies on that being the saving answer, because it
// then checks that the list comes back.
void pressReturn(QMessageBox& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Return); }

// Clicks the button captioned Ja. If there is none, it records a failure and rejects the box, so
// the modal loop ends and the test does not hang.
void clickYes(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == "Ja") return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no button Ja";
    box.reject();
}

// SetUp seeds the database and builds the program but does not start it. The test itself starts
// the program and waits for its window.
struct HistoryTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + "/";
    std::unique_ptr<desktop::Program> program;
    QWidget* window = nullptr;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The test drives a real X server. On any other platform it stops here.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QDir().mkpath(SCREENSHOT_FOLDER));
        // The database is seeded before the program exists, so the program finds four stored apps.
        seed((folder + "appbewertung.db").toStdString());
        QFile lang(folder + "lang.txt");
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write("0\n");
        lang.close();
        program = std::make_unique<desktop::Program>(folder.toStdString());
        window = &program->window();
    }

    template <class W = QWidget>
    W& widget(const char* name) {
        return e2e::widget<W>(*window, name);
    }

    QTableView& list() { return widget<QTableView>("TGridMain"); }

    // Double-clicks the list's row of the app of that name.
    void openApp(const QString& name) {
        // Takes the first row whose name cell matches. visualRect is in viewport coordinates,
        // which is why the double click goes to the viewport. FAIL and ASSERT here return only
        // from this helper, so the caller's next step still runs.
        QTableView& grid = list();
        const int col = e2e::column(grid, "Name des APP");
        for (int row = 0; row < grid.model()->rowCount(); ++row) {
            const QModelIndex cell = grid.model()->index(row, col);
            if (cell.data().toString() != name) continue;
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
            ASSERT_TRUE(widget("PanAppDet").isVisible()) << name.toStdString();
            return;
        }
        FAIL() << "no app " << name.toStdString();
    }

    // Gives a slider the focus and presses keys on it, as the keyboard moves it.
    void press(const char* slider, Qt::Key key, int times = 1) {
        auto& bar = widget<QSlider>(slider);
        bar.setFocus(Qt::TabFocusReason);
        for (int i = 0; i < times; ++i) QTest::keyClick(&bar, key);
    }

    void answerNext(QString& text, void (*answer)(QMessageBox&)) {
        // The handler is registered before the click that brings up the box. text is held by
        // reference, so it has to live until the box is answered; each caller's local string does.
        desktop::onNextMessageBox([&text, answer](QMessageBox& box) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
            text = box.text();
            answer(box);
        });
    }

    // The save question is answered with Return, and afterwards the list panel has to be showing
    // again.
    void save() {
        QString question;
        answerNext(question, pressReturn);
        e2e::click(widget("ButADspeichern"));
        EXPECT_EQ(question, "Änderungen speichern?");
        ASSERT_TRUE(widget("PanMain").isVisible());
    }

    // The view rows of a grid, each its cells joined by " | ".
    QStringList rows(const char* grid) {
        const QAbstractItemModel& model = *widget<QTableView>(grid).model();
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < model.columnCount(); ++col)
                if (!widget<QTableView>(grid).isColumnHidden(col)) cells << model.index(row, col).data().toString();
            shown << cells.join(" | ");
        }
        return shown;
    }

    void screenshot(const char* name) { e2e::screenshot(*window, name); }
};

TEST_F(HistoryTest, TwoSavesShowTheirVersionsOneIsTakenOverDeletedAppsComeBack) {
    ASSERT_TRUE(program->start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    e2e::click(widget("ButStartSTART"));
    ASSERT_TRUE(widget("PanMain").isVisible());

    // Two saves of Zahlenzauber, each changing something.
    openApp("Zahlenzauber");
    e2e::clickTab(widget<QTabWidget>("TConAD"), "Basis");
    // Each PageDown moves the slider by one page step. Five of them take Zahlenzauber's 85 in
    // Basis slot 1 down to 35, as the history shows later, so a page step here is 10, or 1000 in
    // slider units.
    press("TBarADT2B01", Qt::Key_PageDown, 5);
    // Slot 5 was seeded with weight and rating 0, so both values move up from 0.
    press("TBarADT2G05", Qt::Key_PageUp, 7);
    press("TBarADT2B05", Qt::Key_PageUp, 4);
    save();
    openApp("Zahlenzauber");
    e2e::clickTab(widget<QTabWidget>("TConAD"), "Basis");
    // Home sets the slider to its minimum, and the history reports this change as 85 → 0.
    press("TBarADT2B02", Qt::Key_Home);
    e2e::clickTab(widget<QTabWidget>("TConAD"), "Allgemein");
    auto& goals = widget<QLineEdit>("EditADT103");
    e2e::click(goals);
    // The field starts empty for a seeded app, so the typed text becomes its whole content.
    QTest::keyClicks(&goals, "Kopfrechnen");
    save();

    // The history: two versions, newest first, the newest one's differences.
    openApp("Zahlenzauber");
    EXPECT_EQ(widget<QPushButton>("ButADVerlauf").text(), "VERLAUF");
    e2e::click(widget("ButADVerlauf"));
    ASSERT_TRUE(widget("PanVerlauf").isVisible());
    EXPECT_FALSE(widget("PanAppDet").isVisible());
    // Two saves give two versions. The newest comes first, and its row ends with the app's name.
    const QStringList versions = rows("TGridVerlauf");
    ASSERT_EQ(versions.size(), 2) << versions.join("\n").toStdString();
    EXPECT_TRUE(versions[0].endsWith(" | Zahlenzauber")) << versions[0].toStdString();
    auto& differences = widget<QPlainTextEdit>("MemoVerlaufUnterschiede");
    // The newest version's differences hold only the second save's changes, each given as old
    // value → new value.
    EXPECT_EQ(differences.toPlainText(),
              "Basis: Hat die App einen Bezug zu den Bildungsstandards für den Mathematikunterricht oder "
              "berücksichtigt sie zumindest einen fächerübergreifenden Aspekt?: Bewertung 85 → 0\n"
              "Weitere Lernziele: „“ → „Kopfrechnen“");

    // The older one, chosen by a click: what both saves changed since.
    QTableView& grid = widget<QTableView>("TGridVerlauf");
    // Row 1 is the older version, and its differences span both saves.
    e2e::click(*grid.viewport(), grid.visualRect(grid.model()->index(1, 0)).center());
    // The text is replaced after the selection changes, so the test waits until it has four lines.
    ASSERT_TRUE(QTest::qWaitFor([&] { return differences.toPlainText().count('\n') == 3; }))
        << differences.toPlainText().toStdString();
    EXPECT_TRUE(differences.toPlainText().startsWith("Basis: Kann die App zu einer konkreten Lernsituation "
                                                     "zugeordnet oder auf diese angepasst werden?: Bewertung 85 → 35"))
        << differences.toPlainText().toStdString();
    screenshot("history");

    // Taken over: the editor holds the first state again, unsaved.
    e2e::click(widget("ButVerlaufUebernehmen"));
    ASSERT_TRUE(widget("PanAppDet").isVisible());
    // Taking over returns to the editor with the older version's values: Kopfrechnen is gone and
    // sliders 1 and 2 are back at 85.
    EXPECT_EQ(widget<QLineEdit>("EditADT103").text(), "");
    EXPECT_EQ(widget<QSlider>("TBarADT2B01").value(), 85 * 100);
    EXPECT_EQ(widget<QSlider>("TBarADT2B02").value(), 85 * 100);
    QString question;
    // Going back discards the taken-over state once Ja is clicked, so that state is never saved.
    answerNext(question, clickYes);
    e2e::click(widget("ButADZurueck"));
    EXPECT_EQ(question, "Sollen alle Eingaben wirklich verworfen werden?");

    // Two apps deleted; the deleted apps, newest first; one restored.
    for (const char* name : {"Rechenkönig", "Uhrzeit-Trainer"}) {
        openApp(name);
        // Each deletion is confirmed with Ja, and the list panel has to come back afterwards.
        answerNext(question, clickYes);
        e2e::click(widget("ButADloeschen"));
        EXPECT_EQ(question, "Soll die APP wirklich gelöscht werden?");
        ASSERT_TRUE(widget("PanMain").isVisible());
    }
    EXPECT_EQ(list().model()->rowCount(), 2);
    EXPECT_EQ(widget<QPushButton>("ButMainGeloescht").text(), "GELÖSCHT");
    e2e::click(widget("ButMainGeloescht"));
    ASSERT_TRUE(widget("PanGeloescht").isVisible());
    // Newest first, so Uhrzeit-Trainer, deleted last, leads the list.
    const QStringList deleted = rows("TGridGeloescht");
    ASSERT_EQ(deleted.size(), 2) << deleted.join("\n").toStdString();
    EXPECT_TRUE(deleted[0].startsWith("Uhrzeit-Trainer | ")) << deleted[0].toStdString();
    EXPECT_TRUE(deleted[1].startsWith("Rechenkönig | ")) << deleted[1].toStdString();
    EXPECT_TRUE(deleted[1].endsWith(" | 40")) << deleted[1].toStdString();
    screenshot("deleted-apps");

    QTableView& gone = widget<QTableView>("TGridGeloescht");
    e2e::click(*gone.viewport(), gone.visualRect(gone.model()->index(1, 0)).center());
    e2e::click(widget("ButGelWiederherstellen"));
    // The restore is waited for until only one deleted app is left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.model()->rowCount() == 1; }));
    e2e::click(widget("ButGelZurueck"));
    ASSERT_TRUE(widget("PanMain").isVisible());
    EXPECT_EQ(list().model()->rowCount(), 3);
    SQLite::Database db((folder + "appbewertung.db").toStdString(), SQLite::OPEN_READONLY);
    // The restored app keeps its seeded id 2 rather than getting a new one.
    EXPECT_EQ(db.execAndGet("SELECT id FROM apps WHERE name = 'Rechenkönig'").getInt(), 2);
}

}  // namespace
