// What every store of apps does, whatever keeps the apps: opening, the list,
// saving new and stored apps, removing, adding many, the ids it passes over,
// and that a failure in the middle of a write leaves nothing of it.
#include "StoreContract.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "exchange/Exchange.h"
#include "storage/AppRows.h"
#include "storage/Versions.h"
#include "ui/Failure.h"

namespace appdata {
// A failing comparison shows the apps as an exchange file shows them.
void PrintTo(const App& app, std::ostream* out) { *out << exchange::write({app}); }
}  // namespace appdata

namespace contract {
namespace {

using namespace storage;

// An app with something in every field and a few criteria, distinct by seed.
appdata::App someApp(const std::string& name, int seed) {
    appdata::App app;
    app.name = name;
    // Quotes, a semicolon and a non-ASCII dash, so a store that quotes its SQL wrongly or mangles
    // UTF-8 fails the round trip.
    app.content = "Inhalt " + std::to_string(seed) + " 'mit' \"Zeichen\"; –";
    // Even seeds give an empty text and odd ones four-byte characters, so both the empty and the
    // widest case are read back.
    app.goals = seed % 2 == 0 ? "" : "Ziele äöü 😀";
    // seed % 101 keeps the value in 0..100, the range a rating shows; seed 7 gives 7.
    app.value = seed % 101;
    for (int p = 0; p < ui::kPlatformCount; ++p)
        app.platforms[p] = {(seed + p) % 2 == 0, "https://example.org/" + std::to_string(seed * 10 + p)};
    app.university = seed % 3 == 0;
    app.kindergarten = seed % 4 == 0;
    app.school = true;
    app.classFrom = seed % 13;
    // classTo can lie below classFrom (seed 11 gives 11 and 1), so the store is expected to keep
    // both as given rather than order them.
    app.classTo = (seed + 3) % 13;
    // Weight and rating each stay in 0..100 and differ from criterion to criterion; questions
    // start empty and only some are filled below.
    for (int i = 0; i < ui::kKeyCount; ++i) app.criteria[i] = {(seed + i) % 101, (seed * 7 + i) % 101, {}};
    // Every third question edit, counted from the seed, gets a text. For seed 7 that is q = 2, 5,
    // 8 and so on.
    for (int q = 0; q < ui::kQuestionEditCount; ++q)
        if ((seed + q) % 3 == 0) app.criteria[ui::indexOf(ui::questionEditKey(q))].question = "Frage " + std::to_string(q);
    return app;
}

// The listing a window would hold: the id and name cells of each row, in the rows' own order.
Listing listingOf(const std::vector<AppCells>& rows) {
    Listing listing;
    for (const AppCells& row : rows) listing.push_back({row[col::kId], row[col::kName]});
    return listing;
}

std::vector<std::string> names(const std::vector<AppCells>& rows) {
    std::vector<std::string> out;
    for (const AppCells& row : rows) out.push_back(row[col::kName]);
    return out;
}

// For checks where the store's row order is not part of the contract.
std::vector<std::string> sortedNames(const std::vector<AppCells>& rows) {
    std::vector<std::string> out = names(rows);
    std::sort(out.begin(), out.end());
    return out;
}

// The first row with that name, or null. The pointer is into rows and is valid only while rows
// lives.
const AppCells* rowNamed(const std::vector<AppCells>& rows, const std::string& name) {
    for (const AppCells& row : rows)
        if (row[col::kName] == name) return &row;
    return nullptr;
}

// The app as the store gives it back: its row, its questions and ratings.
appdata::App readBack(AppStore& store, const std::string& name) {
    const std::vector<AppCells> rows = store.readList();
    const AppCells* row = rowNamed(rows, name);
    if (!row) throw std::runtime_error("no app named " + name);
    // The row gives the app's fields but not its criteria. Those come from the app's own tables
    // under its id, ratings first, with the questions merged into them.
    appdata::App app = appOf(*row);
    int id = 0;
    if (!appId((*row)[col::kId], id)) throw std::runtime_error("no id: " + (*row)[col::kId]);
    app.criteria = store.readRatings(id);
    takeQuestions(app.criteria, store.readQuestions(id));
    return app;
}

Saved saveNew(AppStore& store, const appdata::App& app, int id) {
    // The listing is read fresh so that it matches the store. The app is marked new with list row
    // 0, as it has no row yet.
    return store.save(listingOf(store.readList()), {app, id, true, 0});
}

TEST_P(StoreContract, OpensEmpty) {
    auto store = open();
    EXPECT_TRUE(store->readList().empty());
    EXPECT_TRUE(store->takenIds().empty());
    // Opened again, it is the same place.
    auto again = open();
    EXPECT_TRUE(again->readList().empty());
}

TEST_P(StoreContract, ANewAppIsStoredWholeAndReadBackUnchanged) {
    auto store = open();
    const appdata::App app = someApp("Abakus 'eins'", 7);
    const Saved saved = saveNew(*store, app, 1);
    EXPECT_EQ(saved.id, 1);
    ASSERT_EQ(saved.rows.size(), 1u);
    // The returned rows are the list as it stands after the write, here just the new app's row.
    EXPECT_EQ(saved.rows[0], rowOf(app, 1));
    EXPECT_EQ(store->readList(), saved.rows);
    EXPECT_EQ(readBack(*store, app.name), app);
    EXPECT_EQ(store->takenIds(), (std::set<int>{1}));
    // Another store on the same place sees it.
    EXPECT_EQ(readBack(*open(), app.name), app);
}

TEST_P(StoreContract, AStoredAppIsSavedInItsPlace) {
    auto store = open();
    saveNew(*store, someApp("A", 1), 1);
    saveNew(*store, someApp("B", 2), 2);
    saveNew(*store, someApp("C", 3), 3);
    const std::vector<AppCells> list = store->readList();
    const Listing listing = listingOf(list);
    const auto b = std::find_if(listing.begin(), listing.end(), [](const Listed& l) { return l.name == "B"; });
    ASSERT_NE(b, listing.end());
    // The list row is 1-based: B at index 1 of the listing gives row 2.
    const int listRow = static_cast<int>(b - listing.begin()) + 1;

    appdata::App changed = someApp("B neu", 20);
    // A stored app is saved with its id and its row in the caller's listing, so the store can tell
    // whether the row still shows what the caller saw.
    const Saved saved = store->save(listing, {changed, 2, false, listRow});
    EXPECT_EQ(saved.id, 2);
    EXPECT_EQ(sortedNames(saved.rows), (std::vector<std::string>{"A", "B neu", "C"}));
    EXPECT_EQ(readBack(*store, "B neu"), changed);
    EXPECT_EQ(readBack(*store, "A"), someApp("A", 1));
    EXPECT_EQ(store->takenIds(), (std::set<int>{1, 2, 3}));
}

TEST_P(StoreContract, WritesReturnTheListedAppsInTheListsOrderThenTheOthers) {
    auto store = open();
    saveNew(*store, someApp("A", 1), 1);
    saveNew(*store, someApp("B", 2), 2);
    // This copy lists B before A; another copy stores C meanwhile.
    const Listing listing = {{"2", "B"}, {"1", "A"}};
    saveNew(*open(), someApp("C", 3), 3);
    const Saved saved = store->save(listing, {someApp("B", 4), 2, false, 1});
    // B and A come in this copy's listing order, and C, which this listing lacks, comes after
    // them.
    EXPECT_EQ(names(saved.rows), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_P(StoreContract, ANewAppWhoseIdWasTakenMeanwhileGetsTheLowestFreeOne) {
    auto mine = open();
    auto other = open();
    const Listing empty;
    // Both copies handed out id 1 to a new app; the other saved first.
    other->save(empty, {someApp("Fremd", 1), 1, true, 0});
    // Id 1 is taken by then, so the store gives the lowest free id, 2, rather than overwriting
    // "Fremd".
    const Saved saved = mine->save(empty, {someApp("Meins", 2), 1, true, 0});
    EXPECT_EQ(saved.id, 2);
    EXPECT_EQ(sortedNames(mine->readList()), (std::vector<std::string>{"Fremd", "Meins"}));
    EXPECT_EQ(readBack(*mine, "Meins"), someApp("Meins", 2));
    EXPECT_EQ(readBack(*mine, "Fremd"), someApp("Fremd", 1));
}

TEST_P(StoreContract, AStoredAppDeletedMeanwhileIsStoredAnew) {
    auto mine = open();
    saveNew(*mine, someApp("A", 1), 1);
    const Listing listing = listingOf(mine->readList());
    auto other = open();
    other->remove(listing, 1, 1);
    // The row and tables are gone, so the save falls back to storing the app as new rather than
    // failing.
    const Saved saved = mine->save(listing, {someApp("A", 5), 1, false, 1});
    EXPECT_EQ(saved.rows.size(), 1u);
    EXPECT_EQ(readBack(*mine, "A"), someApp("A", 5));
}

TEST_P(StoreContract, RemoveTakesTheAppAndItsTables) {
    auto store = open();
    saveNew(*store, someApp("A", 1), 1);
    saveNew(*store, someApp("B", 2), 2);
    const Listing listing = listingOf(store->readList());
    // The store's order is not fixed, so A's row is looked up instead of assumed.
    const int listRow = listing[0].name == "A" ? 1 : 2;
    const std::vector<AppCells> rows = store->remove(listing, listRow, 1);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"B"}));
    EXPECT_EQ(store->readList(), rows);
    EXPECT_EQ(store->takenIds(), (std::set<int>{2}));
    // With its tables dropped, reading id 1 fails with the program's failure type, not with empty
    // results.
    EXPECT_THROW(store->readRatings(1), ui::FailureError);
    EXPECT_THROW(store->readQuestions(1), ui::FailureError);
    // The freed id goes to the next new app, with tables of its own.
    const appdata::App next = someApp("Neu", 9);
    // Id 1 is free again, and the new app's tables start empty, not with A's data.
    EXPECT_EQ(saveNew(*store, next, 1).id, 1);
    EXPECT_EQ(readBack(*store, "Neu"), next);
}

TEST_P(StoreContract, RemoveOfAnAppNoLongerAsListedChangesNothing) {
    auto store = open();
    saveNew(*store, someApp("A", 1), 1);
    const Listing listing = listingOf(store->readList());
    // Another copy renamed it meanwhile.
    open()->save(listing, {someApp("A2", 1), 1, false, 1});
    // The listing still says "A" at row 1 while the store holds "A2" there, so the remove leaves
    // the app untouched and returns the current rows.
    const std::vector<AppCells> rows = store->remove(listing, 1, 1);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"A2"}));
    EXPECT_EQ(readBack(*store, "A2"), someApp("A2", 1));
}

