// The program on a shared catalogue, with several teachers at once: each
// teacher a program of her own (form, platform, data folder) on the same
// database of the test run's server.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "PostgresServer.h"
#include "Recorder.h"
#include "TempFolder.h"
#include "app/CopyCatalogue.h"
#include "app/main.h"
#include "catalogue/ExchangeTexts.h"
#include "catalogue/language2.h"
#include "storage/AppRows.h"
#include "storage/AppStore.h"
#include "ui/UserActions.h"

namespace {

using storage::col::kId;
using storage::col::kName;

// Texts the program shows, compared whole, so a change in its wording fails these tests. In
// kChangedBy, %1 and %2 are filled by catalogue::formatted, as the test on saving over a change
// shows.
constexpr const char* kReadOnly = "This catalogue is read-only.";
constexpr const char* kChanged = "This app has been changed by someone else in the meantime. Save anyway?";
constexpr const char* kChangedBy = "This app has been changed by %1 in the meantime (saved on %2). Save anyway?";
constexpr const char* kDeleted = "This app has been deleted by someone else in the meantime. The list has been read again.";

// Reads the whole file in binary, bytes unchanged, for exact comparison.
std::string fileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// One teacher's program, in English, on the catalogue of the line.
struct Teacher {
    // The members are built in declaration order, and each later one uses the earlier: the
    // recorder gets the folder's path with a trailing slash, the form gets the recorder, and c
    // refers into the form. Reordering them would use members not yet built.
    TempFolder folder;
    scenario::Recorder platform{folder.path().string() + "/"};
    app::TForm1 form{platform};
    ui::Controls& c = form.c;

    // Both files are written before create(), so the form finds them there. With an empty line no
    // katalog.txt is written; the program then works on a local appbewertung.db in the folder, as
    // the copy test relies on.
    explicit Teacher(const std::string& line) {
        std::ofstream(path("lang.txt")) << "1\n";
        if (!line.empty()) std::ofstream(path("katalog.txt")) << line << "\n";
        form.create();
    }
    std::string path(const std::string& name) const { return (folder.path() / name).string(); }

    void start() { ui::user::click(c.ButStartSTART); }
    void startAndCheck() {
        // An ASSERT in a helper ends only the helper, not the test. The test goes on after a
        // failed start, and later checks fail as well.
        start();
        ASSERT_TRUE(c.PanMain.visible()) << shown();
    }
    // Everything shown so far, for a failing check.
    std::string shown() const {
        std::string out;
        for (const auto& m : platform.messages) out += "message: " + m + "\n";
        for (const auto& e : platform.errors) out += "error: " + e + "\n";
        return out;
    }
    std::string nextMessage() {
        // "(none)" rather than an empty text, so a comparison with an expected message fails
        // readably.
        if (platform.messages.empty()) return "(none)";
        std::string m = platform.messages.front();
        platform.messages.pop_front();
        return m;
    }

