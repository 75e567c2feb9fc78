/*
 * Implements the program's app store on the SQLite file held by a File. Every public operation
 * goes through guarded, which turns SQLite exceptions into the program's failures. Reads then go
 * through File::run, and writes through File::runInTransaction, so a write lands whole or not at
 * all. Writes read the current apps with their unknown columns, change the list, rewrite the apps
 * table and the app's own tables, then record history: kept versions, the stand of the latest
 * save, and pruning by age. The time of a write comes from the stamp callback, read once before
 * its transaction.
 */
#include "storage/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <utility>

#include "ui/Text.h"

#include "storage/Versions.h"
#include "storage/sqlite/Database.h"
#include "storage/sqlite/Statements.h"

namespace storage::sqlite {
namespace {

// SQLite's failures as the program's: what failed, where, and SQLite's own
// message as the detail.
template <class Operation>
auto guarded(const std::string& path, Operation&& operation) {
    // Only SQLite exceptions are translated; others, such as NoFreeId or TooFewIds, pass through
    // unchanged.
    try {
        return operation();
    } catch (const SQLite::Exception& e) {
        throw ui::FailureError(failureOf(e, path));
    }
}

class SqliteStore : public AppStore {
public:
    // The File's callback forwards to the store's onWaiting member, so a callback the owner sets
    // later still gets the waiting notices.
    SqliteStore(const std::string& path, const Opening& opening) : file_(path, opening) {
        onWaiting = opening.onWaiting;
        // The file tells of waiting through the store's callback, which its
        // owner may set later.
        file_.onWaiting = [this](bool waiting) {
            if (onWaiting) onWaiting(waiting);
        };
    }

    std::optional<ui::Failure> backupProblem() const override { return file_.backupProblem(); }
    std::optional<ui::Failure> damage() const override { return file_.damage(); }
    bool readOnly() const override { return file_.readOnly(); }

    std::vector<AppCells> readList() override {
        return guarded(file_.path(), [&] { return file_.run([](Query& query) { return readApps(query); }); });
    }

    std::set<int> takenIds() override {
        return guarded(file_.path(), [&] { return file_.run([](Query& query) { return sqlite::takenIds(query, readApps(query)); }); });
    }

    Questions readQuestions(int id) override {
        return guarded(file_.path(), [&] {
            return file_.run([id](Query& query) {
                Questions questions;
                sqlite::readQuestions(query, id, questions);
                return questions;
            });
        });
    }

    appdata::Criteria readRatings(int id) override {
        return guarded(file_.path(), [&] {
            return file_.run([id](Query& query) { return sqlite::readRatings(query, id); });
        });
    }

    // Saves one app in one transaction: it replaces the list row the app was opened from, or adds
    // the app as new, then writes the app's questions, values and history.
    Saved save(const Listing& list, const Saving& saving) override {
        const Stamp now = stampNow();
        return guarded(file_.path(), [&] {
            return file_.runInTransaction([&](Query& query) {
                OtherColumns other;
                StoredList apps = inListOrder(list, readApps(query, &other));
                // A save that is not new but whose row has left the list, for instance because it
                // was deleted meanwhile, also gets npos and is stored as a new app.
                const std::size_t own = saving.isNew ? StoredList::npos : apps.find(saving.listRow);
                int id = saving.id;
                std::optional<Kept> replaced;
                if (own == StoredList::npos) {
                    const std::set<int> taken = sqlite::takenIds(query, apps.rows);
                    // A new app keeps its given id unless another app holds it by now; a 0 from
                    // lowestFreeId is taken as no id left.
                    if (taken.count(id) != 0) id = lowestFreeId(taken);
                    if (id == 0) throw NoFreeId{};
                    createAppTables(query, id);
                    apps.add(rowOf(saving.app, id));
                } else {
                    // The state being overwritten is read before the row is replaced, so that it
                    // can be kept as a version.
                    replaced = replacedState(query, id, apps.rows[own], hasHistory(query), now);
                    apps.rows[own] = rowOf(saving.app, id);
                }
                // The whole apps table is written anew from the list, together with the unknown
                // columns read above, so those are not lost.
                rewriteApps(query, apps.rows, apps.source, other);
                writeAppTables(query, id, questionsOf(saving.app.criteria), valuesOf(saving.app.criteria));

                createHistory(query);
                // A replaced app's old state becomes a version. For a new app, forgetId runs for
                // its id instead, as addApps does for each new id.
                if (replaced)
                    keepVersion(query, id, *replaced);
                else
                    forgetId(query, id);
                // The stand pairs this save's stamp with the fingerprint of what was written;
                // lastSaved and replacedState read it back.
                writeStand(query, id, now, fingerprintOf(saving.app, id));
                // Versions and deleted apps older than their day limits are dropped with every
                // save.
                pruneVersions(query, id, daysBefore(now.when, kVersionDays));
                pruneDeleted(query, daysBefore(now.when, kDeletedDays));
                return Saved{std::move(apps.rows), id};
            });
        });
    }

