// Every file the program writes, on a full disk, in a folder that may not be
// written, on a disk that can only be read, and over a file that may not be
// written: the file that was there keeps every byte, nothing is left beside
// it, the user is told which file and why, and no viewer is asked to open
// it. With the fault gone, the same action writes the file.
#include <gtest/gtest.h>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "Recorder.h"
#include "SmallDisk.h"
#include "TempFolder.h"
#include "app/main.h"
#include "files/WholeFile.h"
#include "ui/UserActions.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so comparisons see every byte, line ends included.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The temporary stream truncates earlier content and is closed, and so flushed, at the end of the
// statement.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Sorted, so two listings compare equal whatever order the directory yields its entries in.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The program, headless, on a data folder; German.
struct Program {
    TempFolder own;
    // Declared after own, so the folder exists when the recorder gets its path, which ends in a
    // slash.
    scenario::Recorder platform{own.path().string() + "/"};
    std::unique_ptr<app::TForm1> form;

    explicit Program(const std::string& dataFolder) {
        app::Options options;
        options.dataFolder = dataFolder;
        form = std::make_unique<app::TForm1>(platform, ui::kDesignClientWidth, ui::kDesignClientHeight, options);
        form->create();
    }
    ui::Controls& c() { return form->c; }
    void start() {
        ui::user::click(c().ButStartSTART);
        // An ASSERT inside a void helper only returns from the helper; the calling test goes on.
        ASSERT_TRUE(c().PanMain.visible());
    }
    void newApp(const std::string& name) {
        ui::user::click(c().ButMainNEU);
        ui::user::type(c().EditADT101, name);
        ui::user::type(c().EditADT102, "Addition");
    }
    void saveApp(const std::string& name) {
        newApp(name);
        // The yes answer is queued before the click, so it is waiting when the save asks. The
        // dialogs are then cleared, so later checks start from an empty list.
        platform.queueAnswer(ui::modal::kYes);
        ui::user::click(c().ButADspeichern);
        platform.dialogs.clear();
        ASSERT_TRUE(c().PanMain.visible());
    }
};

// Picks which recorder list, errors or messages, the failure must land in.
enum class Told { ByError, ByMessage };

struct Writer {
    const char* name;
    const char* file;
    // lang.txt lies in the data folder; the other files where the user chooses.
    bool inDataFolder;
    Told told;
    // Brings the program to where the file is written.
    std::function<void(Program&)> prepare;
    // Writes the file at the path, as the user does.
    std::function<void(Program&, const std::string&)> write;
};

// Six actions that each write a file; combined with the four faults below, they make 24 test
// cases.
const Writer kWriters[] = {
    {"LanguageFile", "lang.txt", true, Told::ByError, [](Program&) {},
     [](Program& p, const std::string&) { ui::user::click(p.c().ButStartSTART); }},
    {"AppReport", "bericht.pdf", false, Told::ByError,
     [](Program& p) {
         p.start();
         p.newApp("Zahlenreise");
     },
     [](Program& p, const std::string& path) {
         p.platform.queueFile(path);
         ui::user::click(p.c().ButADBericht);
     }},
    {"ComparisonReport", "vergleich.pdf", false, Told::ByError,
     [](Program& p) {
         p.start();
         p.saveApp("Zahlenreise");
         ui::user::click(p.c().ButMainVergleich);
         ui::user::pick(p.c().CoBoxVgl1, 1);
     },
     [](Program& p, const std::string& path) {
         p.platform.queueFile(path);
         ui::user::click(p.c().ButVglBericht);
     }},
    {"Table", "liste.csv", false, Told::ByMessage,
     [](Program& p) {
         p.start();
         p.saveApp("Zahlenreise");
     },
     [](Program& p, const std::string& path) {
         // Table and list exchange share the export button; only the second queueFile argument, 0
         // here and 1 below, tells them apart.
         p.platform.queueFile(path, 0);
         ui::user::click(p.c().ButMainExport);
     }},
    {"ListExchangeFile", "liste.appbewertung", false, Told::ByMessage,
     [](Program& p) {
         p.start();
         p.saveApp("Zahlenreise");
     },
     [](Program& p, const std::string& path) {
         p.platform.queueFile(path, 1);
         ui::user::click(p.c().ButMainExport);
     }},
    {"AppExchangeFile", "app.appbewertung", false, Told::ByMessage,
     [](Program& p) {
         p.start();
         p.newApp("Zahlenreise");
     },
     [](Program& p, const std::string& path) {
         p.platform.queueFile(path);
         ui::user::click(p.c().ButADExport);
     }},
};

// gtest prints parameters through this, so failing cases show the writer's name.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

enum class Fault { DiskFull, FolderReadOnly, DiskReadOnly, FileReadOnly };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* why;  // as the German interface says it
};

