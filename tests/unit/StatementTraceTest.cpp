// What reaches the local file: the statements that a save of a new app, a
// save of a stored one, an import of several apps and a delete send, with
// their bound values, exactly as SQLite runs them. They are compared with
// the record in data/statements.txt; a change of the program that changes
// them has to change that record on purpose (run with
// APPBEWERTUNG_RECORD_STATEMENTS=1 to write it anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "exchange/Exchange.h"
#include "storage/sqlite/SqliteStore.h"
#include "ui/Dialogs.h"
#include "ui/UserActions.h"

namespace {

struct Program {
    TempFolder folder;
    scenario::Recorder platform{folder.path().string() + "/"};
    app::TForm1 form{platform};

    Program() {
        // Versions carry the clock's time: the same in every run.
        std::tm now{};
        now.tm_year = 125;
        now.tm_mon = 2;
        now.tm_mday = 14;
        now.tm_hour = 9;
        now.tm_min = 30;
        platform.setNow(now);
        std::ofstream(path("lang.txt")) << "0\n";
        form.create();
        ui::user::click(form.c.ButStartSTART);
    }
    std::string path(const std::string& name) const { return (folder.path() / name).string(); }
};

// Every statement the program runs on its database from here on.
void traceInto(Program& program, std::vector<std::string>& lines) {
    storage::sqlite::traceStatements(program.form.FDConnection1.store(),
                                     [&lines](const std::string& statement) { lines.push_back(statement); });
}

void saveAnswered(Program& program) {
    program.platform.queueAnswer(ui::modal::kYes);
    ui::user::click(program.form.c.ButADspeichern);
}

void openRow(Program& program, int row) {
    ui::user::selectCell(program.form.c.TGridMain, 0, row);
    ui::user::doubleClick(program.form.c.TGridMain);
}

std::string recordedPath() { return std::string(TEST_DATA_FOLDER) + "/statements.txt"; }

}  // namespace

TEST(Statements, SaveImportAndDeleteSendWhatTheyAlwaysSent) {
    Program program;
    ui::Controls& c = program.form.c;
    std::vector<std::string> lines;
    traceInto(program, lines);

    const auto section = [&](const std::string& name) { lines.push_back("-- " + name); };

    section("save a new app");
    ui::user::click(c.ButMainNEU);
    ui::user::type(c.EditADT101, "Abakus 'eins'");
    ui::user::type(c.EditADT102, "Zählen");
    ui::user::type(*c.criterion({2, 9}).questionEdit, "Eigene Frage");
    ui::user::slide(*c.criteria[0].weightBar, 80);
    ui::user::slide(*c.criteria[0].ratingBar, 20);
    ui::user::check(c.RButADT111, true);
    ui::user::check(c.CkBoxADT103, true);
    ui::user::pick(c.CoBoxADT102, 3);
    saveAnswered(program);

    section("save a second new app");
    ui::user::click(c.ButMainNEU);
    ui::user::type(c.EditADT101, "Bruchteil");
    ui::user::type(c.EditADT102, "Brüche");
    ui::user::slide(*c.criteria[11].ratingBar, 55);
    saveAnswered(program);

    section("save a stored app");
    openRow(program, 2);
    ui::user::slide(*c.criteria[5].weightBar, 40);
    ui::user::type(c.EditADT103, "Lesen");
    saveAnswered(program);

    section("import two apps");
    appdata::App first;
    first.name = "Abakus 'eins'";
    first.content = "Anders";
    first.criteria[2] = {70, 10, ""};
    appdata::App second;
    second.name = "Chaos";
    second.content = "Ordnen";
    second.criteria[8] = {0, 0, "Frei"};
    second.criteria[8].weight = 30;
    std::ofstream(program.path("zwei.appbewertung")) << exchange::write({first, second});
    program.platform.queueFile(program.path("zwei.appbewertung"));
    program.platform.queueAnswer(ui::modal::kYes);
    ui::user::click(c.ButMainImport);

    section("delete an app");
    openRow(program, 1);
    program.platform.queueAnswer(ui::modal::kYes);
    ui::user::click(c.ButADloeschen);

    ASSERT_TRUE(program.platform.errors.empty()) << program.platform.errors.front();
    ASSERT_TRUE(program.platform.messages.empty()) << program.platform.messages.front();

    std::string traced;
    for (const std::string& line : lines) traced += line + "\n";
    if (std::getenv("APPBEWERTUNG_RECORD_STATEMENTS")) {
        std::ofstream(recordedPath(), std::ios::binary) << traced;
        GTEST_SKIP() << "recorded " << lines.size() << " lines in " << recordedPath();
    }
    std::ifstream in(recordedPath(), std::ios::binary);
    ASSERT_TRUE(in.is_open()) << recordedPath();
    std::stringstream recorded;
    recorded << in.rdbuf();
    EXPECT_EQ(traced, recorded.str());
}
