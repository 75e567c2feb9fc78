// Importing goes through the program's own rules: one app lands in the
// editor exactly as opening would fill it, several are stored as the editor
// would have stored them, and apps exported from one data folder and
// imported into another are the same apps, field for field.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <map>
#include <random>

#include "Recorder.h"
#include "TempFolder.h"
#include "app/main.h"
#include "editing/Import.h"
#include "evaluation/Score.h"
#include "exchange/Exchange.h"
#include "files/WholeFile.h"
#include "list/AppList.h"
#include "storage/AppRecord.h"
#include "ui/Text.h"
#include "ui/UserActions.h"

using namespace storage;

namespace {

// The program on a data folder of its own, started and on its list.
struct Program {
    // The folder is declared first because the recorder is built from its path, and the form from
    // the recorder.
    TempFolder folder;
    scenario::Recorder platform{folder.path().string() + "/"};
    app::TForm1 form{platform};

    explicit Program(const char* lang = nullptr) {
        // The language file is written before create so that the program reads it at start; 553
        // pairs "0\n" with German and "1\n" with English.
        if (lang) std::ofstream(path("lang.txt")) << lang;
        form.create();
        ui::user::click(form.c.ButStartSTART);
    }
    std::string path(const std::string& name) const { return (folder.path() / name).string(); }
    // A fresh editor is built from the form's controls, connection and messages on each call.
    editing::Editor editor() { return {form.c, form.FDConnection1, form.messages}; }
    SQLite::Database db() const { return SQLite::Database(path("appbewertung.db"), SQLite::OPEN_READWRITE); }
};

// Weights and ratings as people and other programs set them: mostly the
// edges the rules care about.
int somePercent(std::mt19937& random) {
    // Zero fills three of the eleven entries, so unweighted and unrated criteria come often. The
    // others lie on or beside the quarter marks.
    static const int edges[] = {0, 0, 0, 1, 24, 25, 50, 75, 76, 99, 100};
    // One draw in three gives a uniform value from 0 to 100, and the rest pick an edge.
    return random() % 3 == 0 ? static_cast<int>(random() % 101) : edges[random() % std::size(edges)];
}

// Weight and rating are drawn independently, so a rating without a weight occurs, as does a free
// slot without a question. Only free slots get a question, on half of the draws.
appdata::App randomApp(std::mt19937& random) {
    appdata::App app;
    app.name = "App " + std::to_string(random() % 1000);
    app.content = "Inhalt";
    for (int i = 0; i < ui::kKeyCount; ++i) {
        app.criteria[i] = {somePercent(random), somePercent(random), ""};
        if (ui::roleOf(ui::keyAt(i)) == ui::SlotRole::Free && random() % 2 == 0)
            app.criteria[i].question = "Frage " + std::to_string(i);
    }
    return app;
}

TEST(Import, OneAppLandsInTheEditorAsTheStoredValuesOfSeveralWouldBe) {
    Program program;
    ui::Controls& c = program.form.c;
    // A fixed seed makes the 60 rounds the same on every run.
    std::mt19937 random(20260413);
    for (int round = 0; round < 60; ++round) {
        const appdata::App app = randomApp(random);
        ASSERT_TRUE(editing::openImported(program.editor(), app));
        // asStored gives the values the editor would store, and the labels must show exactly those
        // rather than the raw imported values.
        const appdata::App stored = editing::asStored(app);
        for (int i = 0; i < ui::kKeyCount; ++i) {
            ASSERT_EQ(c.criteria[i].weightLabel->text(), std::to_string(stored.criteria[i].weight))
                << "round " << round << ", key " << i;
            ASSERT_EQ(c.criteria[i].ratingLabel->text(), std::to_string(stored.criteria[i].rating))
                << "round " << round << ", key " << i;
        }
        // An app with no value is expected to show -1 in the result label.
        EXPECT_EQ(c.LabADT1Erg.text(), std::to_string(stored.value.value_or(-1))) << "round " << round;
        // ID -1 shows the imported app has not been stored yet.
        EXPECT_EQ(c.LabADT1ID.text(), "-1");
        // A Yes is queued for any question that going back asks, so each round returns to the
        // list.
        program.platform.queueAnswer(ui::modal::kYes);
        ui::user::click(c.ButADZurueck);
    }
    EXPECT_TRUE(program.platform.errors.empty());
}

TEST(Import, TakenNamesGetTheFirstFreeNumberWithinFiftyCharacters) {
    const std::string fifty = "Rechenspiele für die Klassen eins bis vier, Teil 1";
    // fifty is exactly 50 UTF-16 units, the longest name allowed.
    ASSERT_EQ(ui::utf16Length(fifty), 50u);
    // 45 letters, an emoji (two units) and two more: cutting at 46 units
    // would split the emoji, so it goes whole.
    const std::string emoji = std::string(45, 'a') + "😀bb";
    const std::set<std::string> taken = {"Abakus", "Abakus (2)", fifty, "Rechenspiele für die Klassen eins bis vier, Te (2)",
                                         emoji};
    // Names are compared case-sensitively, so "abakus" is free. "Abakus (2)" is taken, so "Abakus"
    // gets (3). For fifty, the first 46 units plus " (2)" make 50 units, but that name is taken,
    // so it gets (3). For emoji, 45 units plus the two-unit emoji would be 47, which is more than
    // 46, so the emoji is dropped whole.
    const std::pair<std::string, std::string> cases[] = {
        {"Neu", "Neu"},
        {"abakus", "abakus"},
        {"Abakus", "Abakus (3)"},
        {"Abakus (2)", "Abakus (2) (2)"},
        {fifty, "Rechenspiele für die Klassen eins bis vier, Te (3)"},
        {emoji, std::string(45, 'a') + " (2)"},
    };
    for (const auto& [name, expected] : cases) {
        const std::string free = appdata::freeName(name, taken);
        EXPECT_EQ(free, expected) << name;
        EXPECT_LE(ui::utf16Length(free), 50u) << name;
    }
}

TEST(Export, TheChoosersOfferTheTypesInTheChosenLanguage) {
    const std::vector<std::string> german = {"CSV-Tabelle (*.csv)", "AppBewertung-Austausch (*.appbewertung)"};
    const std::vector<std::string> english = {"CSV table (*.csv)", "AppBewertung exchange (*.appbewertung)"};
    // The main export and import choosers are answered with nullopt, so nothing is written or
    // read. The editor export is made for a new app.
    for (const auto& [lang, types] : {std::pair{"0\n", german}, std::pair{"1\n", english}}) {
        Program program(lang);
        ui::Controls& c = program.form.c;
        for (ui::Button* button : {&c.ButMainExport, &c.ButMainImport}) {
            program.platform.queueFile(std::nullopt);
            ui::user::click(*button);
        }
        ui::user::click(c.ButMainNEU);
        program.platform.queueFile(std::nullopt);
        ui::user::click(c.ButADExport);
        ASSERT_EQ(program.platform.choosers.size(), 3u);
        EXPECT_EQ(program.platform.choosers[0].types, types) << lang;
        // Import from the main list and export from the editor offer only the exchange type.
        EXPECT_EQ(program.platform.choosers[1].types, std::vector<std::string>{types[1]}) << lang;
        EXPECT_EQ(program.platform.choosers[2].types, std::vector<std::string>{types[1]}) << lang;
        EXPECT_EQ(program.platform.choosers[2].suggested, "App.appbewertung");
    }
}

// The rows of an app's two tables and its row of table apps, without the id.
struct StoredApp {
    // The columns of apps are kept in their order, without id, so that equal apps compare equal
    // across databases with other ids. Each value row is kept as "weight/rating".
    std::vector<std::string> row;
    std::vector<std::string> values;
    std::vector<std::string> questions;
    bool operator==(const StoredApp&) const = default;
};

// Results are keyed by name, so neither ids nor row order affect the comparison; a later app with
// the same name would replace an earlier one.
std::map<std::string, StoredApp> storedApps(SQLite::Database db) {
    std::map<std::string, StoredApp> apps;
    SQLite::Statement rows(db, "SELECT * FROM apps");
    while (rows.executeStep()) {
        StoredApp app;
        for (int c = 0; c < rows.getColumnCount(); ++c)
            if (std::string(rows.getColumnName(c)) != "id") app.row.push_back(rows.getColumn(c).getString());
        const int id = rows.getColumn("id").getInt();
        SQLite::Statement values(db, "SELECT gewichtung, bewertung FROM " + valuesTable(id));
        while (values.executeStep()) app.values.push_back(values.getColumn(0).getString() + "/" + values.getColumn(1).getString());
        SQLite::Statement questions(db, "SELECT frage FROM " + questionsTable(id));
        while (questions.executeStep()) app.questions.push_back(questions.getColumn(0).getString());
        apps[rows.getColumn("name").getString()] = app;
    }
    return apps;
}

// Apps stored as the editor stores them, with texts that have broken
// exchange formats before.
void seedAwkwardApps(SQLite::Database db) {
    const std::vector<std::string> texts = {
        "Zählen & Üben: Größen", "Sag \"Hallo\" 'du'", "😀 Emoji 🧮 Kopfrechnen", "Plus; Minus;;",
        "Zeile 1\r\nZeile 2\nEnde", "Tab\there", "C:\\Ordner\\ \\u0041",
    };
    std::mt19937 random(7);
    // All seven apps and their tables go in together when the transaction commits at 659.
    SQLite::Transaction transaction(db);
    int id = 1;
    for (const std::string& text : texts) {
        appdata::App app = randomApp(random);
        app.name = text;
        // Content and goals take the texts two and three places further on (modulo seven), so each
        // field of one app holds a different text.
        app.content = texts[(id + 1) % texts.size()];
        app.goals = texts[(id + 2) % texts.size()];
        for (int p = 0; p < ui::kPlatformCount; ++p)
            app.platforms[p] = {(id + p) % 2 == 0, "https://example.org/" + texts[(id + p) % texts.size()]};
        app.university = id % 2 == 0;
        app.kindergarten = id % 3 == 0;
        app.school = true;
        // Modulo 13 gives classes 0 to 12. Id 3 gets from 3 to 2, so a class to below the class
        // from is stored as well.
        app.classFrom = id % 13;
        app.classTo = (id * 5) % 13;
        for (int i = 0; i < ui::kKeyCount; ++i)
            if (!app.criteria[i].question.empty()) app.criteria[i].question = texts[(id + i) % texts.size()];
        // Consistent as the editor leaves every stored app: a free
        // criterion without question holds nothing, a rated one is weighted.
        Values values;
        evaluation::AppInputs inputs;
        for (int i = 0; i < ui::kKeyCount; ++i) {
            appdata::Criterion& criterion = app.criteria[i];
            if (ui::roleOf(ui::keyAt(i)) == ui::SlotRole::Free && criterion.question.empty()) criterion = {};
            if (criterion.weight == 0 && criterion.rating > 0) criterion.weight = 1;
            values[i] = {std::to_string(criterion.weight), std::to_string(criterion.rating)};
            inputs[i] = {static_cast<float>(criterion.weight), static_cast<float>(criterion.rating)};
        }
        // flags[false] is "N" and flags[true] is "J".
        const std::string flags[] = {"N", "J"};
        // The cells follow the INSERT's column list: id, the three texts, the score, the links of
        // the platforms, their flags, the three level flags, and the two classes.
        std::vector<std::string> cells = {std::to_string(id), app.name, app.content, app.goals,
                                          std::to_string(evaluation::score(inputs).value)};
        for (const appdata::Platform& platform : app.platforms) cells.push_back(platform.link);
        for (const appdata::Platform& platform : app.platforms) cells.push_back(flags[platform.runs]);
        for (bool flag : {app.university, app.kindergarten, app.school}) cells.push_back(flags[flag]);
        cells.push_back(std::to_string(*app.classFrom));
        cells.push_back(std::to_string(*app.classTo));
        SQLite::Statement insert(db, "INSERT INTO apps (id, name, inhalt1, inhalt2, bewertung, linkand, linkios, linkonl, "
                                     "linkwin, linklin, pfand, pfios, pfonl, pfwin, pflin, uni, kiga, schule, klab, klbis) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // SQLite placeholders count from 1.
        for (std::size_t i = 0; i < cells.size(); ++i) insert.bind(static_cast<int>(i + 1), cells[i]);
        insert.exec();
        db.exec("CREATE TABLE " + valuesTable(id) + " (gewichtung TEXT, bewertung TEXT)");
        db.exec("CREATE TABLE " + questionsTable(id) + " (frage TEXT)");
        for (const StoredValue& value : values) {
            SQLite::Statement row(db, "INSERT INTO " + valuesTable(id) + " VALUES (?, ?)");
            row.bind(1, value.weight);
            row.bind(2, value.rating);
            row.exec();
        }
        // One question row is written per question edit, in the edits' order, from the criterion
        // behind each edit's key.
        for (int q = 0; q < ui::kQuestionEditCount; ++q) {
            SQLite::Statement row(db, "INSERT INTO " + questionsTable(id) + " VALUES (?)");
            row.bind(1, app.criteria[ui::indexOf(ui::questionEditKey(q))].question);
            row.exec();
        }
        ++id;
    }
    transaction.commit();
}

TEST(Import, AppsExportedFromOneFolderAndImportedIntoAnotherAreTheSameApps) {
    Program from;
    seedAwkwardApps(from.db());
    // The apps were written to the database directly, so the list is reloaded for the export to
    // see them.
    list::appsneuladen(from.form.c, from.form.FDConnection1);
    const std::string file = from.path("alle.appbewertung");
    from.platform.queueFile(file);
    ui::user::click(from.form.c.ButMainExport);
    ASSERT_TRUE(from.platform.messages.empty() && from.platform.errors.empty());

    Program into;
    into.platform.queueFile(file);
    // The Yes answers the import question that 676 checks.
    into.platform.queueAnswer(ui::modal::kYes);
    ui::user::click(into.form.c.ButMainImport);
    ASSERT_EQ(into.platform.dialogs.size(), 1u);
    EXPECT_EQ(into.platform.dialogs.front().text, "Import 7 apps?");
    ASSERT_TRUE(into.platform.messages.empty()) << into.platform.messages.front();
    ASSERT_TRUE(into.platform.errors.empty()) << into.platform.errors.front();

    const auto expected = storedApps(from.db());
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(storedApps(into.db()), expected);
    // The grid's eight rows are the header and the seven imported apps.
    EXPECT_EQ(into.form.c.TGridMain.rowCount(), 8);

    // Exported again from there, the file is the same file.
    const std::string again = into.path("wieder.appbewertung");
    into.platform.queueFile(again);
    ui::user::click(into.form.c.ButMainExport);
    // Exporting the imported apps again gives the same apps as the first file.
    EXPECT_EQ(exchange::readFile(again, catalogue::Language::German).apps,
              exchange::readFile(file, catalogue::Language::German).apps);
}

// A second copy of the program that stores apps while the first one's
// question is open.
class BusyNeighbour : public scenario::Recorder {
public:
    using Recorder::Recorder;
    // Runs at every dialog before the recorder answers, so another writer can change the database
    // while the question is open.
    std::function<void()> whileAsking;
    void messageDialog(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                       ui::DialogButton defaultButton, std::function<void(int)> done) override {
        if (whileAsking) whileAsking();
        Recorder::messageDialog(text, type, buttons, defaultButton, std::move(done));
    }
};

TEST(Import, IdsAreCountedAgainWhenTheAppsAreStored) {
    TempFolder folder;
    BusyNeighbour platform(folder.path().string() + "/");
    app::TForm1 form(platform);
    form.create();
    ui::user::click(form.c.ButStartSTART);
    const std::string file = (folder.path() / "zwei.appbewertung").string();
    appdata::App a, b;
    a.name = "A", a.content = "a", b.name = "B", b.content = "b";
    ASSERT_FALSE(files::writeWhole(file, exchange::write({a, b})));
    platform.whileAsking = [&] {
        SQLite::Database db((folder.path() / "appbewertung.db").string(), SQLite::OPEN_READWRITE);
        // The recursive query fills ids 1 to 498, named "App 1" onward, leaving the other columns
        // at their defaults.
        db.exec("INSERT INTO apps (id, name) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                "WHERE i < 498) SELECT i, 'App ' || i FROM n");
    };
    platform.queueFile(file);
    platform.queueAnswer(ui::modal::kYes);
    ui::user::click(form.c.ButMainImport);
    ASSERT_EQ(platform.messages.size(), 1u);
    // The room is counted after the question is answered, against the 498 apps stored meanwhile,
    // so the two apps in the file are refused whole.
    EXPECT_EQ(platform.messages.front(),
              "The file holds 2 apps, but the list has room for only 1 more. Nothing was imported.");
    SQLite::Database db((folder.path() / "appbewertung.db").string());
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM apps").getInt(), 498);
    // No table with a werte name was created, so nothing of the import was left behind.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name LIKE 'werte%'").getInt(), 0);
}

TEST(Import, AFailureOnTheWayStoresNoneOfTheApps) {
    Program program;
    {
        // Something in the way of the second app's table, which the program
        // does not take for an app's table.
        SQLite::Database db = program.db();
        // The view takes the name the second app's table would get, so creating that table fails
        // after the first app has gone in.
        db.exec("CREATE VIEW werte002 AS SELECT 1");
    }
    appdata::App a, b;
    a.name = "A", a.content = "a", b.name = "B", b.content = "b";
    const std::string file = program.path("zwei.appbewertung");
    ASSERT_FALSE(files::writeWhole(file, exchange::write({a, b})));
    program.platform.queueFile(file);
    program.platform.queueAnswer(ui::modal::kYes);
    // The failure is reported, not thrown out of the click; the error names werte002.
    EXPECT_NO_THROW(ui::user::click(program.form.c.ButMainImport));
    ASSERT_EQ(program.platform.errors.size(), 1u);
    EXPECT_NE(program.platform.errors.front().find("werte002"), std::string::npos) << program.platform.errors.front();
    SQLite::Database db(program.path("appbewertung.db"));
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM apps").getInt(), 0);
    // The one table left is apps, which shows the first app's tables were rolled back; the view is
    // not counted.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table'").getInt(), 1);
    // Only the header row is left in the list.
    EXPECT_EQ(program.form.c.TGridMain.rowCount(), 1);
}

// Notes whether the busy cursor was up when the user was asked or told.
class Watching : public scenario::Recorder {
public:
    using Recorder::Recorder;
    void messageDialog(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                       ui::DialogButton defaultButton, std::function<void(int)> done) override {
        // busyDepth is recorded at each question and message, so the test can see whether the busy
        // cursor was up at that moment.
        busyWhenTelling.push_back(busyDepth);
        Recorder::messageDialog(text, type, buttons, defaultButton, std::move(done));
    }
    void showMessage(const std::string& text) override {
        busyWhenTelling.push_back(busyDepth);
        Recorder::showMessage(text);
    }
    std::vector<int> busyWhenTelling;
};

TEST(Import, TheBusyCursorShowsWhileTheFileIsReadAndNotWhileTheUserIsAsked) {
    TempFolder folder;
    Watching platform(folder.path().string() + "/");
    app::TForm1 form(platform);
    form.create();
    ui::user::click(form.c.ButStartSTART);
    appdata::App a, b;
    a.name = "A", a.content = "a", b.name = "B", b.content = "b";
    const std::string sound = (folder.path() / "zwei.appbewertung").string();
    ASSERT_FALSE(files::writeWhole(sound, exchange::write({a, b})));
    platform.queueFile(sound);
    platform.queueAnswer(ui::modal::kNo);
    ui::user::click(form.c.ButMainImport);
    // Reading the sound file set the busy cursor once, and the depth is back at 0 after No stops
    // the import.
    EXPECT_EQ(platform.busyTimes, 1);
    EXPECT_EQ(platform.busyDepth, 0);

    const std::string damaged = (folder.path() / "kaputt.appbewertung").string();
    // "{" cannot be read as an exchange file, and the message shown about it is the second thing
    // recorded.
    ASSERT_FALSE(files::writeWhole(damaged, "{"));
    platform.queueFile(damaged);
    ui::user::click(form.c.ButMainImport);
    EXPECT_EQ(platform.busyTimes, 2);
    EXPECT_EQ(platform.busyDepth, 0);
    // The question and the message came with the normal cursor.
    EXPECT_EQ(platform.busyWhenTelling, (std::vector<int>{0, 0}));

    // With the chooser cancelled there is nothing to read, so the busy cursor is not shown and
    // busyTimes stays at 2.
    platform.queueFile(std::nullopt);
    ui::user::click(form.c.ButMainImport);
    EXPECT_EQ(platform.busyTimes, 2) << "nothing to read";
    EXPECT_TRUE(platform.errors.empty());
}

}  // namespace
