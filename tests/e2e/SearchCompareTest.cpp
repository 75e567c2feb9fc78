// Finding the right app in the real program in a real X server: a search
// typed into the list's search field, a class and a platform picked beside
// it, a click on the value header, a double click on the searched and sorted
// list, and three apps compared side by side. Every step through the
// widgets, with Qt's mouse and key events.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/Launcher.h"
#include "desktop/MessageBoxes.h"
#include "Driving.h"
#include "desktop/Program.h"
#include "evaluation/Score.h"
#include "storage/AppRecord.h"
#include "storage/sqlite/Statements.h"

namespace {

struct StoredApp {
    const char* name;
    const char* content;
    const char* goals;
    const char* platforms;  // five flags, J or N: Android, iOS, online, Windows, Linux
    int classFrom, classTo;  // class indices; -1 for no school classes
    int quality;             // about the ratings it gets
};

// A teacher's list: four apps that have to do with "rechnen".
const StoredApp kApps[] = {
    {"Blitzrechnen", "Einmaleins", "Kopfrechnen", "JJNNN", 1, 3, 95},
    {"Rechenkönig", "Subtraktion", "Kopfrechnen", "NJNJN", 0, 1, 60},
    {"Zahlenzauber", "Addition bis 20", "Zählen", "JJJNN", 0, 0, 90},
    {"Mathe-Piraten", "Rechnen im Zahlenraum 100", "Sachaufgaben", "NNJNN", 1, 2, 35},
    {"Geometrie Plus", "Formen", "Symmetrie", "JNNJJ", 2, 3, 75},
    {"Ölfass & Co.", "Größen", "Messen", "NNJNN", -1, -1, 25},
    {"Rechenweg", "Schriftliches Rechnen", "Stellenwerte", "JJJJN", 2, 3, 80},
    {"Uhrzeit-Trainer", "Zeit", "Uhr lesen", "NJNNN", 1, 3, 55},
};

// Weights and ratings of app a: three criteria of every category, rated
// about as good as the app is, some better, some worse.
evaluation::AppInputs inputsOf(int a) {
    evaluation::AppInputs inputs{};
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t)
        for (int k = 1; k <= 3; ++k) {
            const int weight = 70 + (a * 37 + t * 13 + k * 7) % 31;
            const int rating = std::clamp(kApps[a].quality - 25 + (a * 53 + t * 29 + k * 41) % 51, 0, 100);
            inputs[ui::indexOf({t, k})] = {static_cast<float>(weight), static_cast<float>(rating)};
        }
    return inputs;
}

// appbewertung.db with the apps, each with its two tables and the value
// its weights and ratings give.
void seed(const std::string& database) {
    SQLite::Database db(database, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(storage::sqlite::createAppsTableSql());
    SQLite::Statement insert(db,
                             "INSERT INTO apps (id, name, inhalt1, inhalt2, bewertung, linkand, linkios, linkonl, "
                             "linkwin, linklin, pfand, pfios, pfonl, pfwin, pflin, uni, kiga, schule, klab, klbis) "
                             "VALUES (?, ?, ?, ?, ?, '', '', '', '', '', ?, ?, ?, ?, ?, 'N', ?, ?, ?, ?)");
    for (int a = 0; a < static_cast<int>(std::size(kApps)); ++a) {
        const StoredApp& app = kApps[a];
        const int id = a + 1;
        const evaluation::AppInputs inputs = inputsOf(a);
        insert.bind(1, id);
        insert.bind(2, app.name);
        insert.bind(3, app.content);
        insert.bind(4, app.goals);
        insert.bind(5, std::to_string(evaluation::score(inputs).value));
        for (int p = 0; p < 5; ++p) insert.bind(6 + p, std::string(1, app.platforms[p]));
        const bool school = app.classFrom >= 0;
        insert.bind(11, school ? "N" : "J");
        insert.bind(12, school ? "J" : "N");
        insert.bind(13, std::to_string(school ? app.classFrom : 0));
        insert.bind(14, std::to_string(school ? app.classTo : 0));
        insert.exec();
        insert.reset();
        const std::string values = storage::valuesTable(id);
        const std::string questions = storage::questionsTable(id);
        db.exec("CREATE TABLE " + values + " (gewichtung TEXT, bewertung TEXT)");
        db.exec("CREATE TABLE " + questions + " (frage TEXT)");
        SQLite::Statement value(db, "INSERT INTO " + values + " VALUES (?, ?)");
        for (const evaluation::Inputs& in : inputs) {
            value.bind(1, std::to_string(static_cast<int>(in.weight)));
            value.bind(2, std::to_string(static_cast<int>(in.rating)));
            value.exec();
            value.reset();
        }
        for (int i = 0; i < 18; ++i) db.exec("INSERT INTO " + questions + " VALUES ('')");
    }
}

// Files the program hands to the desktop to open, caught instead of opened.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    explicit OpenedFiles(desktop::QtPlatform& platform) : platform_(platform) {
        platform.setFileOpener([this](const QString& path) {
            opened(QUrl::fromLocalFile(path));
            return true;
        });
    }
    ~OpenedFiles() override { platform_.setFileOpener(desktop::openWithDesktop); }
    QList<QUrl> urls;