// Each why is the sentence that the expected notice must end with.
const FaultCase kFaults[] = {
    {"DiskFull", Fault::DiskFull, "Auf dem Datenträger ist kein Platz mehr frei."},
    {"FolderReadOnly", Fault::FolderReadOnly, "In diesem Ordner dürfen Sie keine Dateien anlegen."},
    {"DiskReadOnly", Fault::DiskReadOnly, "Der Datenträger kann nur gelesen werden."},
    {"FileReadOnly", Fault::FileReadOnly, "Die Datei ist schreibgeschützt."},
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

// The fault, while it lives.
class Armed {
public:
    // Arms the fault on construction; the destructor undoes the same fault, so it ends with the
    // scope even when an EXPECT fails inside it.
    Armed(fault::SmallDisk& disk, Fault fault, const std::string& target) : disk_(disk), fault_(fault) {
        switch (fault) {
            case Fault::DiskFull: disk.fill(); break;
            case Fault::FolderReadOnly:
                ::chmod(disk.folder().c_str(), 0555);
                obeyed_.emplace();
                break;
            case Fault::DiskReadOnly: disk.setReadOnly(true); break;
            case Fault::FileReadOnly:
                ::chmod(target.c_str(), 0444);
                obeyed_.emplace();
                break;
        }
        // Kept only for the destructor, which gives a FileReadOnly target mode 0644 again.
        target_ = target;
    }
    ~Armed() {
        // Released before the permissions are restored, the reverse of the order the constructor
        // used.
        obeyed_.reset();
        switch (fault_) {
            case Fault::DiskFull: disk_.empty(); break;
            // 0755 and 0644 are set outright; the earlier modes are not saved.
            case Fault::FolderReadOnly: ::chmod(disk_.folder().c_str(), 0755); break;
            case Fault::DiskReadOnly: disk_.setReadOnly(false); break;
            case Fault::FileReadOnly: ::chmod(target_.c_str(), 0644); break;
        }
    }

private:
    fault::SmallDisk& disk_;
    Fault fault_;
    std::string target_;
    std::optional<fault::PermissionsObeyed> obeyed_;
};

class FileWrite : public ::testing::TestWithParam<std::tuple<Writer, FaultCase>> {
protected:
    void SetUp() override {
        // Every case is skipped, with the reason, wherever no small disk can be made.
        if (const auto why = fault::smallDisksUnavailable()) GTEST_SKIP() << "no disk of its own here: " << *why;
    }
};

TEST_P(FileWrite, KeepsTheOldFileAndTellsWhy) {
    const auto& [writer, fault] = GetParam();
    fault::SmallDisk disk;
    TempFolder data;
    // lang.txt must land on the small disk, so for it the data folder is the disk. The other files
    // go to the disk while the data sits in a separate temporary folder.
    const std::string dataFolder = writer.inDataFolder ? disk.folder() : data.path().string() + "/";
    const std::string target = (writer.inDataFolder ? dataFolder : disk.folder()) + writer.file;
    // German, and so that writing lang.txt changes it: "0" without a line end.
    writeBytes(dataFolder + "lang.txt", "0");
    std::string old;
    // 100 copies of a 30-byte sentence give 3000 bytes, so a cut-off write would show.
    for (int i = 0; i < 100; ++i) old += "Was hier steht, muss bleiben. ";
    // lang.txt already holds its "0", so only the files the user chooses get the old text.
    if (!writer.inDataFolder) writeBytes(target, old);
    const std::string before = bytesOf(target);

    Program program(dataFolder);
    writer.prepare(program);
    // The text after << is built only when the assertion fails, so front() is never called on an
    // empty deque.
    ASSERT_TRUE(program.platform.errors.empty()) << program.platform.errors.front();
    ASSERT_TRUE(program.platform.messages.empty()) << program.platform.messages.front();
    // Cleared, so only a viewer opened by the write under the fault counts.
    program.platform.opened.clear();

    {
        Armed armed(disk, fault.fault, target);
        // Listed after arming, so anything the fault itself adds to the folder counts as already
        // there.
        const std::vector<std::string> names = namesIn(disk.folder());
        writer.write(program, target);
        EXPECT_EQ(bytesOf(target), before);
        EXPECT_EQ(namesIn(disk.folder()), names) << "something was left beside the file";
        EXPECT_TRUE(program.platform.opened.empty()) << "a viewer was asked to open " << program.platform.opened.front();
    }
    // lang.txt is named by its full path, the other files by their bare name.
    const std::string shownName = writer.inDataFolder ? target : writer.file;
    const std::string expected =
        "Die Datei „" + shownName + "“ kann nicht geschrieben werden: " + std::string(fault.why);
    std::deque<std::string>& told = writer.told == Told::ByError ? program.platform.errors : program.platform.messages;
    std::deque<std::string>& other = writer.told == Told::ByError ? program.platform.messages : program.platform.errors;
    // Exactly one notice is expected, in the list this writer uses. For example, Table with
    // FileReadOnly expects one message ending in that fault's why.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front(), expected);
    EXPECT_TRUE(other.empty()) << other.front();
    told.clear();
    // Cleared like told, so the retry starts from empty lists.
    program.platform.choosers.clear();

    // With the fault gone, the same action writes the file.
    writer.write(program, target);
    EXPECT_TRUE(program.platform.errors.empty()) << program.platform.errors.front();
    EXPECT_TRUE(program.platform.messages.empty()) << program.platform.messages.front();
    // Must differ from before: the chosen files held the 3000-byte text, and lang.txt held the
    // bare "0".
    EXPECT_NE(bytesOf(target), before);
    // No name that files::isTemporaryName accepts may remain once the write succeeds.
    for (const std::string& name : namesIn(disk.folder())) EXPECT_FALSE(files::isTemporaryName(name)) << name;
    // The test expects only the PDF reports to be opened in a viewer, once each, at the path
    // written.
    if (std::string(writer.file).ends_with(".pdf")) {
        ASSERT_EQ(program.platform.opened.size(), 1u);
        EXPECT_EQ(program.platform.opened.front(), target);
    } else {
        EXPECT_TRUE(program.platform.opened.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FileWrite, ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kFaults)),
                         [](const ::testing::TestParamInfo<FileWrite::ParamType>& info) {
                             // Case names join writer and fault, for example AppReport_DiskFull.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class WholeFileOnASmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = fault::smallDisksUnavailable()) GTEST_SKIP() << "no disk of its own here: " << *why;
    }
};

TEST_F(WholeFileOnASmallDisk, AWriteCutOffByAFullDiskLeavesTheOldFile) {
    fault::SmallDisk disk(512);
    const std::string path = disk.folder() + "tabelle.csv";
    // writeWhole gives an empty result on success and a failure otherwise, so the first write
    // asserts false.
    ASSERT_FALSE(files::writeWhole(path, "alt\n"));
    disk.fill(64 * 1024);
    // 256 * 1024 = 262144 bytes.
    const std::string big(256 * 1024, 'x');  // more than the room that is left
    const auto failure = files::writeWhole(path, big);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->cause, files::Cause::DiskFull);
    EXPECT_EQ(bytesOf(path), "alt\n");
    // The folder holds only the fill's file and the table, so nothing is left from the cut-off
    // write.
    EXPECT_EQ(namesIn(disk.folder()), (std::vector<std::string>{"filler", "tabelle.csv"}));
}