TEST_P(StoreContract, AddStoresEveryAppUnderTheLowestFreeIdsWithFreeNames) {
    auto store = open();
    saveNew(*store, someApp("Abakus", 1), 2);
    const std::vector<appdata::App> apps = {someApp("Abakus", 10), someApp("Chaos", 11), someApp("Abakus", 12)};
    const std::vector<AppCells> rows = store->add(listingOf(store->readList()), apps);
    // Ids 1, 3 and 4 are free and are handed out in the apps' order. Abakus (seed 10) gets id 1
    // and "Abakus (2)", Chaos gets 3, and Abakus (seed 12) gets 4 and "Abakus (3)". Listed rows
    // come first, then the added ones in order.
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Abakus", "Abakus (2)", "Chaos", "Abakus (3)"}));
    EXPECT_EQ(store->readList().size(), 4u);
    EXPECT_EQ(store->takenIds(), (std::set<int>{1, 2, 3, 4}));
    appdata::App expected = someApp("Abakus", 12);
    expected.name = "Abakus (3)";
    EXPECT_EQ(readBack(*store, "Abakus (3)"), expected);
    EXPECT_EQ((*rowNamed(rows, "Abakus (2)"))[col::kId], "1");
    EXPECT_EQ((*rowNamed(rows, "Chaos"))[col::kId], "3");
}