public slots:
    void opened(const QUrl& url) { urls << url; }

private:
    desktop::QtPlatform& platform_;
};

struct SearchCompareTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + "/";
    std::unique_ptr<desktop::Program> program;
    QWidget* window = nullptr;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QDir().mkpath(SCREENSHOT_FOLDER));
        // Qt's own file dialog, which the test can answer, whatever desktop it runs on.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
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

    int column(QTableView& grid, const QString& header) { return e2e::column(grid, header); }

    // The texts of one column, view row by view row, as the window shows them.
    QStringList shown(QTableView& grid, int col) {
        QStringList texts;
        for (int row = 0; row < grid.model()->rowCount(); ++row) texts << grid.model()->index(row, col).data().toString();
        return texts;
    }

    void clickHeader(QTableView& grid, int col) {
        QHeaderView& header = *grid.horizontalHeader();
        e2e::click(*header.viewport(), QPoint(header.sectionViewportPosition(col) + header.sectionSize(col) / 2,
                                         header.height() / 2));
    }

    // Picks the item of that text from the opened list of a combo box.
    void pick(const char* combo, const QString& text) {
        auto& box = widget<QComboBox>(combo);
        e2e::click(box);
        QAbstractItemView& choices = *box.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(choices.window()));
        // The popup ignores a release that comes right after the click that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const int index = box.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        const QModelIndex item = choices.model()->index(index, 0);
        choices.scrollTo(item);
        e2e::click(*choices.viewport(), choices.visualRect(item).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !choices.window()->isVisible(); }));
        EXPECT_EQ(box.currentText(), text);
    }

    QRgb shownColour(QWidget& target, QPoint at) { return e2e::shownColour(*window, target, at); }

    void screenshot(const char* name) { e2e::screenshot(*window, name); }
};