    std::vector<AppCells> add(const Listing& list, const std::vector<appdata::App>& apps) override {
        const Stamp now = stampNow();
        return guarded(file_.path(), [&] {
            return file_.runInTransaction([&](Query& query) { return addApps(query, list, apps, now).rows; });
        });
    }

    std::vector<AppCells> remove(const Listing& list, int listRow, int id, bool* found) override {
        const Stamp now = stampNow();
        return guarded(file_.path(), [&] {
            return file_.runInTransaction([&](Query& query) {
                OtherColumns other;
                StoredList apps = inListOrder(list, readApps(query, &other));
                // Only the app this copy opened, as long as the database
                // still holds it as read: another copy may have deleted it,
                // and its id may have gone to a new app since.
                const std::size_t own = apps.find(listRow);
                // A row that is gone already leaves the database untouched, and only the current
                // list is returned.
                if (found) *found = own != StoredList::npos;
                if (own != StoredList::npos) {
                    const Kept deleted = replacedState(query, id, apps.rows[own], hasHistory(query), now);
                    apps.removeCarrying(id);
                    rewriteApps(query, apps.rows, apps.source, other);
                    dropAppTables(query, id);

                    createHistory(query);
                    // The deleted app is kept first, and what keepDeleted returns goes to
                    // detachVersions; restore later hands a key and the new id to attachVersions.
                    detachVersions(query, id, keepDeleted(query, deleted));
                    pruneDeleted(query, daysBefore(now.when, kDeletedDays));
                }
                return std::move(apps.rows);
            });
        });
    }

    // A file without history gives an empty list rather than an error; deletedApps, readVersion
    // and lastSaved treat it alike.
    std::vector<Version> history(int id) override {
        return guarded(file_.path(), [&] {
            return file_.run([id](Query& query) { return hasHistory(query) ? readHistory(query, id) : std::vector<Version>{}; });
        });
    }

    std::vector<Version> deletedApps() override {
        return guarded(file_.path(), [&] {
            return file_.run([](Query& query) { return hasHistory(query) ? readDeleted(query) : std::vector<Version>{}; });
        });
    }

    appdata::App readVersion(std::int64_t key) override {
        const std::optional<KeptRow> kept = guarded(file_.path(), [&] {
            return file_.run([key](Query& query) {
                return hasHistory(query) ? readKept(query, key, false) : std::optional<KeptRow>{};
            });
        });
        // No kept row for the key, or no history at all, is reported as a failure naming the key.
        if (!kept) throw ui::FailureError({ui::Failure::Kind::Failed, file_.path(), "no version " + std::to_string(key)});
        return appOfKept(*kept);
    }

    std::vector<AppCells> restore(const Listing& list, std::int64_t key) override {
        const Stamp now = stampNow();
        return guarded(file_.path(), [&] {
            return file_.runInTransaction([&](Query& query) {
                const std::optional<KeptRow> kept = hasHistory(query) ? readKept(query, key, true) : std::nullopt;
                // A key with nothing kept leaves the database as it is and returns the current
                // list.
                if (!kept) return inListOrder(list, readApps(query)).rows;
                // The restored app is added as an import is, under the lowest free id and a free
                // name, and its versions are then attached to that id.
                Added added = addApps(query, list, {appOfKept(*kept)}, now);
                attachVersions(query, key, added.ids.front());
                return std::move(added.rows);
            });
        });
    }

    // Gives a stamp only when a stand exists for the id, a row carries it, and savedStampOf
    // returns something other than an empty Stamp.
    std::optional<Stamp> lastSaved(int id) override {
        return guarded(file_.path(), [&] {
            return file_.run([id](Query& query) -> std::optional<Stamp> {
                if (!hasHistory(query)) return std::nullopt;
                const std::optional<Recorded> recorded = readStand(query, id);
                if (!recorded) return std::nullopt;
                for (const AppCells& row : readApps(query))
                    if (carries(row, id)) {
                        const Stamp stamp = savedStampOf(recorded, fingerprint(readState(query, id, row)));
                        if (stamp == Stamp{}) return std::nullopt;
                        return stamp;
                    }
                return std::nullopt;
            });
        });
    }

