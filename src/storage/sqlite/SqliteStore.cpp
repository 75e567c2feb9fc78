#include "storage/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <utility>

#include "storage/sqlite/Database.h"
#include "storage/sqlite/Statements.h"

namespace storage::sqlite {
namespace {

// SQLite's failures as the program's: what failed, where, and SQLite's own
// message as the detail.
template <class Operation>
auto guarded(const std::string& path, Operation&& operation) {
    try {
        return operation();
    } catch (const SQLite::Exception& e) {
        throw ui::FailureError(failureOf(e, path));
    }
}

class SqliteStore : public AppStore {
public:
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

    Saved save(const Listing& list, const Saving& saving) override {
        return guarded(file_.path(), [&] {
            return file_.runInTransaction([&](Query& query) {
                OtherColumns other;
                StoredList apps = inListOrder(list, readApps(query, &other));
                const std::size_t own = saving.isNew ? StoredList::npos : apps.find(saving.listRow);
                int id = saving.id;
                if (own == StoredList::npos) {
                    const std::set<int> taken = sqlite::takenIds(query, apps.rows);
                    if (taken.count(id) != 0) id = lowestFreeId(taken);
                    if (id == 0) throw NoFreeId{};
                    createAppTables(query, id);
                    apps.add(rowOf(saving.app, id));
                } else {
                    apps.rows[own] = rowOf(saving.app, id);
                }
                rewriteApps(query, apps.rows, apps.source, other);
                writeAppTables(query, id, questionsOf(saving.app.criteria), valuesOf(saving.app.criteria));
                return Saved{std::move(apps.rows), id};
            });
        });
    }

    std::vector<AppCells> add(const Listing& list, const std::vector<appdata::App>& apps) override {
        return guarded(file_.path(), [&] {
            return file_.runInTransaction([&](Query& query) {
                OtherColumns other;
                StoredList stored = inListOrder(list, readApps(query, &other));
                std::set<int> taken = sqlite::takenIds(query, stored.rows);
                const int free = freeIdCount(taken);
                if (free < static_cast<int>(apps.size())) throw TooFewIds{free};
                std::set<std::string> names;
                for (const AppCells& row : stored.rows) names.insert(row[col::kName]);
                for (const appdata::App& app : apps) {
                    const int id = lowestFreeId(taken);
                    taken.insert(id);
                    appdata::App named = app;
                    named.name = appdata::freeName(app.name, names);
                    names.insert(named.name);
                    createAppTables(query, id);
                    writeAppTables(query, id, questionsOf(named.criteria), valuesOf(named.criteria));
                    stored.add(rowOf(named, id));
                }
                rewriteApps(query, stored.rows, stored.source, other);
                return std::move(stored.rows);
            });
        });
    }

    std::vector<AppCells> remove(const Listing& list, int listRow, int id, bool* found) override {
        return guarded(file_.path(), [&] {
            return file_.runInTransaction([&](Query& query) {
                OtherColumns other;
                StoredList apps = inListOrder(list, readApps(query, &other));
                // Only the app this copy opened, as long as the database
                // still holds it as read: another copy may have deleted it,
                // and its id may have gone to a new app since.
                const bool there = apps.find(listRow) != StoredList::npos;
                if (found) *found = there;
                if (there) {
                    apps.removeCarrying(id);
                    rewriteApps(query, apps.rows, apps.source, other);
                    dropAppTables(query, id);
                }
                return std::move(apps.rows);
            });
        });
    }

    void trace(std::function<void(const std::string&)> onStatement) {
        onStatement_ = std::move(onStatement);
        sqlite3_trace_v2(file_.db().getHandle(), SQLITE_TRACE_STMT, onStatement_ ? traced : nullptr, this);
    }

private:
    static int traced(unsigned, void* store, void* statement, void*) {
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
    if (auto* local = dynamic_cast<SqliteStore*>(&store)) local->trace(std::move(onStatement));
}

}  // namespace storage::sqlite
