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

}  // namespace