TEST_P(StoreContract, TablesLeftWithoutARowKeepTheirIdTaken) {
    // Tables without a list row, as a partly failed older write could leave them; their numbers
    // 001 and 003 count as taken ids.
    place().exec("CREATE TABLE werte001 (gewichtung TEXT, bewertung TEXT)");
    place().exec("CREATE TABLE fragen003 (frage TEXT)");
    auto store = open();
    EXPECT_EQ(store->takenIds(), (std::set<int>{1, 3}));
    // Id 1 is asked for but taken by the stray table, so 2, the lowest free one, is given.
    EXPECT_EQ(saveNew(*store, someApp("A", 1), 1).id, 2);
    const std::vector<AppCells> rows = store->add(listingOf(store->readList()), {someApp("B", 2), someApp("C", 3)});
    // With 1, 2 and 3 taken, the added apps get 4 and 5.
    EXPECT_EQ((*rowNamed(rows, "B"))[col::kId], "4");
    EXPECT_EQ((*rowNamed(rows, "C"))[col::kId], "5");
}

TEST_P(StoreContract, TooFewFreeIdsAddNothingAndAFullStoreTakesNoNewApp) {
    auto store = open();
    std::vector<appdata::App> many;
    // 498 apps fill ids 1..498, leaving one of the 499 ids free.
    for (int i = 0; i < 498; ++i) many.push_back(someApp("App " + std::to_string(i), i));
    store->add({}, many);
    const std::vector<AppCells> before = store->readList();
    ASSERT_EQ(before.size(), 498u);
    try {
        store->add(listingOf(before), {someApp("X", 1), someApp("Y", 2)});
        FAIL() << "two apps were added where one id is free";
    } catch (const TooFewIds& few) {
        // The exception reports how many ids were free, and the list is left exactly as before,
        // with neither app added.
        EXPECT_EQ(few.free, 1);
    }
    EXPECT_EQ(store->readList(), before);
    EXPECT_EQ(saveNew(*store, someApp("Letzte", 3), 499).id, 499);
    // With all 499 ids taken, a new app is refused with NoFreeId, whatever id it asks for.
    EXPECT_THROW(saveNew(*store, someApp("Zuviel", 4), 1), NoFreeId);
    EXPECT_EQ(store->readList().size(), 499u);
}

