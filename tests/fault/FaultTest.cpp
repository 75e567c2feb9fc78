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

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The rows of table apps as "id|name|content|value", in id order.
std::vector<std::string> storedApps(const fs::path& database) {
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    SQLite::Statement s(db, "SELECT id, name, inhalt1, bewertung FROM apps ORDER BY id");
    std::vector<std::string> rows;
    while (s.executeStep())
        rows.push_back(s.getColumn(0).getString() + "|" + s.getColumn(1).getString() + "|" +
                       s.getColumn(2).getString() + "|" + s.getColumn(3).getString());
    return rows;
}

struct Program {
    TempFolder folder;
    scenario::Recorder platform{folder.path().string() + "/"};
    app::TForm1 form{platform};

    fs::path database() const { return folder.path() / "appbewertung.db"; }
    void start() {
        form.create();
        ui::user::click(form.c.ButStartSTART);
    }
    void answer(int code) { platform.queueAnswer(code); }
    void saveNew(const std::string& name, const std::string& content, float weight) {
        ui::user::click(form.c.ButMainNEU);
        ui::user::type(form.c.EditADT101, name);
        ui::user::type(form.c.EditADT102, content);
        ui::user::slide(*form.c.criterion({2, 1}).weightBar, weight);
        ui::user::slide(*form.c.criterion({2, 1}).ratingBar, 50);
        answer(ui::modal::kYes);
        ui::user::click(form.c.ButADspeichern);
    }
    int rowOf(const std::string& name) const {
        for (int row = 1; row < form.c.TGridMain.rowCount(); ++row)
            if (form.c.TGridMain.cell(col::kName, row) == name) return row;
        return 0;
    }
    void open(const std::string& name) {
        ui::user::selectCell(form.c.TGridMain, 0, rowOf(name));
        ui::user::doubleClick(form.c.TGridMain);
    }
    // The list as "id|name|content|value" rows, in id order, like storedApps.
    std::vector<std::string> listedApps() const {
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
        fault::installFaultyDisk();
        program.start();
        program.saveNew("Zahlenreise", "Addition", 80);
        program.saveNew("Formen", "Geometrie", 40);
        ASSERT_TRUE(program.platform.errors.empty());
        ASSERT_EQ(storedApps(program.database()).size(), 2u);
    }
    void TearDown() override { fault::setDiskFull(false); }

    // The file is as it was, the list shows what it holds, and the editor is open.
    void expectNothingLost(const std::string& fileBefore) {
        fault::setDiskFull(false);
        EXPECT_EQ(bytesOf(program.database()), fileBefore);
        EXPECT_EQ(program.listedApps(), storedApps(program.database()));
        EXPECT_TRUE(program.form.c.PanAppDet.visible());
    }
};

TEST_F(DiskFull, SavingAStoredAppKeepsEverything) {
    program.open("Formen");
    ui::user::type(program.form.c.EditADT101, "Formen und Flächen");
    ui::user::slide(*program.form.c.criterion({7, 3}).weightBar, 66);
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
    EXPECT_EQ(program.form.c.TGridMain.cell(col::kId, program.rowOf("Zahlenreise")), "1");
}

// --- a list that cannot be read again --------------------------------------------

TEST(UnreadableAfterADelete, TheListKeepsTheOtherAppsAndTheNextSaveDropsNone) {
    fault::installFaultyDisk();
    Program program;
    program.start();
    for (const char* name : {"Zahlenreise", "Formen", "Uhrzeit"}) program.saveNew(name, "Inhalt", 50);
    program.open("Formen");
    fault::failReadsAfterNextWrite();
    program.answer(ui::modal::kYes);
    ui::user::click(program.form.c.ButADloeschen);
    fault::setReadsFail(false);

    EXPECT_NE(program.takeError(), "") << "the list could not be read again, and says so";
    ASSERT_EQ(storedApps(program.database()).size(), 2u);
    EXPECT_EQ(program.listedApps(), storedApps(program.database()));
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
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// A program on the recorder's folder, started and ended again.
void startAndEnd(scenario::Recorder& platform) {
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
    EXPECT_FALSE(fs::exists(folder.path() / "backup")) << "a new database holds nothing worth a copy";
    startAndEnd(platform);
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(storedApps(copy), storedApps(folder.path() / "appbewertung.db"));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.errors.empty());
}

TEST(DailyBackup, ACopyThatFailsIsToldOnceAndStartGoesOn) {
    TempFolder folder;
    scenario::Recorder platform(folder.path().string() + "/");
    startAndEnd(platform);
    std::ofstream(folder.path() / "backup") << "a file where the folder should be";
    app::TForm1 form(platform);
    form.create();
    ui::user::click(form.c.ButStartSTART);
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
        db.exec("CREATE TABLE notizen (text); INSERT INTO notizen WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM n WHERE i < 2000) SELECT printf('%0100d', i) FROM n");
    }
    const std::string whole = bytesOf(seed.database());
    return whole.substr(0, whole.size() - 3 * 4096);
}

TEST(DamagedDatabase, StartShowsAnErrorAndLeavesTheFileAlone) {
    std::mt19937 random(7);
    std::string noise(8192, '\0');
    for (char& c : noise) c = static_cast<char>(random());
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
            std::ofstream out(program.database(), std::ios::binary);
            out << content;
        }
        program.start();
        EXPECT_NE(program.takeError().find("appbewertung.db"), std::string::npos) << what;
        EXPECT_TRUE(program.form.c.PanStart.visible()) << what;
        EXPECT_EQ(bytesOf(program.database()), content) << what;
    }
}

}  // namespace
