// Where the data go, seen as an ordinary user: beside a program whose folder
// can be written, else in the user's data folder. As root every folder can
// be written, so run-as-user.sh runs these tests as the user nobody.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "ui/UserActions.h"

namespace fs = std::filesystem;

namespace {

struct AsUser : ::testing::Test {
    TempFolder folder;
    fs::path executable = folder.path() / "bin";
    fs::path userData = folder.path() / "home" / ".local" / "share" / "appbewertung";

    void SetUp() override {
        if (geteuid() == 0) GTEST_SKIP() << "as root every folder can be written: run through run-as-user.sh";
        fs::create_directories(executable);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(executable, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    void readOnly(const fs::path& path) { fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove); }

    // START, then a new app saved, as a teacher does on the first day.
    std::string startAndSave(scenario::Recorder& platform) {
        app::TForm1 f(platform);
        f.create();
        ui::user::click(f.c.ButStartSTART);
        ui::user::click(f.c.ButMainNEU);
        ui::user::type(f.c.EditADT101, "Zahlenhaus");
        ui::user::type(f.c.EditADT102, "Zerlegen");
        platform.queueAnswer(ui::modal::kYes);
        ui::user::click(f.c.ButADspeichern);
        return platform.errors.empty() ? "" : platform.errors.front();
    }
    static std::string names(const fs::path& database) {
        SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
        return db.execAndGet("SELECT group_concat(name) FROM apps").getString();
    }
};

TEST_F(AsUser, AFolderThatCannotBeWrittenSendsTheDataToTheUsersFolder) {
    readOnly(executable);
    scenario::Recorder platform(executable.string() + "/");
    platform.setUserDataFolder(userData.string() + "/");
    EXPECT_EQ(startAndSave(platform), "");
    EXPECT_TRUE(platform.messages.empty());
    std::ifstream lang(userData / "lang.txt");
    std::string line;
    EXPECT_TRUE(std::getline(lang, line));
    EXPECT_EQ(line, "1");
    EXPECT_EQ(names(userData / "appbewertung.db"), "Zahlenhaus");
    EXPECT_TRUE(fs::is_empty(executable));
}

TEST_F(AsUser, AWritableFolderKeepsTheDataBesideTheProgram) {
    scenario::Recorder platform(executable.string() + "/");
    platform.setUserDataFolder(userData.string() + "/");
    EXPECT_EQ(startAndSave(platform), "");
    EXPECT_EQ(names(executable / "appbewertung.db"), "Zahlenhaus");
    EXPECT_FALSE(fs::exists(userData));
}

TEST_F(AsUser, AUserDataFolderThatCannotBeMadeIsReportedAtStart) {
    readOnly(executable);
    fs::create_directories(folder.path() / "home");
    readOnly(folder.path() / "home");
    scenario::Recorder platform(executable.string() + "/");
    platform.setUserDataFolder(userData.string() + "/");
    app::TForm1 f(platform);
    f.create();
    ui::user::click(f.c.ButStartSTART);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors.front().find(userData.string()), std::string::npos) << platform.errors.front();
    EXPECT_TRUE(f.c.PanStart.visible());
    fs::permissions(folder.path() / "home", fs::perms::owner_all, fs::perm_options::add);
}

// A database that may only be read (the file, or its folder, write-protected)
// is told at START in one sentence; the list still shows it, and a SAVE says
// in plain words why it failed.
TEST_F(AsUser, ADatabaseThatMayOnlyBeReadIsToldAtStartAndItsListStillShows) {
    for (const bool folderProtected : {false, true}) {
        SCOPED_TRACE(folderProtected ? "folder protected" : "file protected");
        const fs::path data = folder.path() / (folderProtected ? "a" : "b");
        fs::create_directories(data);
        {
            scenario::Recorder first(data.string() + "/");
            ASSERT_EQ(startAndSave(first), "");
        }
        readOnly(folderProtected ? data : data / "appbewertung.db");
        // Named with --data, the folder is used whether or not it can be written.
        scenario::Recorder platform(executable.string() + "/");
        app::TForm1 f(platform, ui::kDesignClientWidth, ui::kDesignClientHeight, app::Options{data.string()});
        f.create();
        ui::user::click(f.c.ButStartSTART);
        ASSERT_EQ(platform.messages.size(), 1u) << (platform.errors.empty() ? "" : platform.errors.front());
        EXPECT_EQ(platform.messages.front(),
                  "The database \"" + (data / "appbewertung.db").string() + "\" can only be read: changes cannot be saved.");
        EXPECT_TRUE(f.c.PanMain.visible());
        EXPECT_EQ(f.c.TGridMain.cell(0, 1), "Zahlenhaus");

        ui::user::selectCell(f.c.TGridMain, 0, 1);
        ui::user::doubleClick(f.c.TGridMain);
        platform.queueAnswer(ui::modal::kYes);
        ui::user::click(f.c.ButADspeichern);
        ASSERT_EQ(platform.errors.size(), 1u);
        EXPECT_EQ(platform.errors.front().rfind("The database \"" + (data / "appbewertung.db").string() +
                                                    "\" can only be read.",
                                                0),
                  0u)
            << platform.errors.front();
        EXPECT_TRUE(f.c.PanAppDet.visible());
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
    }
}

}  // namespace
