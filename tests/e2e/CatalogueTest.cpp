// The real program on a shared catalogue of the test run's PostgreSQL
// server: choosing the catalogue on the start screen, and a reader's list,
// which takes a colleague's new app within two seconds; with the
// screenshots start-catalogue.png and list-read-only.png.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QApplication>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Driving.h"
#include "PostgresServer.h"
#include "desktop/Program.h"
#include "storage/AppStore.h"

namespace {

// Each test gets its own temporary data folder, a program built on it only when show() runs, and
// its own database on the test server. The folder is initialised from dir, so dir has to be
// declared first. The program, declared after dir, is destroyed before it, so the program is gone
// before its folder is deleted.
struct CatalogueWindowTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + "/";
    std::unique_ptr<desktop::Program> program;
    QWidget* window = nullptr;
    testserver::Database db;

    static void SetUpTestSuite() { testserver::useServer(); }

    // Prepares the folder before show() builds the program on it. A failed ASSERT here keeps the
    // test body from running.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(SCREENSHOT_FOLDER));
        // Language 0 gives the German texts that every check in these tests compares against.
        write("lang.txt", "0\n");
        // The start screen's logo, where the program looks for it.
        ASSERT_TRUE(QDir().mkpath(folder + "logo"));
        ASSERT_TRUE(QFile::copy(APPBEWERTUNG_SOURCE "/assets/logo/logo.png", folder + "logo/logo.png"));
    }
    // An ASSERT inside this void helper returns only from the helper: the failure is recorded, but
    // the caller goes on.
    void write(const QString& name, const QByteArray& content) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read(const QString& name) {
        QFile file(folder + name);
        // Returns empty when the file is missing, so a comparison with the expected content fails
        // instead of crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The program works on the folder as it stands, so every file a test needs, katalog.txt in
    // particular, has to be written before this call. The window is waited for until it is shown
    // and active, so that the clicks and key events that follow reach it.
    void show() {
        program = std::make_unique<desktop::Program>(folder.toStdString());
        window = &program->window();
        ASSERT_TRUE(program->start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    template <class W = QWidget>
    W& widget(const char* name) {
        // Throws when no child of that name exists, and gtest reports that as a failure of the
        // test.
        return e2e::widget<W>(*window, name);
    }
    void typeInto(const char* name, const QString& text) {
        auto& edit = widget<QLineEdit>(name);
        e2e::click(edit);
        // The text is selected first, so the typed text replaces whatever the field holds instead
        // of being appended to it.
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    int rowsShown() { return widget<QTableView>("TGridMain").model()->rowCount(); }
};

// Builds one app for the colleague's catalogue: fixed texts, platforms 0 and 2, and school classes
// 0 to 3. Every criterion gets the same weight and rating, and the rating is also the app's value.
appdata::App app(const std::string& name, int weight, int rating) {
    appdata::App a;
    a.name = name;
    a.content = "Rechnen bis 100";
    a.goals = "Kopfrechnen";
    a.platforms[0].runs = true;
    a.platforms[2].runs = true;
    a.school = true;
    a.classFrom = 0;
    a.classTo = 3;
    for (appdata::Criterion& c : a.criteria) c = {weight, rating, {}};
    a.value = rating;
    return a;
}

TEST_F(CatalogueWindowTest, TheStartScreenChoosesASharedCatalogueAndStartsOnIt) {
    show();
    e2e::click(widget("ButStartKatalog"));
    ASSERT_TRUE(widget("PanKatalog").isVisible());
    e2e::click(widget<QRadioButton>("RButKatalogServer"));
    typeInto("EditKatalogServer", "localhost");
    typeInto("EditKatalogPort", QString::fromStdString(testserver::port()));
    typeInto("EditKatalogDatenbank", QString::fromStdString(db.name()));
    typeInto("EditKatalogBenutzer", "postgres");
    // The connection test answers in the label, which stays empty until then. qWaitFor polls it
    // for up to five seconds. A fresh database holds 0 apps.
    e2e::click(widget("ButKatalogTesten"));
    auto& result = widget<QLabel>("LabKatalogErgebnis");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !result.text().isEmpty(); }));
    EXPECT_EQ(result.text(), "Verbindung hergestellt: 0 Apps im Katalog.");
    e2e::screenshot(*window, "start-catalogue");

    // OK closes the panel and stores the choice in katalog.txt as a single conninfo line, with
    // host, port, dbname and user in that order.
    e2e::click(widget("ButKatalogOK"));
    EXPECT_FALSE(widget("PanKatalog").isVisible());
    EXPECT_EQ(read("katalog.txt"), QByteArray("host=localhost port=" + QByteArray::fromStdString(testserver::port()) +
                                              " dbname=" + QByteArray::fromStdString(db.name()) + " user=postgres\n"));
    e2e::click(widget("ButStartSTART"));
    ASSERT_TRUE(widget("PanMain").isVisible());
    EXPECT_FALSE(QFile::exists(folder + "appbewertung.db"));
    EXPECT_FALSE(window->windowTitle().contains("nur lesen"));
}