TEST_P(StoreContract, AFailureInTheMiddleOfAWriteLeavesNothingOfIt) {
    auto store = open();
    saveNew(*store, someApp("A", 1), 1);
    saveNew(*store, someApp("B", 2), 2);
    const std::vector<AppCells> before = store->readList();
    const Listing listing = listingOf(before);
    const int rowOfB = listing[0].name == "B" ? 1 : 2;
    // B's questions table is gone (a database changed by other means): its
    // save fails after the list's rows were written, and they come back.
    place().exec("DROP TABLE fragen002");
    EXPECT_THROW(store->save(listing, {someApp("B neu", 3), 2, false, rowOfB}), ui::FailureError);
    // The list rows written before the failure are rolled back, so the list equals the snapshot.
    EXPECT_EQ(store->readList(), before);
    // Its delete fails at the second table, after the list and the first.
    EXPECT_THROW(store->remove(listing, rowOfB, 2), ui::FailureError);
    EXPECT_EQ(store->readList(), before);
    appdata::Criteria ratingsOfB = someApp("B", 2).criteria;
    // readRatings gives criteria without questions, so the expectation clears them before
    // comparing.
    for (appdata::Criterion& criterion : ratingsOfB) criterion.question.clear();
    EXPECT_EQ(store->readRatings(2), ratingsOfB);
    // B's ratings table still exists, so id 2 stays taken even after the failed remove.
    EXPECT_EQ(store->takenIds(), (std::set<int>{1, 2}));
}

// --- versions and deleted apps ------------------------------------------------

// Dates stamps with a clock the test moves on.
struct Clock {
    // The stamp of every write until a test sets another: when, and by whom.
    Stamp now{"2024-03-01 08:00:00", "anna"};
    void setOn(AppStore& store) {
        // The store calls this at each write, so changing now between calls dates the writes that
        // follow. The clock must outlive the store's writes.
        store.stamp = [this] { return now; };
    }
    // The moment `days` days after 2024-01-01, at noon.
    static std::string day(int days) {
        std::tm time{};
        // tm_year counts from 1900, so 124 is 2024, and tm_mon 0 is January.
        time.tm_year = 124;
        // mday may exceed the month. mktime normalises it: days 70 gives mday 71, which is 11
        // March in leap year 2024 (31 + 29 = 60 days before March).
        time.tm_mday = 1 + days;
        time.tm_hour = 12;
        // -1 lets mktime work out daylight saving for that date, so noon stays noon.
        time.tm_isdst = -1;
        std::mktime(&time);
        return momentOf(time);
    }
};

