// The program is killed (SIGKILL) at random moments while it saves and
// deletes apps. After every kill the file must be intact, and every app
// wholly as before or wholly as after the interrupted operation.
//
// A child process runs the real program headless and writes, before and
// after each operation, one line to a log; the parent kills it, replays the
// log into its own picture of what the database must hold, and compares.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "storage/AppRecord.h"
#include "ui/UserActions.h"

using namespace storage;

namespace {

// What one save writes for an app in generation g: the content names the
// generation, and every weight, rating and question follows from it.
std::string contentOf(int g) { return "Generation " + std::to_string(g); }
int weightOf(int g, int key) { return 1 + (g * 13 + key) % 100; }
int ratingOf(int g, int key) { return (g * 7 + key * 3) % 101; }
std::string questionOf(int g) { return "Frage " + std::to_string(g); }

// --- the child: the program, saving and deleting until it is killed ----------

class Log {
public:
    explicit Log(const std::string& path) : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644)) {}
    ~Log() { ::close(fd_); }
    // One write per line: a killed process leaves whole lines behind.
    void line(const std::string& text) {
        const std::string withEnd = text + "\n";
        if (::write(fd_, withEnd.data(), withEnd.size()) != static_cast<ssize_t>(withEnd.size())) _exit(3);
    }

private:
    int fd_;
};

void fillEditor(app::TForm1& f, int g) {
    f.c.EditADT102.setText(contentOf(g));
    for (ui::Criterion& c : f.c.criteria) {
        if (c.questionEdit) c.questionEdit->setText(questionOf(g));
        const int i = ui::indexOf(c.key);
        c.weightBar->setValue(static_cast<float>(weightOf(g, i)));
        c.ratingBar->setValue(static_cast<float>(ratingOf(g, i)));
    }
}

[[noreturn]] void runChild(const std::string& folder, const std::string& logPath, unsigned seed, int firstGeneration) {
    scenario::Recorder platform(folder + "/");
    app::TForm1 f(platform);
    f.create();
    ui::user::click(f.c.ButStartSTART);
    if (!platform.errors.empty()) _exit(2);
    Log log(logPath);
    std::mt19937 random(seed);
    for (int g = firstGeneration;; ++g) {
        const int apps = f.c.TGridMain.rowCount() - 1;
        const int choice = static_cast<int>(random() % 10);
        if (apps < 8 || choice < 3) {
            ui::user::click(f.c.ButMainNEU);
            const std::string id = f.c.LabADT1ID.text().substr(1);
            f.c.EditADT101.setText("App " + std::to_string(g));
            fillEditor(f, g);
            log.line("B save " + id + " " + std::to_string(g));
            platform.queueAnswer(ui::modal::kYes);
            ui::user::click(f.c.ButADspeichern);
        } else {
            ui::user::selectCell(f.c.TGridMain, 0, 1 + static_cast<int>(random() % apps));
            ui::user::doubleClick(f.c.TGridMain);
            const std::string id = f.c.LabADT1ID.text();
            platform.queueAnswer(ui::modal::kYes);
            if (choice < 7) {
                fillEditor(f, g);
                log.line("B save " + id + " " + std::to_string(g));
                ui::user::click(f.c.ButADspeichern);
            } else {
                log.line("B delete " + id + " " + std::to_string(g));
                ui::user::click(f.c.ButADloeschen);
            }
        }
        if (!platform.errors.empty()) _exit(4);
        log.line("E");
    }
}

// --- the parent: kill, then check ------------------------------------------------

// What the database must hold: the generation of every app, by id.
using Picture = std::map<int, int>;

struct Operation {
    bool save;
    int id;
    int generation;
};

Picture applied(Picture picture, const Operation& op) {
    if (op.save)
        picture[op.id] = op.generation;
    else
        picture.erase(op.id);
    return picture;
}

