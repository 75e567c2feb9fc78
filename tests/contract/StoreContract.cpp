// What every store of apps does, whatever keeps the apps: opening, the list,
// saving new and stored apps, removing, adding many, the ids it passes over,
// and that a failure in the middle of a write leaves nothing of it.
#include "StoreContract.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "storage/AppRows.h"
#include "ui/Failure.h"

namespace contract {
namespace {

using namespace storage;

// An app with something in every field and a few criteria, distinct by seed.
appdata::App someApp(const std::string& name, int seed) {
    appdata::App app;
    app.name = name;
    app.content = "Inhalt " + std::to_string(seed) + " 'mit' \"Zeichen\"; –";
    app.goals = seed % 2 == 0 ? "" : "Ziele äöü 😀";
    app.value = seed % 101;
    for (int p = 0; p < ui::kPlatformCount; ++p)
        app.platforms[p] = {(seed + p) % 2 == 0, "https://example.org/" + std::to_string(seed * 10 + p)};
    app.university = seed % 3 == 0;
    app.kindergarten = seed % 4 == 0;
    app.school = true;
    app.classFrom = seed % 13;
    app.classTo = (seed + 3) % 13;
    for (int i = 0; i < ui::kKeyCount; ++i) app.criteria[i] = {(seed + i) % 101, (seed * 7 + i) % 101, {}};
    for (int q = 0; q < ui::kQuestionEditCount; ++q)
        if ((seed + q) % 3 == 0) app.criteria[ui::indexOf(ui::questionEditKey(q))].question = "Frage " + std::to_string(q);
    return app;
}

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

std::vector<std::string> sortedNames(const std::vector<AppCells>& rows) {
    std::vector<std::string> out = names(rows);
    std::sort(out.begin(), out.end());
    return out;
}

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
    appdata::App app = appOf(*row);
    int id = 0;
    if (!appId((*row)[col::kId], id)) throw std::runtime_error("no id: " + (*row)[col::kId]);
    app.criteria = store.readRatings(id);
    takeQuestions(app.criteria, store.readQuestions(id));
    return app;
}

Saved saveNew(AppStore& store, const appdata::App& app, int id) {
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
    const int listRow = static_cast<int>(b - listing.begin()) + 1;

    appdata::App changed = someApp("B neu", 20);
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
    EXPECT_EQ(names(saved.rows), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_P(StoreContract, ANewAppWhoseIdWasTakenMeanwhileGetsTheLowestFreeOne) {
    auto mine = open();
    auto other = open();
    const Listing empty;
    // Both copies handed out id 1 to a new app; the other saved first.
    other->save(empty, {someApp("Fremd", 1), 1, true, 0});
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
    const Saved saved = mine->save(listing, {someApp("A", 5), 1, false, 1});
    EXPECT_EQ(saved.rows.size(), 1u);
    EXPECT_EQ(readBack(*mine, "A"), someApp("A", 5));
}

TEST_P(StoreContract, RemoveTakesTheAppAndItsTables) {
    auto store = open();
    saveNew(*store, someApp("A", 1), 1);
    saveNew(*store, someApp("B", 2), 2);
    const Listing listing = listingOf(store->readList());
    const int listRow = listing[0].name == "A" ? 1 : 2;
    const std::vector<AppCells> rows = store->remove(listing, listRow, 1);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"B"}));
    EXPECT_EQ(store->readList(), rows);
    EXPECT_EQ(store->takenIds(), (std::set<int>{2}));
    EXPECT_THROW(store->readRatings(1), ui::FailureError);
    EXPECT_THROW(store->readQuestions(1), ui::FailureError);
    // The freed id goes to the next new app, with tables of its own.
    const appdata::App next = someApp("Neu", 9);
    EXPECT_EQ(saveNew(*store, next, 1).id, 1);
    EXPECT_EQ(readBack(*store, "Neu"), next);
}

TEST_P(StoreContract, RemoveOfAnAppNoLongerAsListedChangesNothing) {
    auto store = open();
    saveNew(*store, someApp("A", 1), 1);
    const Listing listing = listingOf(store->readList());
    // Another copy renamed it meanwhile.
    open()->save(listing, {someApp("A2", 1), 1, false, 1});
    const std::vector<AppCells> rows = store->remove(listing, 1, 1);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"A2"}));
    EXPECT_EQ(readBack(*store, "A2"), someApp("A2", 1));
}

TEST_P(StoreContract, AddStoresEveryAppUnderTheLowestFreeIdsWithFreeNames) {
    auto store = open();
    saveNew(*store, someApp("Abakus", 1), 2);
    const std::vector<appdata::App> apps = {someApp("Abakus", 10), someApp("Chaos", 11), someApp("Abakus", 12)};
    const std::vector<AppCells> rows = store->add(listingOf(store->readList()), apps);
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
    place().exec("CREATE TABLE werte001 (gewichtung TEXT, bewertung TEXT)");
    place().exec("CREATE TABLE fragen003 (frage TEXT)");
    auto store = open();
    EXPECT_EQ(store->takenIds(), (std::set<int>{1, 3}));
    EXPECT_EQ(saveNew(*store, someApp("A", 1), 1).id, 2);
    const std::vector<AppCells> rows = store->add(listingOf(store->readList()), {someApp("B", 2), someApp("C", 3)});
    EXPECT_EQ((*rowNamed(rows, "B"))[col::kId], "4");
    EXPECT_EQ((*rowNamed(rows, "C"))[col::kId], "5");
}

TEST_P(StoreContract, TooFewFreeIdsAddNothingAndAFullStoreTakesNoNewApp) {
    auto store = open();
    std::vector<appdata::App> many;
    for (int i = 0; i < 498; ++i) many.push_back(someApp("App " + std::to_string(i), i));
    store->add({}, many);
    const std::vector<AppCells> before = store->readList();
    ASSERT_EQ(before.size(), 498u);
    try {
        store->add(listingOf(before), {someApp("X", 1), someApp("Y", 2)});
        FAIL() << "two apps were added where one id is free";
    } catch (const TooFewIds& few) {
        EXPECT_EQ(few.free, 1);
    }
    EXPECT_EQ(store->readList(), before);
    EXPECT_EQ(saveNew(*store, someApp("Letzte", 3), 499).id, 499);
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
    EXPECT_EQ(store->readList(), before);
    // Its delete fails at the second table, after the list and the first.
    EXPECT_THROW(store->remove(listing, rowOfB, 2), ui::FailureError);
    EXPECT_EQ(store->readList(), before);
    appdata::Criteria ratingsOfB = someApp("B", 2).criteria;
    for (appdata::Criterion& criterion : ratingsOfB) criterion.question.clear();
    EXPECT_EQ(store->readRatings(2), ratingsOfB);
    EXPECT_EQ(store->takenIds(), (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace contract
