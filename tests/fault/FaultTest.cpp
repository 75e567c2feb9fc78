// Nothing a teacher entered is lost or corrupted when the disk is full or the
// database file is damaged.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "FaultyDisk.h"
#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "storage/AppRecord.h"
#include "ui/UserActions.h"

namespace fs = std::filesystem;
using namespace storage;

namespace {

// Reads the whole file as raw bytes, so the tests can compare a database file byte for byte before
// and after a failed write.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The rows of table apps as "id|name|content|value", in id order.
std::vector<std::string> storedApps(const fs::path& database) {
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    // Ordered by id, as listedApps sorts, so the two vectors compare element by element.
    SQLite::Statement s(db, "SELECT id, name, inhalt1, bewertung FROM apps ORDER BY id");
    std::vector<std::string> rows;
    while (s.executeStep())
        rows.push_back(s.getColumn(0).getString() + "|" + s.getColumn(1).getString() + "|" +
                       s.getColumn(2).getString() + "|" + s.getColumn(3).getString());
    return rows;
}

// A form on a recording platform in its own temporary folder. Members are built in declaration
// order, so the folder exists before the recorder gets its path, and the recorder exists before
// the form takes it.
struct Program {
    TempFolder folder;
    scenario::Recorder platform{folder.path().string() + "/"};
    app::TForm1 form{platform};

    fs::path database() const { return folder.path() / "appbewertung.db"; }
    void start() {
        form.create();
        ui::user::click(form.c.ButStartSTART);
    }
    // Queues the code the next modal question gets, so it must be called before the click that
    // asks.
    void answer(int code) { platform.queueAnswer(code); }
    // The weight is slid on criterion {2, 1} and the rating is always 50, so only the weight
    // varies from app to app. The Yes is queued for the save question.
    void saveNew(const std::string& name, const std::string& content, float weight) {
        ui::user::click(form.c.ButMainNEU);
        ui::user::type(form.c.EditADT101, name);
        ui::user::type(form.c.EditADT102, content);
        ui::user::slide(*form.c.criterion({2, 1}).weightBar, weight);
        ui::user::slide(*form.c.criterion({2, 1}).ratingBar, 50);
        answer(ui::modal::kYes);
        ui::user::click(form.c.ButADspeichern);
    }
    // Row 0 of the grid is its header, so the search starts at 1, and 0 serves as "not found".
    int rowOf(const std::string& name) const {
        for (int row = 1; row < form.c.TGridMain.rowCount(); ++row)
            if (form.c.TGridMain.cell(col::kName, row) == name) return row;
        return 0;
    }
    void open(const std::string& name) {
        // Column 0 of that row is selected first, because the double click opens whichever row is
        // selected.
        ui::user::selectCell(form.c.TGridMain, 0, rowOf(name));
        ui::user::doubleClick(form.c.TGridMain);
    }
    // The list as "id|name|content|value" rows, in id order, like storedApps.
    std::vector<std::string> listedApps() const {
        // Keyed by the id as a number, so sorting puts "10" after "9" rather than after "1",
        // matching ORDER BY id in storedApps.
        std::vector<std::pair<int, std::string>> rows;
        const ui::Grid& g = form.c.TGridMain;
        for (int row = 1; row < g.rowCount(); ++row)
            rows.emplace_back(std::stoi(g.cell(col::kId, row)), g.cell(col::kId, row) + "|" + g.cell(col::kName, row) +
                                                                   "|" + g.cell(col::kContent, row) + "|" +
                                                                   g.cell(col::kValue, row));
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> result;
        for (auto& row : rows) result.push_back(row.second);
        return result;
    }
    // Takes the oldest recorded error, so each call sees the next one. An empty string means there
    // was none, which the tests compare against.
    std::string takeError() {
        if (platform.errors.empty()) return "";
        std::string e = platform.errors.front();
        platform.errors.pop_front();
        return e;
    }
};

struct DiskFull : ::testing::Test {
    Program program;
    void SetUp() override {
        // Installed before start, so every write of the program goes through the faulty disk. The
        // two saves in SetUp still succeed because the disk is not yet full.
        fault::installFaultyDisk();
        program.start();
        program.saveNew("Zahlenreise", "Addition", 80);
        program.saveNew("Formen", "Geometrie", 40);
        ASSERT_TRUE(program.platform.errors.empty());
        ASSERT_EQ(storedApps(program.database()).size(), 2u);
    }
    // Clears the full disk so that a failing test does not leave it on for the next one.
    void TearDown() override { fault::setDiskFull(false); }