// The app as a version keeps it, as the exchange file's app object: only a
// free criterion has a question of its own (the hidden edits of the fixed
// slots 9 hold none that the editor could show).
appdata::App asKept(appdata::App app) {
    for (int i = 0; i < ui::kKeyCount; ++i)
        if (ui::roleOf(ui::keyAt(i)) != ui::SlotRole::Free) app.criteria[i].question.clear();
    return app;
}

int listRowOf(const Listing& listing, const std::string& name) {
    for (std::size_t i = 0; i < listing.size(); ++i)
        if (listing[i].name == name) return static_cast<int>(i) + 1;
    throw std::runtime_error("not listed: " + name);
}

// Saves the stored app named `name` anew as `app`.
Saved saveStored(AppStore& store, const std::string& name, const appdata::App& app, int id) {
    const Listing listing = listingOf(store.readList());
    return store.save(listing, {app, id, false, listRowOf(listing, name)});
}

std::vector<AppCells> removeNamed(AppStore& store, const std::string& name, int id) {
    const Listing listing = listingOf(store.readList());
    return store.remove(listing, listRowOf(listing, name), id);
}

TEST_P(StoreContract, ASaveKeepsWhatItReplacesNewestFirst) {
    auto store = open();
    Clock clock;
    clock.setOn(*store);
    const appdata::App first = someApp("Abakus", 1);
    saveNew(*store, first, 1);
    // A first save replaces nothing, so there is no version yet.
    EXPECT_TRUE(store->history(1).empty());

    clock.now = {"2024-03-02 09:30:00", "bernd"};
    const appdata::App second = someApp("Abakus neu", 2);
    saveStored(*store, "Abakus", second, 1);
    clock.now = {"2024-03-05 14:00:00", "carla"};
    saveStored(*store, "Abakus neu", someApp("Abakus neu", 3), 1);

    const std::vector<Version> versions = store->history(1);
    ASSERT_EQ(versions.size(), 2u);
    // Newest first. The version bernd saved was replaced by carla's save and holds "Abakus neu",
    // the state before that save.
    EXPECT_EQ(versions[0].saved, written({"2024-03-02 09:30:00", "bernd"}));
    EXPECT_EQ(versions[0].replaced, written({"2024-03-05 14:00:00", "carla"}));
    EXPECT_EQ(versions[0].name, "Abakus neu");
    EXPECT_EQ(versions[0].value, std::to_string(*second.value));
    // The oldest version is the first save, replaced by bernd's.
    EXPECT_EQ(versions[1].saved, written({"2024-03-01 08:00:00", "anna"}));
    EXPECT_EQ(versions[1].replaced, written({"2024-03-02 09:30:00", "bernd"}));
    EXPECT_EQ(versions[1].name, "Abakus");
    // Each holds the whole app as it was stored.
    EXPECT_EQ(store->readVersion(versions[0].key), asKept(second));
    EXPECT_EQ(store->readVersion(versions[1].key), asKept(first));
    // The last save is the one now stored, by carla, and it is in no version.
    EXPECT_EQ(store->lastSaved(1), written({"2024-03-05 14:00:00", "carla"}));
    // Another store on the same place sees them; other apps have none.
    EXPECT_EQ(open()->history(1).size(), 2u);
    saveNew(*store, someApp("Chaos", 4), 2);
    EXPECT_TRUE(store->history(2).empty());
    EXPECT_EQ(store->history(1).size(), 2u);
}