    void trace(std::function<void(const std::string&)> onStatement) {
        onStatement_ = std::move(onStatement);
        // An empty callback switches tracing off by passing SQLite no trace function.
        sqlite3_trace_v2(file_.db().getHandle(), SQLITE_TRACE_STMT, onStatement_ ? traced : nullptr, this);
    }

private:
    struct Added {
        std::vector<AppCells> rows;
        std::vector<int> ids;
    };

    // Without a stamp callback, every write is stamped with an empty Stamp.
    Stamp stampNow() const { return stamp ? stamp() : Stamp{}; }

    // The apps as new ones, each under the lowest free id and with a free
    // name, each with a fresh stamp and no versions.
    static Added addApps(Query& query, const Listing& list, const std::vector<appdata::App>& apps, const Stamp& now) {
        OtherColumns other;
        StoredList stored = inListOrder(list, readApps(query, &other));
        std::set<int> taken = sqlite::takenIds(query, stored.rows);
        const int free = freeIdCount(taken);
        // Checks that there are enough free ids for all the apps before any table is created, so
        // an import that is too large fails before anything is written.
        if (free < static_cast<int>(apps.size())) throw TooFewIds{free};
        std::set<std::string> names;
        // The names in use, extended with each new name, keep freeName giving distinct names
        // within one import too.
        for (const AppCells& row : stored.rows) names.insert(row[col::kName]);
        Added added;
        std::vector<appdata::App> named;
        for (const appdata::App& app : apps) {
            const int id = lowestFreeId(taken);
            taken.insert(id);
            appdata::App one = app;
            one.name = appdata::freeName(app.name, names);
            names.insert(one.name);
            createAppTables(query, id);
            writeAppTables(query, id, questionsOf(one.criteria), valuesOf(one.criteria));
            stored.add(rowOf(one, id));
            added.ids.push_back(id);
            named.push_back(std::move(one));
        }
        // The apps table is rewritten once, after all the new rows have been added.
        rewriteApps(query, stored.rows, stored.source, other);

        createHistory(query);
        for (std::size_t i = 0; i < named.size(); ++i) {
            forgetId(query, added.ids[i]);
            writeStand(query, added.ids[i], now, fingerprintOf(named[i], added.ids[i]));
        }
        pruneDeleted(query, daysBefore(now.when, kDeletedDays));
        added.rows = std::move(stored.rows);
        return added;
    }

    // What a write replaces of a stored app: its state as its tables hold
    // it, with the stamp of the save that stored it, replaced now.
    static Kept replacedState(Query& query, int id, const AppCells& row, bool history, const Stamp& now) {
        // The kept stamp comes from savedStampOf with the stand and this state's fingerprint;
        // without history it stays empty.
        const StoredState state = readState(query, id, row);
        Kept kept;
        kept.saved = history ? savedStampOf(readStand(query, id), fingerprint(state)) : Stamp{};
        kept.replaced = now;
        kept.name = row[col::kName];
        kept.value = row[col::kValue];
        kept.object = keptObject(state);
        return kept;
    }

    static std::string fingerprintOf(const appdata::App& app, int id) {
        // Built from the same StoredState shape that readState gives, so that lastSaved can
        // compare the two.
        return fingerprint(StoredState{rowOf(app, id), questionsOf(app.criteria), valuesOf(app.criteria)});
    }

    // The app a kept row holds; its value as the row stored it.
    appdata::App appOfKept(const KeptRow& kept) const {
        std::optional<appdata::App> app = keptApp(kept.object, kept.version.value);
        // A kept object that keptApp cannot read back is reported as damage naming the version's
        // key.
        if (!app)
            throw ui::FailureError({ui::Failure::Kind::Damaged, file_.path(),
                                    "verlauf " + std::to_string(kept.version.key)});
        return *app;
    }

    static int traced(unsigned, void* store, void* statement, void*) {
        // sqlite3_expanded_sql fills in the bound values and returns memory that sqlite3_free
        // releases; a null result is skipped.
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql) static_cast<SqliteStore*>(store)->onStatement_(sql);
        sqlite3_free(sql);
        return 0;
    }

    File file_;
    std::function<void(const std::string&)> onStatement_;
};

}  // namespace

std::unique_ptr<AppStore> openSqliteStore(const std::string& path, const Opening& opening) {
    return std::make_unique<SqliteStore>(path, opening);
}

void traceStatements(AppStore& store, std::function<void(const std::string&)> onStatement) {
    // A store of another kind is left as it is, untraced.
    if (auto* local = dynamic_cast<SqliteStore*>(&store)) local->trace(std::move(onStatement));
}

}  // namespace storage::sqlite