// Reads the log of one run: the completed operations change the picture, and
// the operation that began but did not end is returned.
std::optional<Operation> replay(const std::string& logPath, Picture& picture, int& operations, int& lastGeneration) {
    std::ifstream in(logPath);
    std::optional<Operation> pending;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string mark;
        words >> mark;
        if (mark == "B") {
            std::string kind;
            Operation op{};
            words >> kind >> op.id >> op.generation;
            op.save = kind == "save";
            pending = op;
            lastGeneration = std::max(lastGeneration, op.generation);
        } else if (mark == "E" && pending) {
            picture = applied(picture, *pending);
            pending.reset();
            ++operations;
        }
    }
    std::ofstream(logPath, std::ios::trunc);  // the next run starts a new log
    return pending;
}

// What the database holds, checked app by app: the apps row, its 90 values
// and its 18 questions all of one generation, and no table without its app.
Picture readBack(const std::string& database) {
    // A program killed before its first START was through made no file.
    if (!std::filesystem::exists(database)) return {};
    SQLite::Database db(database, SQLite::OPEN_READWRITE);
    EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    Picture picture;
    SQLite::Statement apps(db, "SELECT id, name, inhalt1 FROM apps");
    while (apps.executeStep()) {
        const int id = apps.getColumn(0).getInt();
        const std::string content = apps.getColumn(2).getString();
        const int g = std::stoi(content.substr(content.find(' ') + 1));
        EXPECT_EQ(content, contentOf(g)) << "app " << id;
        EXPECT_FALSE(picture.count(id)) << "app " << id << " twice";
        picture[id] = g;

        SQLite::Statement values(db, "SELECT gewichtung, bewertung FROM " + valuesTable(id));
        int key = 0;
        for (; values.executeStep(); ++key) {
            const ui::Key k = ui::keyAt(key);
            // Free criteria follow their question, which every generation fills.
            EXPECT_EQ(values.getColumn(0).getString(), std::to_string(weightOf(g, key))) << id << " " << k.category;
            EXPECT_EQ(values.getColumn(1).getString(), std::to_string(ratingOf(g, key))) << id << " " << k.slot;
        }
        EXPECT_EQ(key, 90) << "values of app " << id;
        SQLite::Statement questions(db, "SELECT frage FROM " + questionsTable(id));
        int rows = 0;
        for (; questions.executeStep(); ++rows) EXPECT_EQ(questions.getColumn(0).getString(), questionOf(g));
        EXPECT_EQ(rows, 18) << "questions of app " << id;
    }
    SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND (name LIKE 'werte%' OR name LIKE 'fragen%')");
    while (tables.executeStep()) {
        const std::string name = tables.getColumn(0).getString();
        const int id = std::stoi(name.substr(name.size() - 3));
        EXPECT_TRUE(picture.count(id)) << name << " belongs to no app";
    }
    return picture;
}

TEST(KilledWhileWriting, EveryAppIsWhollyBeforeOrWhollyAfter) {
    TempFolder folder;
    const std::string database = (folder.path() / "appbewertung.db").string();
    const std::string logPath = (folder.path() / "operations.log").string();
    std::mt19937 random(20261212);
    Picture picture;
    int operations = 0;
    int lastGeneration = 0;
    int interrupted = 0;
    const int kRounds = 60;

    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) runChild(folder.path().string(), logPath, random(), lastGeneration + 1);

        std::this_thread::sleep_for(std::chrono::microseconds(20000 + random() % 180000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended by itself with " << WEXITSTATUS(status);

        const std::optional<Operation> pending = replay(logPath, picture, operations, lastGeneration);
        const Picture found = readBack(database);
        if (pending) {
            ++interrupted;
            const Picture after = applied(picture, *pending);
            ASSERT_TRUE(found == picture || found == after) << "round " << round << ": a mixed state";
            picture = found;
        } else {
            ASSERT_EQ(found, picture) << "round " << round;
        }
    }
    EXPECT_GE(operations, 200) << "too few saves and deletes to prove much";
    EXPECT_GE(interrupted, kRounds / 2) << "too few kills landed inside an operation";
    std::printf("%d operations, %d of %d kills inside an operation\n", operations, interrupted, kRounds);
}

}  // namespace
