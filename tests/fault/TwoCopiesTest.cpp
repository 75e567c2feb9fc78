// Two copies of the program on one data folder. A copy started on a folder
// that a running copy holds is told so; where the folder cannot be claimed
// (a network share), two real processes save and delete in turn, each from
// a list that the other's work has made stale, and nothing either of them
// stored is lost.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "storage/AppRecord.h"
#include "ui/UserActions.h"

using namespace storage;

namespace {

// Compared byte for byte with the one message the second copy must get.
constexpr char kAlreadyOpen[] = "AppBewertung is already open with these data.";

// platform is declared before form, so it is built first and handed to form, and destroyed after
// it.
struct Copy {
    explicit Copy(const std::string& folder) : platform(folder + "/"), form(platform) {}
    scenario::Recorder platform;
    app::TForm1 form;
    void start() {
        form.create();
        ui::user::click(form.c.ButStartSTART);
    }
};

// The second copy's message count stays at 1 after its second START, so ending the first copy
// frees the folder without another message.
TEST(SecondCopy, IsToldAndStaysOnTheStartScreenUntilTheFirstEnds) {
    TempFolder folder;
    Copy first(folder.path().string());
    first.start();
    ASSERT_TRUE(first.form.c.PanMain.visible());

    Copy second(folder.path().string());
    second.start();
    ASSERT_EQ(second.platform.messages.size(), 1u);
    EXPECT_EQ(second.platform.messages.front(), kAlreadyOpen);
    EXPECT_TRUE(second.form.c.PanStart.visible());
    EXPECT_FALSE(second.form.c.PanMain.visible());
    EXPECT_FALSE(second.form.FDConnection1.connected());

    ui::user::click(first.form.c.ButMainENDE);
    ui::user::click(second.form.c.ButStartSTART);
    EXPECT_EQ(second.platform.messages.size(), 1u);
    EXPECT_TRUE(second.form.c.PanMain.visible());
}

// The pipe makes the parent wait until the child has started and reports whether it reached the
// main panel, so the claim is already there when the parent's copies start.
TEST(SecondCopy, AKilledCopyLeavesNoClaimBehind) {
    TempFolder folder;
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Copy copy(folder.path().string());
        copy.start();
        const char ok = copy.form.c.PanMain.visible() ? '1' : '0';
        if (write(started[1], &ok, 1) != 1) _exit(3);
        // pause only returns on a signal, and SIGKILL ends the child first, so no destructor of
        // the child's copy runs.
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(started[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');

    Copy whileItRuns(folder.path().string());
    whileItRuns.start();
    EXPECT_EQ(whileItRuns.platform.messages.size(), 1u);

    kill(child, SIGKILL);
    // Reaping the child before the next start ensures the killed process is gone.
    waitpid(child, nullptr, 0);
    Copy afterwards(folder.path().string());
    afterwards.start();
    EXPECT_TRUE(afterwards.platform.messages.empty());
    EXPECT_TRUE(afterwards.form.c.PanMain.visible());
}

// --- two processes that cannot claim the folder --------------------------------

// One copy of the program in a process of its own, told by the test what to
// do next, one line at a time: "new NAME", "edit NAME", "delete NAME". It
// answers "ok", "absent" (its list does not show NAME) or "error TEXT".
class Process {
public:
    // Each side closes the pipe ends it does not use; otherwise its own open write end would keep
    // the other side's reads from ever reaching end of file.
    explicit Process(const std::string& folder) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            close(toChild[1]);
            close(fromChild[0]);
            // serve never returns; it ends the child with _exit.
            serve(folder, fdopen(toChild[0], "r"), fdopen(fromChild[1], "w"));
        }
        close(toChild[0]);
        close(fromChild[1]);
        to_ = fdopen(toChild[1], "w");
        from_ = fdopen(fromChild[0], "r");
    }
    ~Process() {
        // Closing to_ ends the child's fgets loop, so waitpid returns once the child has exited.
        std::fclose(to_);  // the copy ends when its commands end
        int status = 0;
        waitpid(pid_, &status, 0);
        std::fclose(from_);
    }

    // Sends one line, flushes so the child sees it now, and blocks until one answer line comes
    // back.
    std::string ask(const std::string& command) {
        std::fprintf(to_, "%s\n", command.c_str());
        std::fflush(to_);
        char line[4096];
        if (!std::fgets(line, sizeof line, from_)) return "error: the copy ended";
        std::string answer(line);
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }

private:
    [[noreturn]] static void serve(const std::string& folder, std::FILE* in, std::FILE* out) {
        scenario::Recorder platform(folder + "/");
        app::Options options;
        options.claimDataFolder = false;  // as on a share, where locks do not work
        app::TForm1 f(platform, ui::kDesignClientWidth, ui::kDesignClientHeight, options);
        f.create();
        ui::user::click(f.c.ButStartSTART);
        char line[4096];
        // One command per line, one answer per command, until the test closes the pipe.
        while (std::fgets(line, sizeof line, in)) {
            std::istringstream words(line);
            std::string verb, name;
            words >> verb >> name;
            std::string answer = run(f, platform, verb, name);
            // Any error the command reported replaces "ok" or "absent"; clearing the lists makes
            // each answer depend on its own command alone.
            if (!platform.errors.empty()) answer = "error " + platform.errors.front();
            platform.errors.clear();
            platform.messages.clear();
            platform.dialogs.clear();
            std::fprintf(out, "%s\n", answer.c_str());
            std::fflush(out);
        }
        _exit(0);
    }

    static std::string run(app::TForm1& f, scenario::Recorder& platform, const std::string& verb,
                           const std::string& name) {
        ui::Controls& c = f.c;
        if (verb == "new") {
            ui::user::click(c.ButMainNEU);
            ui::user::type(c.EditADT101, name);
            ui::user::type(c.EditADT102, "von " + name);
            ui::user::slide(*c.criterion({2, 1}).weightBar, 80);
        } else {
            // Row 0 is the header, so 0 left here means no row has the name; when several rows do,
            // the last one wins.
            int row = 0;
            for (int r = 1; r < c.TGridMain.rowCount(); ++r)
                if (c.TGridMain.cell(col::kName, r) == name) row = r;
            if (row == 0) return "absent";
            ui::user::selectCell(c.TGridMain, 0, row);
            ui::user::doubleClick(c.TGridMain);
            if (!c.PanAppDet.visible()) return "error the app did not open";
            // Edit and delete both open the app and move a rating slider before their button is
            // pressed.
            ui::user::slide(*c.criterion({3, 2}).ratingBar, 40);
        }
        // The queued Yes answers the confirmation of the save or delete; every verb but "delete"
        // saves.
        platform.queueAnswer(ui::modal::kYes);
        ui::user::click(verb == "delete" ? c.ButADloeschen : c.ButADspeichern);
        // When the editor is still shown after the button, going back with Yes queued returns to
        // the list; "ok" is answered all the same unless an error was reported.
        if (!c.PanMain.visible()) {
            // Back to the list whatever happened, as a user would go.
            platform.queueAnswer(ui::modal::kYes);
            ui::user::click(c.ButADZurueck);
        }
        return "ok";
    }

    pid_t pid_;
    std::FILE* to_;
    std::FILE* from_;
};

// What the folder's database holds, checked: every app has its two tables,
// full, and no table is without its app.
std::set<std::string> storedNames(const std::string& database, std::string& problems) {
    // Read-only, and a copy's lock makes it wait up to five seconds instead of failing at once.
    SQLite::Database db(database, SQLite::OPEN_READONLY);
    db.setBusyTimeout(5000);
    std::set<std::string> names;
    std::set<int> ids;
    SQLite::Statement apps(db, "SELECT id, name FROM apps");
    while (apps.executeStep()) {
        const int id = apps.getColumn(0).getInt();
        const std::string name = apps.getColumn(1).getString();
        // Duplicates are added to problems, so one pass reports every fault.
        if (!ids.insert(id).second) problems += " id " + std::to_string(id) + " twice;";
        if (!names.insert(name).second) problems += " " + name + " twice;";
        for (const auto& [table, rows] : {std::pair{valuesTable(id), 90}, std::pair{questionsTable(id), 18}}) {
            // Looks the table up by name first, so a missing table is reported instead of the
            // count query throwing.
            SQLite::Statement count(db, "SELECT count(*) FROM sqlite_master WHERE name = '" + table + "'");
            count.executeStep();
            if (count.getColumn(0).getInt() == 0) {
                problems += " " + table + " missing;";
                continue;
            }
            if (db.execAndGet("SELECT count(*) FROM " + table).getInt() != rows)
                problems += " " + table + " not full;";
        }
    }
    SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND (name LIKE 'werte%' OR name LIKE 'fragen%')");
    while (tables.executeStep()) {
        const std::string table = tables.getColumn(0).getString();
        // The last three characters are read as the id: a name ending in "012" gives 12.
        if (!ids.count(std::stoi(table.substr(table.size() - 3)))) problems += " " + table + " left behind;";
    }
    return names;
}

TEST(TwoProcesses, EveryInterleavingKeepsWhatEitherStored) {
    int interleavings = 0;
    int staleWrites = 0;
    for (unsigned seed = 1; seed <= 6 && !HasFailure(); ++seed) {
        TempFolder folder;
        const std::string database = (folder.path() / "appbewertung.db").string();
        Process first(folder.path().string());
        Process second(folder.path().string());
        Process* copies[2] = {&first, &second};
        std::mt19937 random(seed);
        std::set<std::string> expected;
        std::vector<std::string> everStored;
        int created = 0;
        for (int step = 0; step < 30 && !HasFailure(); ++step) {
            // what 0 to 3 creates; once something is stored, 4 to 7 edits and 8 to 9 deletes.
            const int who = static_cast<int>(random() % 2);
            const int what = static_cast<int>(random() % 10);
            std::string verb = "new";
            // created grows on every step, even when the step becomes an edit or delete, so each
            // new name is unique across both copies.
            std::string name = std::string(who == 0 ? "A" : "B") + std::to_string(++created);
            if (!everStored.empty() && what >= 4) {
                verb = what < 8 ? "edit" : "delete";
                // everStored keeps deleted names, so edits and deletes of apps the other copy
                // removed are chosen too.
                name = everStored[random() % everStored.size()];
            }
            const std::string answer = copies[who]->ask(verb + " " + name);
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " +
                                      (who == 0 ? "A " : "B ") + verb + " " + name + " -> " + answer;
            // expected follows only answers of "ok"; "absent" leaves it as it was.
            if (answer == "ok") {
                if (verb == "delete") {
                    expected.erase(name);
                } else {
                    expected.insert(name);
                    if (verb == "new") everStored.push_back(name);
                }
            } else if (verb == "new") {
                ADD_FAILURE() << where;
            } else if (answer != "absent") {
                // An edit of an app the other copy deleted: it cannot open.
                ++staleWrites;
            }
            std::string problems;
            // After every step the whole database is checked against expected.
            const std::set<std::string> stored = storedNames(database, problems);
            EXPECT_EQ(problems, "") << where;
            EXPECT_EQ(stored, expected) << where;
        }
        ++interleavings;
    }
    std::printf("%d interleavings, %d writes from a stale list refused\n", interleavings, staleWrites);
}

}  // namespace