    int rowNamed(const std::string& name) const {
        // Row 0 is the grid's header, so apps start at row 1. A result of 0 means not in the list,
        // and select of a missing name selects the header row.
        for (int row = 1; row < c.TGridMain.rowCount(); ++row)
            if (c.TGridMain.cell(kName, row) == name) return row;
        return 0;
    }
    void select(const std::string& name) { ui::user::selectCell(c.TGridMain, 0, rowNamed(name)); }
    void open(const std::string& name) {
        select(name);
        ui::user::doubleClick(c.TGridMain);
    }
    // Fills name, content and the first criterion's weight and rating, but saves nothing. The
    // rating 80 is what the first test reads back as 50/80.
    void newApp(const std::string& name, int weight = 50) {
        ui::user::click(c.ButMainNEU);
        ui::user::type(c.EditADT101, name);
        ui::user::type(c.EditADT102, "Inhalt");
        ui::user::slide(*c.criteria[0].weightBar, static_cast<float>(weight));
        ui::user::slide(*c.criteria[0].ratingBar, 80);
    }
    void save() {
        // The answer is queued before the click because the save asks a modal question during the
        // click itself, and the recorder answers from its queue.
        platform.queueAnswer(ui::modal::kYes);
        ui::user::click(c.ButADspeichern);
    }
    void remove() {
        platform.queueAnswer(ui::modal::kYes);
        ui::user::click(c.ButADloeschen);
    }
    // From now on the program's clock reads this moment.
    void clockAt(int year, int month, int day, int hour, int minute) {
        // Seconds stay 0, and year and month are shifted to the bases std::tm uses; the conflict
        // question prints the moment to the minute.
        std::tm moment{};
        moment.tm_year = year - 1900;
        moment.tm_mon = month - 1;
        moment.tm_mday = day;
        moment.tm_hour = hour;
        moment.tm_min = minute;
        platform.setNow(moment);
    }
    // Lets the clock tick until the condition holds, for at most 2 s (the
    // time within which colleagues' changes are to show).
    bool tickUntil(const std::function<bool()>& condition) {
        // Real time on the steady clock, ticking every 20 ms; a false result tells the caller the
        // change did not show within 2 s.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            platform.tick();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};

class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testserver::useServer(); }
    std::string query(const std::string& sql) {
        // Each call opens a connection of its own, apart from every teacher's, and returns the
        // result as text.
        testserver::Connection c = testserver::connect(db.conninfo());
        return testserver::exec(c.get(), sql);
    }
    testserver::Database db;
};

TEST_F(Catalogue, StartOnAnEmptyDatabaseMakesTheTablesAndKeepsNoLocalFile) {
    Teacher teacher(db.conninfo());
    teacher.startAndCheck();
    teacher.newApp("Zahlenfuchs");
    teacher.save();
    ASSERT_TRUE(teacher.c.PanMain.visible()) << teacher.shown();
    // The || joins name and id into one text cell, so one comparison checks both. The app gets id
    // 1, and its tables are named by that id in three digits.
    EXPECT_EQ(query("SELECT name || '|' || id FROM apps"), "Zahlenfuchs|1");
    // Fixed row counts per app in its two tables.
    EXPECT_EQ(query("SELECT count(*) FROM werte001"), "90");
    EXPECT_EQ(query("SELECT count(*) FROM fragen001"), "18");
    EXPECT_EQ(query("SELECT gewichtung || '/' || bewertung FROM werte001 WHERE pos = 1"), "50/80");
    // No local file, no daily copy of one, no claim on the folder.
    EXPECT_FALSE(std::filesystem::exists(teacher.path("appbewertung.db")));
    EXPECT_FALSE(std::filesystem::exists(teacher.path("backup")));
    // A second program on the same database sees the app at once, in row 1.
    Teacher second(db.conninfo());
    second.startAndCheck();
    EXPECT_EQ(second.rowNamed("Zahlenfuchs"), 1);
    EXPECT_TRUE(teacher.platform.errors.empty() && second.platform.errors.empty()) << teacher.shown() << second.shown();
}

TEST_F(Catalogue, ColleaguesChangesComeIntoTheListKeepingSearchSortChoiceAndEditor) {
    Teacher a(db.conninfo());
    Teacher b(db.conninfo());
    a.startAndCheck();
    a.newApp("Mathe Pirat");
    a.save();
    a.newApp("Zahlenzug");
    a.save();
    b.startAndCheck();
    // Three rows: the header and the two apps.
    ASSERT_EQ(b.c.TGridMain.rowCount(), 3);

    // A searches, sorts by value and chooses Zahlenzug, then opens it.
    ui::user::type(a.c.EditMainSuche, "a");
    // Column 4 is the one sorted by value; the sort column is kept to compare after the list is
    // read again.
    ui::user::headerClick(a.c.TGridMain, 4);
    a.select("Zahlenzug");
    const int sortColumn = a.c.TGridMain.sortColumn();
    a.open("Zahlenzug");
    ASSERT_TRUE(a.c.PanAppDet.visible());
    // Typed into the editor but not saved; it must survive B's changes coming in, and EditADT103
    // ends up as column inhalt2.
    ui::user::type(a.c.EditADT103, "halb getippt");

    // B adds an app that sorts before it, and renames Mathe Pirat.
    b.newApp("Abakus");
    b.save();
    b.open("Mathe Pirat");
    ui::user::type(b.c.EditADT101, "Mathe Piratin");
    b.save();
    ASSERT_TRUE(b.platform.errors.empty()) << b.shown();

    // ASSERT, since the checks after it mean nothing if the list never caught up.
    ASSERT_TRUE(a.tickUntil([&] { return a.rowNamed("Mathe Piratin") != 0 && a.rowNamed("Abakus") != 0; }));
    EXPECT_EQ(a.c.TGridMain.rowCount(), 4);
    EXPECT_EQ(a.rowNamed("Mathe Pirat"), 0);
    EXPECT_EQ(a.c.EditMainSuche.text(), "a");
    EXPECT_EQ(a.c.TGridMain.sortColumn(), sortColumn);
    // The chosen row follows its app; the editor keeps what A typed.
    EXPECT_EQ(a.c.LabADT1AktRow.text(), std::to_string(a.rowNamed("Zahlenzug")));
    EXPECT_EQ(a.c.TGridMain.selectedRow(), a.rowNamed("Zahlenzug"));
    EXPECT_TRUE(a.c.PanAppDet.visible());
    EXPECT_EQ(a.c.EditADT103.text(), "halb getippt");
    // And A's save lands on Zahlenzug, nowhere else.
    a.save();
    EXPECT_EQ(query("SELECT inhalt2 FROM apps WHERE name = 'Zahlenzug'"), "halb getippt");
    EXPECT_EQ(query("SELECT count(*) FROM apps"), "3");
    // No message either: A's save found no change by anyone else to ask about.
    EXPECT_TRUE(a.platform.errors.empty() && a.platform.messages.empty()) << a.shown();
}

TEST_F(Catalogue, ASaveOverAColleaguesChangeAsksFirst) {
    Teacher a(db.conninfo());
    Teacher b(db.conninfo());
    a.startAndCheck();
    a.newApp("Rechenkönig", 40);
    a.save();
    b.startAndCheck();
    a.open("Rechenkönig");
    b.open("Rechenkönig");
    ui::user::slide(*b.c.criteria[0].weightBar, 90);
    // B's save is stamped with this moment, which A's question must show.
    b.clockAt(2025, 3, 11, 14, 30);
    b.save();
    ui::user::slide(*a.c.criteria[0].weightBar, 10);

    // No: nothing written, and A's inputs stay in the editor. The question
    // names the colleague by her login and the moment of her save.
    a.platform.queueAnswer(ui::modal::kYes);
    a.platform.queueAnswer(ui::modal::kNo);
    ui::user::click(a.c.ButADspeichern);
    // The first question was the one of the app's first save.
    ASSERT_EQ(a.platform.dialogs.size(), 3u);
    EXPECT_EQ(a.platform.dialogs[2].text,
              catalogue::formatted(kChangedBy, {query("SELECT session_user"), "2025-03-11 14:30"}));
    EXPECT_TRUE(a.c.PanAppDet.visible());
    EXPECT_EQ(a.c.criteria[0].weightLabel->text(), "10");
    // Still B's 90: the answer No wrote nothing.
    EXPECT_EQ(query("SELECT gewichtung FROM werte001 WHERE pos = 1"), "90");

    // Yes: A's inputs are stored in the app's place.
    a.platform.queueAnswer(ui::modal::kYes);
    // The second try is asked both questions again, which gives dialogs 3 and 4.
    a.platform.queueAnswer(ui::modal::kYes);
    ui::user::click(a.c.ButADspeichern);
    EXPECT_TRUE(a.c.PanMain.visible()) << a.shown();
    EXPECT_EQ(query("SELECT gewichtung FROM werte001 WHERE pos = 1"), "10");
    EXPECT_EQ(query("SELECT count(*) FROM apps"), "1");

    // Saving again what one opened oneself asks nothing.
    b.open("Rechenkönig");
    EXPECT_EQ(b.c.criteria[0].weightLabel->text(), "10");
    b.save();
    // Only B's two save questions; her second save over her own change raised no conflict
    // question.
    EXPECT_EQ(b.platform.dialogs.size(), 2u);

    // A change that the versions do not know (made by a program from
    // before they were kept) is asked about without a name.
    a.open("Rechenkönig");
    // A direct write leaves no version behind, so the program has no name and moment to give;
    // dialogs 5 and 6 come from this click.
    query("UPDATE apps SET inhalt2 = 'anders' WHERE id = 1");
    a.platform.queueAnswer(ui::modal::kYes);
    a.platform.queueAnswer(ui::modal::kNo);
    ui::user::click(a.c.ButADspeichern);
    ASSERT_EQ(a.platform.dialogs.size(), 7u);
    EXPECT_EQ(a.platform.dialogs[6].text, kChanged);
    EXPECT_TRUE(a.platform.errors.empty() && b.platform.errors.empty()) << a.shown() << b.shown();
}

TEST_F(Catalogue, AnAppDeletedByAColleagueIsToldPlainlyAndTheListReadAgain) {
    Teacher a(db.conninfo());
    Teacher b(db.conninfo());
    a.startAndCheck();
    a.newApp("Eins");
    a.save();
    a.newApp("Zwei");
    a.save();
    b.startAndCheck();

    // Opening an app that is gone.
    b.open("Eins");
    // B deletes Eins while A's list still shows it.
    b.remove();
    a.open("Eins");
    EXPECT_EQ(a.nextMessage(), kDeleted);
    EXPECT_TRUE(a.c.PanMain.visible());
    EXPECT_EQ(a.rowNamed("Eins"), 0);
    // The list was read again: the header and Zwei.
    EXPECT_EQ(a.c.TGridMain.rowCount(), 2);

    // Deleting an app that is gone.
    a.open("Zwei");
    b.open("Zwei");
    b.remove();
    // A's list and editor still hold Zwei; only the header row is left after the message.
    a.remove();
    EXPECT_EQ(a.nextMessage(), kDeleted);
    EXPECT_TRUE(a.c.PanMain.visible());
    EXPECT_EQ(a.c.TGridMain.rowCount(), 1);
    EXPECT_TRUE(a.platform.errors.empty()) << a.shown();
    // The tables of both deleted apps are gone too, not only their rows in apps.
    EXPECT_EQ(query("SELECT count(*) FROM pg_tables WHERE schemaname = 'public' AND tablename ~ '^(werte|fragen)'"),
              "0");
}

TEST_F(Catalogue, AConnectionLostMidWorkLeavesEverythingAndTheNextActionConnectsAgain) {
    Teacher a(db.conninfo());
    a.startAndCheck();
    a.newApp("Bleibt");
    a.save();
    a.open("Bleibt");
    ui::user::slide(*a.c.criteria[0].weightBar, 33);
    // The server ends A's session, as a restart of the server would.
    query("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() AND pid <> "
          "pg_backend_pid()");
    a.save();
    const std::string message = a.nextMessage();
    EXPECT_NE(message.find("was interrupted. Nothing was changed"), std::string::npos) << message;
    EXPECT_TRUE(a.c.PanAppDet.visible());
    EXPECT_EQ(a.c.criteria[0].weightLabel->text(), "33");
    // Still the 50 of the first save: the failed save stored nothing.
    EXPECT_EQ(query("SELECT gewichtung FROM werte001 WHERE pos = 1"), "50");
    // The next SAVE connects anew and stores.
    a.save();
    EXPECT_TRUE(a.c.PanMain.visible()) << a.shown();
    EXPECT_EQ(query("SELECT gewichtung FROM werte001 WHERE pos = 1"), "33");
    EXPECT_TRUE(a.platform.errors.empty()) << a.shown();
}

TEST_F(Catalogue, AWriteWaitsAtMostFiveSecondsForTheLockShowingThatItWaits) {
    Teacher a(db.conninfo());
    a.startAndCheck();
    a.newApp("Gesperrt");
    a.save();
    a.open("Gesperrt");
    ui::user::slide(*a.c.criteria[0].weightBar, 77);
    // Someone else holds table apps for writing, and keeps it.
    testserver::Connection holder = testserver::connect(db.conninfo());
    testserver::exec(holder.get(), "BEGIN");
    testserver::exec(holder.get(), "LOCK TABLE apps IN EXCLUSIVE MODE");
    // Readers go on meanwhile.
    Teacher reader(db.conninfo());
    reader.startAndCheck();
    EXPECT_EQ(reader.rowNamed("Gesperrt"), 1);

    const auto began = std::chrono::steady_clock::now();
    a.save();
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The program gives up after about 5 s; below 4.5 s it waited too little, 8 s and above it
    // hung on.
    EXPECT_GE(waited, 4.5);
    EXPECT_LT(waited, 8.0);
    // waits counts how often the platform was told the program is waiting; above 10 shows it was
    // told over and over while it waited, not once.
    EXPECT_GT(a.platform.waits, 10) << "the window was not told that the program waits";
    EXPECT_EQ(a.nextMessage(),
              "The catalogue is busy with someone else's change. Nothing was changed; please try again in a moment.");
    EXPECT_TRUE(a.c.PanAppDet.visible());
    EXPECT_EQ(a.c.criteria[0].weightLabel->text(), "77");
    // The rollback ends the transaction and frees the lock.
    testserver::exec(holder.get(), "ROLLBACK");
    EXPECT_EQ(query("SELECT gewichtung FROM werte001 WHERE pos = 1"), "50");
    // Once the lock is free, the same SAVE goes through.
    a.save();
    EXPECT_TRUE(a.c.PanMain.visible()) << a.shown();
    EXPECT_EQ(query("SELECT gewichtung FROM werte001 WHERE pos = 1"), "77");
    EXPECT_TRUE(a.platform.errors.empty()) << a.shown();
}

TEST_F(Catalogue, AnUnreachableServerIsNamedWithItsDatabaseAndStartStays) {
    // A port where no server listens.
    Teacher a("host=127.0.0.1 port=1 dbname=schulkatalog user=lehrer_a password=geheim");
    a.start();
    EXPECT_TRUE(a.c.PanStart.visible());
    const std::string message = a.nextMessage();
    EXPECT_NE(message.find("The shared catalogue (database schulkatalog on 127.0.0.1:1) cannot be reached."),
              std::string::npos)
        << message;
    // The message names host, port and database, but never the password from the line.
    EXPECT_EQ(message.find("geheim"), std::string::npos);
    EXPECT_TRUE(a.platform.errors.empty()) << a.shown();
}

TEST_F(Catalogue, ACatalogueThatTheUserMayNotSetUpNamesTheScript) {
    // PostgreSQL roles belong to the whole server, not to the test's database, so the process id
    // keeps names apart between runs side by side.
    const std::string role = "gast_" + std::to_string(getpid());
    query("CREATE ROLE " + role + " LOGIN");
    Teacher a(db.conninfo() + " user=" + role);
    a.start();
    EXPECT_TRUE(a.c.PanStart.visible());
    const std::string message = a.nextMessage();
    EXPECT_NE(message.find("is not set up yet"), std::string::npos) << message;
    EXPECT_NE(message.find("appbewertung.sql"), std::string::npos) << message;
    // A user without rights must leave the database as it found it: no table at all.
    EXPECT_EQ(query("SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"), "0");
    query("DROP ROLE " + role);
}

TEST_F(Catalogue, TextsTheServerCannotStoreAreCleanedBefore) {
    auto store = storage::openStore({storage::Location::Kind::Server, db.conninfo()}, {});
    appdata::App app;
    // The lengths are given, so the NUL bytes are kept inside the strings; PostgreSQL text cannot
    // hold NUL, and the save must drop them.
    app.name = std::string("Null\0Byte", 9);
    app.content = "kaputt \xC3 und \xFF";
    app.criteria[ui::indexOf(ui::questionEditKey(0))].question = std::string("Frage\0?", 7);
    const storage::Saved saved = store->save({}, {app, 1, true, 0});
    EXPECT_EQ(saved.rows[0][kName], "NullByte");
    EXPECT_EQ(query("SELECT name FROM apps"), "NullByte");
    // Each byte that is no valid UTF-8, the lone C3 and the FF, is replaced by EF BF BD, the UTF-8
    // of U+FFFD.
    EXPECT_EQ(query("SELECT inhalt1 FROM apps"), "kaputt \xEF\xBF\xBD und \xEF\xBF\xBD");
    EXPECT_EQ(query("SELECT frage FROM fragen001 WHERE pos = 1"), "Frage?");
}

TEST_F(Catalogue, AWriteThatFailsBeforeItsStatementsArePreparedLeavesTheConnectionWorking) {
    auto store = storage::openStore({storage::Location::Kind::Server, db.conninfo()}, {});
    // A fixed stamp, so the versions saved here do not depend on the clock or the login.
    store->stamp = [] { return storage::Stamp{"2025-03-10 09:15:00", "lehrerin"}; };
    appdata::App app;
    app.name = "Abakus";
    app.content = "Zählen";
    store->save({}, {app, 1, true, 0});
    const storage::Listing listing = {{"1", "Abakus"}};
    // The first save of a stored app on this connection fails while the
    // statements it sends for the first time are still to be prepared.
    query("DROP TABLE fragen001");
    app.goals = "vorher";
    EXPECT_THROW(store->save(listing, {app, 1, false, 1}), ui::FailureError);
    // The table is made again by hand, with the columns the saves write.
    query("CREATE TABLE fragen001 (frage text, pos smallint PRIMARY KEY)");
    app.goals = "nachher";
    // Both saves after the failure must still work on the same store, so the failed one left the
    // connection usable.
    store->save(listing, {app, 1, false, 1});
    app.goals = "zuletzt";
    store->save(listing, {app, 1, false, 1});
    EXPECT_EQ(query("SELECT inhalt2 FROM apps"), "zuletzt");
    // Two versions and not three: the failed save must add none.
    ASSERT_EQ(store->history(1).size(), 2u);
    EXPECT_EQ(store->readVersion(store->history(1)[0].key).goals, "nachher");
}

// The roles that the administrator's script makes, with a reader and an
// editor added by add-teacher.sql, as the guide tells.
class Roles : public Catalogue {
protected:
    void SetUp() override {
        const std::string scripts = APPBEWERTUNG_SOURCE "/packaging/postgresql/";
        // ON_ERROR_STOP makes psql exit with a non-zero status on the first SQL error, so any
        // failing script fails the setup; -X ignores the user's psqlrc.
        ASSERT_EQ(psql("-f " + scripts + "appbewertung.sql"), 0);
        ASSERT_EQ(psql("-v teacher=" + editor + " -f " + scripts + "add-teacher.sql"), 0);
        // The same script with role set to the reader's role; the editor above gets the script's
        // default.
        ASSERT_EQ(psql("-v teacher=" + reader + " -v role=appbewertung_reader -f " + scripts + "add-teacher.sql"), 0);
    }
    void TearDown() override {
        // The roles outlive the test's database, so they are dropped from a database that always
        // exists.
        testserver::Connection c = testserver::connect("dbname=postgres");
        testserver::exec(c.get(), "DROP ROLE IF EXISTS " + editor);
        testserver::exec(c.get(), "DROP ROLE IF EXISTS " + reader);
    }
    int psql(const std::string& args) {
        return std::system(("psql -X -q -v ON_ERROR_STOP=1 -d " + db.name() + " " + args + " >/dev/null").c_str());
    }
    const std::string editor = "lehrerin_" + std::to_string(getpid());
    const std::string reader = "leser_" + std::to_string(getpid());
};

TEST_F(Roles, AReaderBrowsesAndIsRefusedEveryWriteAnEditorWrites) {
    Teacher writer(db.conninfo() + " user=" + editor);
    writer.startAndCheck();
    EXPECT_EQ(writer.form.form.caption().find("read-only"), std::string::npos);
    writer.newApp("Zahlenland");
    writer.save();
    writer.newApp("Geobrett");
    writer.save();
    ASSERT_TRUE(writer.platform.errors.empty() && writer.platform.messages.empty()) << writer.shown();
    // Its tables belong to the editors' role, so that every editor may drop them.
    EXPECT_EQ(query("SELECT string_agg(DISTINCT tableowner, ',') FROM pg_tables WHERE tablename ~ '^(werte|fragen)'"),
              "appbewertung_editor");

    Teacher leser(db.conninfo() + " user=" + reader);
    leser.startAndCheck();
    const std::string caption = leser.form.form.caption();
    // A reader's window caption ends in " (read-only)"; the editor's above has none.
    EXPECT_EQ(caption.substr(caption.size() - 12), " (read-only)");
    EXPECT_EQ(leser.c.TGridMain.rowCount(), 3);
    // Browsing and opening work.
    leser.open("Zahlenland");
    EXPECT_TRUE(leser.c.PanAppDet.visible());
    EXPECT_EQ(leser.c.criteria[0].weightLabel->text(), "50");
    // SAVE and DELETE in the editor, NEW APP and IMPORT on the list.
    ui::user::click(leser.c.ButADspeichern);
    EXPECT_EQ(leser.nextMessage(), kReadOnly);
    ui::user::click(leser.c.ButADloeschen);
    EXPECT_EQ(leser.nextMessage(), kReadOnly);
    EXPECT_TRUE(leser.c.PanAppDet.visible());
    // The Yes answers the question asked on leaving the editor.
    leser.platform.queueAnswer(ui::modal::kYes);
    ui::user::click(leser.c.ButADZurueck);
    ui::user::click(leser.c.ButMainNEU);
    EXPECT_EQ(leser.nextMessage(), kReadOnly);
    EXPECT_TRUE(leser.c.PanMain.visible());
    ui::user::click(leser.c.ButMainImport);
    EXPECT_EQ(leser.nextMessage(), kReadOnly);
    // IMPORT is refused before any file chooser is opened.
    EXPECT_TRUE(leser.platform.choosers.empty());
    // The one dialog is the question on leaving the editor; each refusal came as a message.
    EXPECT_TRUE(leser.platform.dialogs.size() == 1 && leser.platform.errors.empty()) << leser.shown();
    EXPECT_EQ(query("SELECT string_agg(name, ',' ORDER BY id) FROM apps"), "Zahlenland,Geobrett");

    // The editor deletes an app; the reader's list follows.
    writer.open("Geobrett");
    writer.remove();
    // The reader's list must follow a deletion within the 2 s of tickUntil.
    EXPECT_TRUE(leser.tickUntil([&] { return leser.rowNamed("Geobrett") == 0; }));

    // The versions are every teacher's: the reader sees who saved which
    // (her login, not the editors' role she writes as), and the deleted
    // app, which she may not restore.
    writer.open("Zahlenland");
    ui::user::slide(*writer.c.criteria[0].weightBar, 70);
    writer.save();
    leser.open("Zahlenland");
    ui::user::click(leser.c.ButADVerlauf);
    ASSERT_EQ(leser.c.TGridVerlauf.rowCount(), 2);
    // Column 1 of the history holds who saved: the editor's own login, not the editors' role.
    EXPECT_EQ(leser.c.TGridVerlauf.cell(1, 1), editor);
    // One line of differences, for the one weight changed from 50 to 70.
    EXPECT_EQ(leser.c.MemoVerlaufUnterschiede.lines().size(), 1u);
    ui::user::click(leser.c.ButVerlaufZurueck);
    leser.platform.queueAnswer(ui::modal::kYes);
    ui::user::click(leser.c.ButADZurueck);
    ui::user::click(leser.c.ButMainGeloescht);
    ASSERT_EQ(leser.c.TGridGeloescht.rowCount(), 2);
    // Column 0 of the deleted list holds the app's name.
    EXPECT_EQ(leser.c.TGridGeloescht.cell(0, 1), "Geobrett");
    ui::user::click(leser.c.ButGelWiederherstellen);
    EXPECT_EQ(leser.nextMessage(), kReadOnly);
    EXPECT_EQ(leser.c.TGridGeloescht.rowCount(), 2);
    EXPECT_EQ(query("SELECT string_agg(name, ',') FROM apps"), "Zahlenland");
    EXPECT_TRUE(leser.platform.errors.empty()) << leser.shown();
}

TEST_F(Roles, ACatalogueFromBeforeVersionsShowsNoneUntilAnEditorSavesThenEveryoneSeesThem) {
    Teacher writer(db.conninfo() + " user=" + editor);
    writer.startAndCheck();
    writer.newApp("Zahlenland");
    writer.save();
    // As a catalogue set up before versions were kept.
    query("DROP TABLE verlauf");

    Teacher leser(db.conninfo() + " user=" + reader);
    leser.startAndCheck();
    leser.open("Zahlenland");
    ui::user::click(leser.c.ButADVerlauf);
    // Without table verlauf the history shows only its header row, and the deleted list below
    // likewise.
    EXPECT_EQ(leser.c.TGridVerlauf.rowCount(), 1);
    ui::user::click(leser.c.ButVerlaufZurueck);
    leser.platform.queueAnswer(ui::modal::kYes);
    ui::user::click(leser.c.ButADZurueck);
    ui::user::click(leser.c.ButMainGeloescht);
    EXPECT_EQ(leser.c.TGridGeloescht.rowCount(), 1);
    ui::user::click(leser.c.ButGelZurueck);

    // The editor's next save makes the table, as the editors' own, and
    // keeps what it replaces, its saver not known.
    writer.open("Zahlenland");
    ui::user::slide(*writer.c.criteria[0].weightBar, 20);
    writer.save();
    ASSERT_TRUE(writer.platform.errors.empty() && writer.platform.messages.empty()) << writer.shown();
    EXPECT_EQ(query("SELECT tableowner FROM pg_tables WHERE tablename = 'verlauf'"), "appbewertung_editor");
    leser.open("Zahlenland");
    ui::user::click(leser.c.ButADVerlauf);
    ASSERT_EQ(leser.c.TGridVerlauf.rowCount(), 2);
    // The state this save replaced was never versioned, so its saver shows as unknown.
    EXPECT_EQ(leser.c.TGridVerlauf.cell(1, 1), "unknown");
    // The second row shows the value kept in verlauf under art 'version'.
    EXPECT_EQ(leser.c.TGridVerlauf.cell(2, 1), query("SELECT wert FROM verlauf WHERE art = 'version'"));
    EXPECT_TRUE(leser.platform.errors.empty() && leser.platform.messages.empty()) << leser.shown();
}

TEST_F(Catalogue, APasswordIsAskedAtStartAndKeptOnlyWhenWished) {
    const std::string role = "passwort_" + std::to_string(getpid());
    // The DO block makes password_required only where it is missing, so the test can run again on
    // the same server.
    query("DO $$ BEGIN CREATE ROLE password_required; EXCEPTION WHEN duplicate_object OR unique_violation THEN "
          "NULL; END $$");
    query("CREATE ROLE " + role + " LOGIN PASSWORD 'richtig' IN ROLE password_required");
    query("GRANT ALL ON DATABASE " + db.name() + " TO " + role);
    query("GRANT ALL ON SCHEMA public TO " + role);
    TempFolder home;
    const std::string passfile = (home.path() / ".pgpass").string();
    // libpq reads PGPASSFILE, so the password file goes to the test's own folder, not the user's
    // home.
    setenv("PGPASSFILE", passfile.c_str(), 1);
    const std::string line = "host=localhost dbname=" + db.name() + " user=" + role;

    Teacher a(line);
    a.start();
    ASSERT_TRUE(a.c.PanPasswort.visible()) << a.shown();
    EXPECT_EQ(a.c.LabPasswortFrage.text(),
              "The server localhost:" + testserver::port() + " asks for a password for " + role +
                  ". Please enter it and press START.");
    // The password panel is shown on the start page, which stays visible.
    EXPECT_TRUE(a.c.PanStart.visible());
    ui::user::type(a.c.EditStartPasswort, "falsch");
    a.start();
    EXPECT_TRUE(a.c.PanStart.visible());
    EXPECT_NE(a.c.LabPasswortFrage.text().find("refused the login"), std::string::npos) << a.c.LabPasswortFrage.text();
    ui::user::type(a.c.EditStartPasswort, "richtig");
    ui::user::click(a.c.CkBoxStartPasswortMerken);
    a.startAndCheck();
    EXPECT_FALSE(a.c.PanPasswort.visible());
    // The field is emptied once the start succeeded.
    EXPECT_EQ(a.c.EditStartPasswort.text(), "");
    // Kept in libpq's own file, readable by its owner alone.
    struct stat info {};
    ASSERT_EQ(stat(passfile.c_str(), &info), 0);
    // libpq ignores a password file that group or others may read, so 0600 is needed for the next
    // start to find it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // One line in libpq's format: host, port, database, user, password, joined by colons.
    EXPECT_EQ(fileContent(passfile), "localhost:" + testserver::port() + ":" + db.name() + ":" + role + ":richtig\n");
    // Nothing of it in the program's own files.
    EXPECT_EQ(fileContent(a.path("katalog.txt")).find("richtig"), std::string::npos);

    // The next start finds it there and asks nothing.
    Teacher again(line);
    again.startAndCheck();
    EXPECT_TRUE(again.platform.messages.empty()) << again.shown();
    // Unset before the forms end, so no later test reads this password file.
    unsetenv("PGPASSFILE");
    a.form.ButMainENDEClick();
    again.form.ButMainENDEClick();
    // The role owns objects and holds rights here, and these must go before it can be dropped.
    query("DROP OWNED BY " + role);
    query("DROP ROLE " + role);
}

TEST_F(Catalogue, VerifyFullConnectsWithTheCertificateMadeForTheTest) {
    // verify-full checks both the server's certificate against the test's CA and the host name
    // against the certificate.
    const std::string line = "host=localhost port=" + testserver::port() + " dbname=" + db.name() +
                             " sslmode=verify-full sslrootcert=" + testserver::caFile();
    Teacher a(line);
    a.startAndCheck();
    a.newApp("Verschlüsselt");
    a.save();
    // Exactly one session on this database uses SSL.
    EXPECT_EQ(query("SELECT count(*) FROM pg_stat_ssl s JOIN pg_stat_activity a USING (pid) "
                    "WHERE s.ssl AND a.datname = current_database()"),
              "1");
    // The same certificate does not fit another name: nothing is sent there.
    Teacher b("host=127.0.0.1 port=" + testserver::port() + " dbname=" + db.name() +
              " sslmode=verify-full sslrootcert=" + testserver::caFile());
    b.start();
    EXPECT_TRUE(b.c.PanStart.visible());
    EXPECT_NE(b.nextMessage().find("does not match host name"), std::string::npos);
}

TEST_F(Catalogue, CopyCatalogueCarriesEveryAppFromAFileToTheServerAndBack) {
    // An empty line writes no katalog.txt, so this teacher works on a local file.
    Teacher local("");
    local.startAndCheck();
    for (const char* name : {"Eins", "Zwei", "Drei"}) {
        local.newApp(name, 20);
        local.save();
    }
    // Ending the program first, so the copy reads the file after the program has let it go.
    local.form.ButMainENDEClick();
    const std::string file = local.path("appbewertung.db");

    const app::CopyOutcome up = app::copyCatalogue(file, db.conninfo(), catalogue::Language::English);
    EXPECT_TRUE(up.copied) << up.text;
    EXPECT_EQ(up.text, "Copied 3 apps to " + db.conninfo() + ".");
    EXPECT_EQ(query("SELECT string_agg(name, ',' ORDER BY id) FROM apps"), "Eins,Zwei,Drei");
    // The apps keep their ids 1 to 3, since app Drei's table is werte003, and its weight 20
    // arrived.
    EXPECT_EQ(query("SELECT count(*) FROM werte003 WHERE gewichtung = '20'"), "1");

    // A catalogue that holds apps already is left alone.
    const app::CopyOutcome again = app::copyCatalogue(file, db.conninfo(), catalogue::Language::English);
    EXPECT_FALSE(again.copied);
    // A second copy into a catalogue with apps refuses whole; the count stays 3.
    EXPECT_EQ(again.text, db.conninfo() + " holds apps already; nothing was copied.");
    EXPECT_EQ(query("SELECT count(*) FROM apps"), "3");

    // And back into a new file, which a teacher opens as her own.
    TempFolder other;
    const std::string back = (other.path() / "appbewertung.db").string();
    EXPECT_TRUE(app::copyCatalogue(db.conninfo(), back, catalogue::Language::English).copied);
    auto mine = storage::openStore({storage::Location::Kind::File, back}, {});
    auto theirs = storage::openStore({storage::Location::Kind::Server, db.conninfo()}, {});
    // The copy back must read the same as the server: the same list and the same criteria of app
    // 2.
    EXPECT_EQ(mine->readList(), theirs->readList());
    EXPECT_EQ(mine->readApp(2).criteria, theirs->readApp(2).criteria);
}

}  // namespace