TEST_P(StoreContract, AStateNotStoredByAStampedSaveIsKeptWithoutAStamp) {
    auto store = open();
    Clock clock;
    clock.setOn(*store);
    saveNew(*store, someApp("A", 1), 1);
    saveNew(*store, someApp("B", 2), 2);
    // A's ratings changed by other means (an older copy of the program);
    // B's stamps gone as in a file from before versions were kept.
    place().exec("UPDATE werte001 SET gewichtung = '5'");
    EXPECT_EQ(store->lastSaved(1), std::nullopt);
    // With the version table dropped, B has no stamps or history, as in an old file.
    place().exec("DROP TABLE verlauf");
    EXPECT_TRUE(store->history(2).empty());
    EXPECT_EQ(store->lastSaved(2), std::nullopt);

    clock.now = {"2024-03-02 10:00:00", "bernd"};
    saveStored(*store, "A", someApp("A", 3), 1);
    saveStored(*store, "B", someApp("B", 4), 2);
    for (int id : {1, 2}) {
        const std::vector<Version> versions = store->history(id);
        ASSERT_EQ(versions.size(), 1u) << id;
        // Such a state is kept as a version with an empty saved stamp but the replacing save's
        // stamp.
        EXPECT_EQ(versions[0].saved, Stamp{}) << id;
        EXPECT_EQ(versions[0].replaced, written({"2024-03-02 10:00:00", "bernd"})) << id;
    }
    appdata::App changedA = someApp("A", 1);
    for (appdata::Criterion& criterion : changedA.criteria) criterion.weight = 5;
    // The version holds A as the table held it, with every weight 5, not as A was last saved.
    EXPECT_EQ(store->readVersion(store->history(1)[0].key), asKept(changedA));
}

TEST_P(StoreContract, AFailedSaveKeepsNoVersion) {
    auto store = open();
    Clock clock;
    clock.setOn(*store);
    saveNew(*store, someApp("A", 1), 1);
    saveStored(*store, "A", someApp("A", 2), 1);
    place().exec("DROP TABLE fragen001");
    EXPECT_THROW(saveStored(*store, "A", someApp("A", 3), 1), ui::FailureError);
    // Only the successful second save left a version; the failed one added none.
    EXPECT_EQ(store->history(1).size(), 1u);
}

TEST_P(StoreContract, ARemovedAppIsKeptAsDeletedAndRestoredWithItsVersions) {
    auto store = open();
    Clock clock;
    clock.setOn(*store);
    saveNew(*store, someApp("Abakus", 1), 1);
    saveNew(*store, someApp("Chaos", 2), 2);
    const appdata::App last = someApp("Abakus", 3);
    saveStored(*store, "Abakus", last, 1);
    clock.now = {"2024-03-04 11:15:00", "bernd"};
    EXPECT_EQ(names(removeNamed(*store, "Abakus", 1)), (std::vector<std::string>{"Chaos"}));

    std::vector<Version> deleted = store->deletedApps();
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].name, "Abakus");
    EXPECT_EQ(deleted[0].value, std::to_string(*last.value));
    // replaced is the removal's stamp. saved is anna's, since the last save still ran at the
    // clock's first time.
    EXPECT_EQ(deleted[0].replaced, written(clock.now));
    EXPECT_EQ(deleted[0].saved, written({"2024-03-01 08:00:00", "anna"}));
    EXPECT_EQ(store->readVersion(deleted[0].key), asKept(last));
    // The app's versions leave its id's history with it.
    EXPECT_TRUE(store->history(1).empty());

    // Its id handed out again starts without versions.
    const appdata::App other = someApp("Abakus", 4);
    saveNew(*store, other, 1);
    // The reused id 1 starts with no versions; the deleted app's versions are not shown under it.
    EXPECT_TRUE(store->history(1).empty());

    // Restored under the lowest free id, its name made free, with the
    // version it had; it is no longer among the deleted.
    const std::vector<AppCells> rows = store->restore(listingOf(store->readList()), deleted[0].key);
    EXPECT_EQ(sortedNames(rows), (std::vector<std::string>{"Abakus", "Abakus (2)", "Chaos"}));
    EXPECT_EQ(store->readList(), rows);
    EXPECT_EQ((*rowNamed(rows, "Abakus (2)"))[col::kId], "3");
    appdata::App restored = asKept(last);
    restored.name = "Abakus (2)";
    EXPECT_EQ(readBack(*store, "Abakus (2)"), restored);
    ASSERT_EQ(store->history(3).size(), 1u);
    // Under its new id it carries the one version it had: the first save, replaced by the last.
    EXPECT_EQ(store->readVersion(store->history(3)[0].key), asKept(someApp("Abakus", 1)));
    EXPECT_TRUE(store->history(1).empty());
    EXPECT_TRUE(store->deletedApps().empty());
    // The restored app's last-saved stamp is the removal's.
    EXPECT_EQ(store->lastSaved(3), written(clock.now));
    // Restoring it once more (another copy showed it still) changes nothing.
    EXPECT_EQ(store->restore(listingOf(rows), deleted[0].key), rows);
}