// How a copy of a database is made through the helper: SQLite's backup into
// the temporary file it is given, the journal gone when fill returns.
void copyDatabase(SQLite::Database& from, const std::string& temporary) {
    // OPEN_READWRITE without OPEN_CREATE, so this opens only a file that already exists at that
    // path.
    SQLite::Database to(temporary, SQLite::OPEN_READWRITE);
    // executeStep with no argument copies all pages in one step; to is closed when the function
    // returns.
    SQLite::Backup(to, from).executeStep();
}

TEST_F(WholeFileOnASmallDisk, ADatabaseCopyIsWholeOrNotThere) {
    fault::SmallDisk disk(1024);
    TempFolder data;
    // The source database sits in an ordinary temporary folder; only the copy goes to the small
    // disk.
    SQLite::Database db((data.path() / "appbewertung.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE apps (id INTEGER, name TEXT)");
    db.exec("INSERT INTO apps VALUES (1, 'Zahlenreise')");
    const std::string copy = disk.folder() + "appbewertung-2026-01-05.db";
    // The callback copies the database into the path it receives. An empty result means success,
    // and the read-back checks that the row arrived.
    ASSERT_FALSE(files::writeWholeVia(copy, [&](const std::string& temporary) { copyDatabase(db, temporary); }));
    EXPECT_EQ(SQLite::Database(copy).execAndGet("SELECT name FROM apps").getString(), "Zahlenreise");

    // A database larger than the room left: the copy that was there stays.
    db.exec("CREATE TABLE big (x BLOB)");
    // About 2,000,000 zero bytes, far beyond the room left on the disk.
    db.exec("INSERT INTO big VALUES (zeroblob(2000000))");
    const std::string before = bytesOf(copy);
    const auto failure =
        files::writeWholeVia(copy, [&](const std::string& temporary) { copyDatabase(db, temporary); });
    ASSERT_TRUE(failure);
    // Only the detail text is checked for "full"; the cause is not compared here.
    EXPECT_NE(failure->detail.find("full"), std::string::npos) << failure->detail;
    EXPECT_EQ(bytesOf(copy), before);
    // Only the earlier copy remains, with no temporary file or journal beside it.
    EXPECT_EQ(namesIn(disk.folder()), std::vector<std::string>{"appbewertung-2026-01-05.db"});
}

}  // namespace