TEST_F(SearchCompareTest, SearchesSortsOpensTheRightAppAndComparesThree) {
    ASSERT_TRUE(program->start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    e2e::click(widget("ButStartSTART"));
    ASSERT_TRUE(widget("PanMain").isVisible());
    QTableView& grid = list();
    const int name = column(grid, "Name des APP");
    const int value = column(grid, "Wert");
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.model()->rowCount() == static_cast<int>(std::size(kApps)); }));

    // Typed as a user types: the list narrows with every key.
    auto& search = widget<QLineEdit>("EditMainSuche");
    EXPECT_EQ(search.placeholderText(), "Suchen …");
    EXPECT_EQ(search.x(), grid.x());
    e2e::click(search);
    QTest::keyClicks(&search, "RECHNEN");
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.model()->rowCount() == 4; }));
    EXPECT_EQ(shown(grid, name), (QStringList{"Blitzrechnen", "Mathe-Piraten", "Rechenkönig", "Rechenweg"}));

    // Beside the search field, the class and the platform: which of them
    // suit class 2 and run on the school's iPads?
    auto& classes = widget<QComboBox>("CoBoxMainKlasse");
    auto& platforms = widget<QComboBox>("CoBoxMainPlattform");
    EXPECT_GT(classes.x(), search.x() + search.width());
    EXPECT_GT(platforms.x(), classes.x() + classes.width());
    EXPECT_EQ(classes.y(), search.y());
    EXPECT_EQ(classes.currentText(), "alle Klassen");
    EXPECT_EQ(platforms.currentText(), "alle Plattformen");
    pick("CoBoxMainKlasse", "Klasse 2");
    EXPECT_EQ(shown(grid, name), (QStringList{"Blitzrechnen", "Mathe-Piraten", "Rechenkönig"}));
    pick("CoBoxMainPlattform", "iOS");
    EXPECT_EQ(shown(grid, name), (QStringList{"Blitzrechnen", "Rechenkönig"}));

    // The value header: highest first, marked in the header.
    clickHeader(grid, value);
    QStringList values;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        values = shown(grid, value);
        for (int i = 1; i < values.size(); ++i)
            if (values[i - 1].toInt() < values[i].toInt()) return false;
        return true;
    })) << values.join(",").toStdString();
    QHeaderView& header = *grid.horizontalHeader();
    EXPECT_TRUE(header.isSortIndicatorShown());
    EXPECT_EQ(header.sortIndicatorSection(), value);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::DescendingOrder);
    const QStringList sortedNames = shown(grid, name);
    ASSERT_EQ(sortedNames.size(), 2);
    screenshot("list-searched");

    // A double click on the second row shown opens that app.
    const QRect second = grid.visualRect(grid.model()->index(1, name));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_TRUE(widget("PanAppDet").isVisible());
    EXPECT_EQ(widget<QLineEdit>("EditADT101").text(), sortedNames[1]);

    // Back in the list: still searched and sorted.
    desktop::onNextMessageBox([](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == "Ja") return QTest::mouseClick(button, Qt::LeftButton);
        box.reject();
    });
    e2e::click(widget("ButADZurueck"));
    ASSERT_TRUE(widget("PanMain").isVisible());
    EXPECT_EQ(search.text(), "RECHNEN");
    EXPECT_EQ(classes.currentText(), "Klasse 2");
    EXPECT_EQ(platforms.currentText(), "iOS");
    EXPECT_EQ(shown(grid, name), sortedNames);

    // The best of them, and two more, side by side.
    e2e::click(*grid.viewport(), grid.visualRect(grid.model()->index(0, name)).center());
    e2e::click(widget("ButMainVergleich"));
    ASSERT_TRUE(widget("PanVergleich").isVisible());
    EXPECT_FALSE(widget("PanMain").isVisible());
    EXPECT_EQ(widget<QComboBox>("CoBoxVgl1").currentText(), sortedNames[0]);
    EXPECT_EQ(widget<QComboBox>("CoBoxVgl2").currentText(), "–");
    pick("CoBoxVgl2", sortedNames[1]);
    pick("CoBoxVgl3", "Mathe-Piraten");
    auto& comparison = widget<QTableView>("TGridVergleich");
    QAbstractItemModel& cells = *comparison.model();
    EXPECT_EQ(cells.headerData(1, Qt::Horizontal).toString(), sortedNames[0]);
    EXPECT_EQ(cells.headerData(2, Qt::Horizontal).toString(), sortedNames[1]);
    EXPECT_EQ(cells.headerData(3, Qt::Horizontal).toString(), "Mathe-Piraten");
    EXPECT_EQ(cells.index(0, 0).data().toString(), "Ergebnis");
    EXPECT_EQ(cells.index(1, 0).data().toString(), "Basis");
    EXPECT_EQ(cells.index(12, 0).data().toString(), "Plattformen");
    // The overall values are those the list shows.
    EXPECT_EQ(cells.index(0, 1).data().toString(), grid.model()->index(0, value).data().toString());
    EXPECT_EQ(cells.index(0, 2).data().toString(), grid.model()->index(1, value).data().toString());
    // Each combo box stands above its column, and every column is in view.
    for (int k = 1; k <= 3; ++k) {
        auto& box = widget<QComboBox>(("CoBoxVgl" + std::to_string(k)).c_str());
        const int columnLeft = comparison.mapTo(window, QPoint(comparison.columnViewportPosition(k), 0)).x();
        EXPECT_NEAR(box.mapTo(window, QPoint(0, 0)).x(), columnLeft, 3) << k;
        EXPECT_LE(comparison.columnViewportPosition(k) + comparison.columnWidth(k), comparison.viewport()->width());
    }
    // The best result is filled in its colour, as in the list.
    const QModelIndex best = cells.index(0, 1);
    const QPoint inFill = comparison.visualRect(best).topLeft() + QPoint(2, 2);
    const int bestValue = best.data().toInt();
    const QRgb expected = evaluation::valueColor(bestValue) | 0xFF000000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownColour(*comparison.viewport(), inFill) == expected; }))
        << std::hex << shownColour(*comparison.viewport(), inFill) << " for " << std::dec << bestValue;
    screenshot("comparison");

    // The report: the file chosen in the program's own file dialog is
    // written as PDF and handed to the desktop to open.
    const QString report = folder + "Vergleich.pdf";
    QTimer answerChooser;
    QObject::connect(&answerChooser, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser) return;
        answerChooser.stop();
        EXPECT_EQ(chooser->selectedFiles().value(0).section('/', -1), "Vergleich.pdf");
        chooser->selectFile(report);
        static_cast<QDialog*>(chooser)->accept();
    });
    answerChooser.start(50);
    OpenedFiles opened(program->platform());
    e2e::click(widget("ButVglBericht"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.urls.isEmpty(); }));
    EXPECT_EQ(opened.urls.value(0), QUrl::fromLocalFile(report));
    QFile pdf(report);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 5000);
    // Kept beside the screenshots, to be looked at.
    const QString kept = QString(SCREENSHOT_FOLDER) + "/comparison-report.pdf";
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(report, kept));

    e2e::click(widget("ButVglZurueck"));
    ASSERT_TRUE(widget("PanMain").isVisible());
    EXPECT_FALSE(widget("PanVergleich").isVisible());
    EXPECT_EQ(shown(grid, name), sortedNames);
}

}  // namespace

#include "SearchCompareTest.moc"