TEST_F(CatalogueWindowTest, AReadersListSaysSoAndTakesAColleaguesNewApp) {
    const std::string scripts = APPBEWERTUNG_SOURCE "/packaging/postgresql/";
    // The process id keeps this role name apart from the one another run on the same server would
    // use. The role is dropped at the end of the test.
    const std::string reader = "leserin_" + std::to_string(getpid());
    // -X skips the user's psqlrc, and ON_ERROR_STOP=1 makes psql exit with a non-zero status at
    // the first failing statement. That lets the ASSERT_EQ on 0 catch a broken script. The output
    // is discarded.
    const auto psql = [&](const std::string& args) {
        return std::system(("psql -X -q -v ON_ERROR_STOP=1 -d " + db.name() + " " + args + " >/dev/null").c_str());
    };
    ASSERT_EQ(psql("-f " + scripts + "appbewertung.sql"), 0);
    ASSERT_EQ(psql("-v teacher=" + reader + " -v role=appbewertung_reader -f " + scripts + "add-teacher.sql"), 0);
    // A colleague, an editor, has rated a few apps.
    auto colleague = storage::openStore({storage::Location::Kind::Server, db.conninfo()}, {});
    colleague->add({}, {app("Zahlenzorro", 80, 90), app("Mathe-Meister", 60, 55), app("Blitzrechnen", 70, 30),
                        app("Geometrie-Werkstatt", 50, 72), app("Einmaleins-Trainer", 90, 15)});

    // The program uses the same database as the colleague, but connects to it as the reader.
    write("katalog.txt", QByteArray::fromStdString(db.conninfo() + " user=" + reader + "\n"));
    show();
    e2e::click(widget("ButStartSTART"));
    ASSERT_TRUE(widget("PanMain").isVisible());
    EXPECT_TRUE(window->windowTitle().endsWith(" (nur lesen)")) << window->windowTitle().toStdString();
    // The list fills after the window is up, so its five rows are waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowsShown() == 5; }));

    // NEW APP says that the catalogue is read-only: the screen with that
    // message over the list is the screenshot.
    QString told;
    // The NEW APP click opens a modal box and does not return until the box closes. A zero timer
    // fires inside the box's event loop, so this lambda can find the box, photograph it and close
    // it. If no box appears, told stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        if (!QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }))
            return;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        QTest::qWait(200);
        told = box->text();
        // The whole screen is grabbed rather than window->grab(), so the box over the list is in
        // the picture.
        EXPECT_TRUE(window->screen()->grabWindow(0).save(e2e::screenshotPath("list-read-only")));
        box->accept();
    });
    e2e::click(widget("ButMainNEU"));
    EXPECT_EQ(told, "Dieser Katalog kann nur gelesen werden.");
    EXPECT_TRUE(widget("PanMain").isVisible());

    // The colleague adds one; the reader's list shows it within two seconds.
    colleague->add({}, {app("Rechenweg", 75, 80)});
    // The clock starts after the colleague's add, so it measures how long the reader's list took
    // to show the sixth app.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowsShown() == 6; }, 2000));
    EXPECT_LT(clock.elapsed(), 2000);
    // The reader's program and the colleague's store are closed first. Only then is the role
    // dropped, over a separate connection to the postgres database.
    program.reset();
    colleague.reset();
    testserver::Connection admin = testserver::connect("dbname=postgres");
    testserver::exec(admin.get(), "DROP ROLE " + reader);
}

}  // namespace