TEST_P(StoreContract, ARestoreOntoAFullStoreRestoresNothing) {
    auto store = open();
    Clock clock;
    clock.setOn(*store);
    std::vector<appdata::App> many;
    for (int i = 0; i < 499; ++i) many.push_back(someApp("App " + std::to_string(i), i));
    store->add({}, many);
    // The apps were added in order from id 1, so "App 7" has id 8.
    removeNamed(*store, "App 7", 8);
    // Filling id 8 again leaves no free id for the restore.
    saveNew(*store, someApp("Neu", 1), 8);
    const std::vector<AppCells> before = store->readList();
    const std::int64_t key = store->deletedApps().at(0).key;
    try {
        store->restore(listingOf(before), key);
        FAIL() << "restored onto a full store";
    } catch (const TooFewIds& few) {
        // Zero free ids, and the deleted app stays deleted with the list unchanged.
        EXPECT_EQ(few.free, 0);
    }
    EXPECT_EQ(store->readList(), before);
    EXPECT_EQ(store->deletedApps().size(), 1u);
}

TEST_P(StoreContract, VersionsOfTheLast30DaysAndBeyondThemTheNewest20AreKept) {
    auto store = open();
    Clock clock;
    clock.setOn(*store);
    clock.now.when = Clock::day(0);
    saveNew(*store, someApp("A", 0), 1);
    for (int day = 1; day <= 25; ++day) {
        clock.now.when = Clock::day(day);
        saveStored(*store, "A", someApp("A", day), 1);
    }
    // Replaced within the last 30 days: every one is kept.
    EXPECT_EQ(store->history(1).size(), 25u);
    clock.now.when = Clock::day(70);
    saveStored(*store, "A", someApp("A", 70), 1);
    const std::vector<Version> versions = store->history(1);
    ASSERT_EQ(versions.size(), 20u);
    // At day 70 none is within 30 days but the new one, so the newest 20 are kept: replaced on day
    // 70, then days 25 down to 7.
    EXPECT_EQ(versions.front().replaced.when, Clock::day(70));
    EXPECT_EQ(versions.back().replaced.when, Clock::day(7));
    // The one replaced on day 7 holds the state saved on day 6.
    EXPECT_EQ(store->readVersion(versions.back().key), asKept(someApp("A", 6)));
}

TEST_P(StoreContract, ADeletedAppIsKept90Days) {
    auto store = open();
    Clock clock;
    clock.setOn(*store);
    clock.now.when = Clock::day(0);
    saveNew(*store, someApp("Alt", 1), 1);
    saveStored(*store, "Alt", someApp("Alt", 2), 1);
    saveNew(*store, someApp("B", 3), 2);
    removeNamed(*store, "Alt", 1);
    clock.now.when = Clock::day(89);
    saveStored(*store, "B", someApp("B", 4), 2);
    // The app was deleted on day 0, and on day 89 it is still within 90 days. Only saves are shown
    // to prune.
    EXPECT_EQ(store->deletedApps().size(), 1u);
    clock.now.when = Clock::day(91);
    saveStored(*store, "B", someApp("B", 5), 2);
    // At day 91 a save drops it.
    EXPECT_TRUE(store->deletedApps().empty());
    // Its versions went with it: a new app under its id finds none either.
    saveNew(*store, someApp("Neu", 6), 1);
    EXPECT_TRUE(store->history(1).empty());
}

TEST_P(StoreContract, AddedAppsAreStampedLikeSavedOnes) {
    auto store = open();
    Clock clock;
    clock.setOn(*store);
    store->add({}, {someApp("A", 1), someApp("B", 2)});
    // add stamps each app as a save would, so B's last-saved is the add's stamp.
    EXPECT_EQ(store->lastSaved(2), written(clock.now));
    const Stamp added = written(clock.now);
    clock.now = {"2024-03-09 16:45:00", "bernd"};
    saveStored(*store, "B", someApp("B", 3), 2);
    ASSERT_EQ(store->history(2).size(), 1u);
    // The save moves that add stamp into B's version, and A, which was not saved again, has no
    // history.
    EXPECT_EQ(store->history(2)[0].saved, added);
    EXPECT_TRUE(store->history(1).empty());
}

}  // namespace
}  // namespace contract