    // The file is as it was, the list shows what it holds, and the editor is open.
    void expectNothingLost(const std::string& fileBefore) {
        // Room comes back before the checks, so reading the file and the list runs on a working
        // disk.
        fault::setDiskFull(false);
        EXPECT_EQ(bytesOf(program.database()), fileBefore);
        EXPECT_EQ(program.listedApps(), storedApps(program.database()));
        // The editor stays open, so the unsaved input is still there for another try.
        EXPECT_TRUE(program.form.c.PanAppDet.visible());
    }
};

TEST_F(DiskFull, SavingAStoredAppKeepsEverything) {
    program.open("Formen");
    ui::user::type(program.form.c.EditADT101, "Formen und Flächen");
    ui::user::slide(*program.form.c.criterion({7, 3}).weightBar, 66);
    // The bytes are taken after the edits but before the save, so they are the state the failed
    // save must leave untouched.
    const std::string before = bytesOf(program.database());
    fault::setDiskFull(true);
    program.answer(ui::modal::kYes);
    ui::user::click(program.form.c.ButADspeichern);
    EXPECT_NE(program.takeError().find("full"), std::string::npos);
    expectNothingLost(before);
    EXPECT_EQ(program.form.c.EditADT101.text(), "Formen und Flächen");
    EXPECT_EQ(program.form.c.criterion({7, 3}).weightBar->value(), 66);

    // With room again, the same inputs are saved.
    program.answer(ui::modal::kYes);
    ui::user::click(program.form.c.ButADspeichern);
    EXPECT_EQ(program.takeError(), "");
    EXPECT_EQ(program.rowOf("Formen und Flächen") > 0, true);
    EXPECT_EQ(program.listedApps(), storedApps(program.database()));
}

TEST_F(DiskFull, SavingANewAppAddsNothing) {
    ui::user::click(program.form.c.ButMainNEU);
    ui::user::type(program.form.c.EditADT101, "Neu");
    ui::user::type(program.form.c.EditADT102, "Inhalt");
    const std::string before = bytesOf(program.database());
    fault::setDiskFull(true);
    program.answer(ui::modal::kYes);
    ui::user::click(program.form.c.ButADspeichern);
    EXPECT_NE(program.takeError().find("full"), std::string::npos);
    expectNothingLost(before);
    // Three rows: the header and the two apps from SetUp, with no row for the app that failed to
    // save.
    EXPECT_EQ(program.form.c.TGridMain.rowCount(), 3);
    EXPECT_EQ(program.form.c.EditADT101.text(), "Neu");
    EXPECT_EQ(program.form.c.LabADT1ID.text(), "-3");
}

TEST_F(DiskFull, DeletingKeepsTheAppAndItsId) {
    program.open("Zahlenreise");
    const std::string before = bytesOf(program.database());
    fault::setDiskFull(true);
    program.answer(ui::modal::kYes);
    ui::user::click(program.form.c.ButADloeschen);
    EXPECT_NE(program.takeError().find("full"), std::string::npos);
    expectNothingLost(before);
    // Zahlenreise was the first app saved, so it still has id 1.
    EXPECT_EQ(program.form.c.TGridMain.cell(col::kId, program.rowOf("Zahlenreise")), "1");
}

TEST(DiskFullInGerman, TheReportSaysSoInPlainWordsAboveTheDatabasesOwn) {
    fault::installFaultyDisk();
    Program program;
    // Written before start, so the program starts with the language that "0" selects, as the e2e
    // test writes it when German is picked.
    std::ofstream(program.folder.path() / "lang.txt") << "0\n";
    program.start();
    program.saveNew("Zahlenreise", "Addition", 80);
    program.open("Zahlenreise");
    fault::setDiskFull(true);
    program.answer(ui::modal::kYes);
    ui::user::click(program.form.c.ButADspeichern);
    fault::setDiskFull(false);
    const std::string error = program.takeError();
    // rfind at position 0 checks that the error starts with the plain German sentence.
    EXPECT_EQ(error.rfind("Die Datenbank „" + program.database().string() +
                              "“ kann nicht geschrieben werden, weil der Datenträger voll ist.",
                          0),
              0u)
        << error;
    // The database's own message follows on a later line of the same error.
    EXPECT_NE(error.find("\ndatabase or disk is full"), std::string::npos) << error;
}

// --- a list that cannot be read again --------------------------------------------

TEST(UnreadableAfterADelete, TheListKeepsTheOtherAppsAndTheNextSaveDropsNone) {
    fault::installFaultyDisk();
    Program program;
    program.start();
    for (const char* name : {"Zahlenreise", "Formen", "Uhrzeit"}) program.saveNew(name, "Inhalt", 50);
    program.open("Formen");
    // The delete's write succeeds, but the reads that follow it fail, so the list cannot be
    // reloaded after the delete.
    fault::failReadsAfterNextWrite();
    program.answer(ui::modal::kYes);
    ui::user::click(program.form.c.ButADloeschen);
    fault::setReadsFail(false);

    EXPECT_NE(program.takeError(), "") << "the list could not be read again, and says so";
    // The delete itself reached the file: two of the three apps remain, and the list still matches
    // them.
    ASSERT_EQ(storedApps(program.database()).size(), 2u);
    EXPECT_EQ(program.listedApps(), storedApps(program.database()));
    // The editor may or may not still be open after the failure; either way the test returns to
    // the list before saving again.
    if (program.form.c.PanAppDet.visible()) {
        program.answer(ui::modal::kYes);
        ui::user::click(program.form.c.ButADZurueck);
    }
    program.saveNew("Neu", "Inhalt", 30);
    EXPECT_EQ(program.takeError(), "");
    EXPECT_EQ(storedApps(program.database()).size(), 3u);
    EXPECT_EQ(program.listedApps(), storedApps(program.database()));
}

// --- daily copies -------------------------------------------------------------------

std::string today() {
    // The local date as YYYY-MM-DD, the form the daily copy's file name takes. The 16-byte buffer
    // holds its 10 characters and the terminating zero.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// A program on the recorder's folder, started and ended again.
void startAndEnd(scenario::Recorder& platform) {
    // Each call builds a new form on the same recorder, so messages and errors from several runs
    // collect in one place.
    app::TForm1 form(platform);
    form.create();
    ui::user::click(form.c.ButStartSTART);
    ui::user::click(form.c.ButMainENDE);
}

TEST(DailyBackup, EveryStartOnADayWithDataHasItsCopy) {
    TempFolder folder;
    const fs::path copy = folder.path() / "backup" / ("appbewertung-" + today() + ".db");
    scenario::Recorder platform(folder.path().string() + "/");
    startAndEnd(platform);
    // The first run has only just created the database, and no backup folder is made yet.
    EXPECT_FALSE(fs::exists(folder.path() / "backup")) << "a new database holds nothing worth a copy";
    startAndEnd(platform);
    // The second start finds data and copies it under today's date; the copy holds the same rows
    // as the database.
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(storedApps(copy), storedApps(folder.path() / "appbewertung.db"));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.errors.empty());
}

TEST(DailyBackup, ACopyThatFailsIsToldOnceAndStartGoesOn) {
    TempFolder folder;
    scenario::Recorder platform(folder.path().string() + "/");
    startAndEnd(platform);
    // A plain file named backup stands where the copies' folder would be, so the copy cannot be
    // made.
    std::ofstream(folder.path() / "backup") << "a file where the folder should be";
    app::TForm1 form(platform);
    form.create();
    ui::user::click(form.c.ButStartSTART);
    // Exactly one message, even though the copy fails, and start still reaches the main panel with
    // no error recorded.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.front().rfind("Today's backup of the data could not be made.", 0), 0u)
        << platform.messages.front();
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_TRUE(form.c.PanMain.visible());
}

// --- files that are no database ------------------------------------------------

struct DamagedFile : ::testing::TestWithParam<std::string> {};

// A database of 40 apps, cut off after the given share of its bytes.
std::string validDatabaseCut(double share) {
    // Builds a 40-app database in a separate temporary folder, then keeps only the leading share
    // of its bytes; with share 0.5, a 100000-byte file becomes its first 50000 bytes.
    Program seed;
    seed.start();
    for (int i = 0; i < 40; ++i) seed.saveNew("App " + std::to_string(i), "Inhalt", 50);
    const std::string whole = bytesOf(seed.database());
    return whole.substr(0, static_cast<std::size_t>(whole.size() * share));
}

// Only the last pages are missing: the list itself would still read.
std::string databaseWithItsLastPagesCutOff() {
    Program seed;
    seed.start();
    seed.saveNew("App", "Inhalt", 50);
    {
        SQLite::Database db(seed.database().string(), SQLite::OPEN_READWRITE);
        // 2000 rows of 100-character zero-padded numbers add pages after the app's tables, so the
        // cut of three 4096-byte pages, 12288 bytes, removes only this padding.
        db.exec("CREATE TABLE notizen (text); INSERT INTO notizen WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM n WHERE i < 2000) SELECT printf('%0100d', i) FROM n");
    }
    // The inner block closed the database first, so the bytes read here are the file as written.
    const std::string whole = bytesOf(seed.database());
    return whole.substr(0, whole.size() - 3 * 4096);
}

TEST(DamagedDatabase, StartShowsAnErrorAndLeavesTheFileAlone) {
    // A fixed seed, so the 8192 noise bytes are the same on every run.
    std::mt19937 random(7);
    std::string noise(8192, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // Empty, random, header text alone, a cut in half and a cut at the end: five files that the
    // start must reject.
    const std::pair<const char*, std::string> files[] = {
        {"random bytes", noise},
        {"empty", ""},
        {"text", "SQLite format 3"},
        {"cut in half", validDatabaseCut(0.5)},
        {"last pages cut off", databaseWithItsLastPagesCutOff()},
    };
    for (const auto& [what, content] : files) {
        Program program;
        {
            // The stream closes at the end of the block, so the file is complete before the
            // program starts.
            std::ofstream out(program.database(), std::ios::binary);
            out << content;
        }
        program.start();
        // The error names the file, the start panel stays up, and the file keeps exactly the bytes
        // that were put there.
        EXPECT_NE(program.takeError().find("appbewertung.db"), std::string::npos) << what;
        EXPECT_TRUE(program.form.c.PanStart.visible()) << what;
        EXPECT_EQ(bytesOf(program.database()), content) << what;
    }
}

// A database that opens, but whose check finds a page destroyed: the pages
// of a list of 60 apps, one of them overwritten.
std::string databaseWithADestroyedPage() {
    Program seed;
    seed.start();
    // 60 apps with 200-character content give enough tables for werte030 to exist on its own page.
    for (int i = 0; i < 60; ++i) seed.saveNew("App " + std::to_string(i), std::string(200, 'x'), 50);
    int page = 0;
    int pageSize = 0;
    {
        SQLite::Database db(seed.database().string(), SQLite::OPEN_READONLY);
        page = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'werte030'").getInt();
        pageSize = db.execAndGet("PRAGMA page_size").getInt();
    }
    // The header of one app's values table becomes nonsense; the list and
    // the other apps still read.
    std::string bytes = bytesOf(seed.database());
    // Page numbers count from 1, so page 5 with a page size of 4096 starts at byte 16384.
    const std::size_t start = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    // Overwrites the first 64 bytes of that page with one fixed byte, destroying the table's page
    // header.
    for (std::size_t i = start; i < start + 64; ++i) bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

void putFile(const fs::path& path, const std::string& bytes) {
    // Creates missing folders first, such as the backup folder.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DamagedDatabase, ACheckThatFailsOffersTheNewestSoundCopyWithTheFindingsAsDetails) {
    const std::string damaged = databaseWithADestroyedPage();
    Program sound;
    sound.start();
    sound.saveNew("Gesichert", "Inhalt", 50);
    // The sound copy comes from a separate program with one app saved.
    const std::string copy = bytesOf(sound.database());

    Program program;
    std::ofstream(program.folder.path() / "lang.txt") << "0\n";
    putFile(program.database(), damaged);
    putFile(program.folder.path() / "backup" / "appbewertung-2026-01-10.db", copy);
    // The Yes is queued before start, so the offer to restore the copy is accepted.
    program.answer(ui::modal::kYes);
    program.start();
    ASSERT_EQ(program.platform.dialogs.size(), 1u) << (program.platform.errors.empty() ? "" : program.platform.errors.front());
    const scenario::DialogRecord& question = program.platform.dialogs.front();
    EXPECT_NE(question.text.find("ist beschädigt"), std::string::npos) << question.text;
    // The copy's date from its file name appears in the question in day.month.year form.
    EXPECT_NE(question.text.find("10.01.2026"), std::string::npos) << question.text;
    EXPECT_NE(question.details.find("Page"), std::string::npos) << question.details;
    // The check's findings appear only in the details, not in the question text.
    EXPECT_EQ(question.text.find(question.details), std::string::npos) << "the findings stay in the details";
    EXPECT_TRUE(program.platform.errors.empty());
    EXPECT_TRUE(program.platform.messages.empty());
    // After restoring, the database and the list hold the copy's rows.
    EXPECT_EQ(storedApps(program.database()), storedApps(sound.database()));
    EXPECT_EQ(program.listedApps(), storedApps(sound.database()));
    // The damaged file is kept exactly once, under a name starting appbewertung-beschaedigt-, with
    // its bytes unchanged.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(program.folder.path()))
        if (entry.path().filename().string().rfind("appbewertung-beschaedigt-", 0) == 0) {
            ++kept;
            EXPECT_EQ(bytesOf(entry.path()), damaged);
        }
    EXPECT_EQ(kept, 1);
}

TEST(DamagedDatabase, ACheckThatFailsWithoutACopyIsToldOnceAndTheListStillOpens) {
    const std::string damaged = databaseWithADestroyedPage();
    Program program;
    putFile(program.database(), damaged);
    program.start();
    // With no copy to offer, there is one message with its details and no dialog, and the list
    // still opens.
    ASSERT_EQ(program.platform.messages.size(), 1u) << (program.platform.errors.empty() ? "" : program.platform.errors.front());
    EXPECT_NE(program.platform.messages.front().find("is damaged"), std::string::npos) << program.platform.messages.front();
    ASSERT_EQ(program.platform.messageDetails.size(), 1u);
    EXPECT_NE(program.platform.messageDetails.front().find("Page"), std::string::npos);
    EXPECT_EQ(program.platform.messages.front().find("Page"), std::string::npos) << "the findings stay in the details";
    EXPECT_TRUE(program.platform.dialogs.empty());
    EXPECT_TRUE(program.form.c.PanMain.visible());
    // The damaged file is left as it was, and no backup folder is created from it.
    EXPECT_EQ(bytesOf(program.database()), damaged);
    EXPECT_FALSE(fs::exists(program.folder.path() / "backup")) << "a damaged database pushes no sound copy out";
}

}  // namespace
