#include "storage/postgres/PostgresStore.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "storage/postgres/CleanText.h"
#include "storage/postgres/Conninfo.h"
#include "storage/postgres/Link.h"
#include "storage/postgres/PasswordFile.h"
#include "storage/postgres/Statements.h"

namespace storage::postgres {
namespace {

// The apps written in one pipeline when many are added at once.
constexpr std::size_t kAppsPerBatch = 50;

AppCells cellsOf(const Result& r, int row, int first) {
    AppCells cells;
    for (std::size_t i = 0; i < kAppColumns.size(); ++i)
        cells[kAppColumns[i].gridColumn] = r.text(row, first + static_cast<int>(i));
    return cells;
}

std::vector<AppCells> rowsOf(const Result& r) {
    std::vector<AppCells> rows;
    rows.reserve(r.rows());
    for (int row = 0; row < r.rows(); ++row) rows.push_back(cellsOf(r, row, 0));
    return rows;
}

std::set<int> idsIn(const Result& r) {
    std::set<int> ids;
    for (int row = 0; row < r.rows(); ++row) ids.insert(std::stoi(r.text(row, 0)));
    return ids;
}

// A row cleaned of what the server cannot store.
AppCells cleaned(AppCells cells) {
    for (std::string& cell : cells) cell = cleanText(cell);
    return cells;
}

// The parameters of the row's INSERT or UPDATE: $1 the id, then the other
// columns in the order of table apps.
std::vector<std::string> paramsOf(const AppCells& cells) {
    std::vector<std::string> params;
    params.reserve(kAppColumns.size());
    for (const AppColumn& column : kAppColumns) params.push_back(cells[column.gridColumn]);
    return params;
}

// The statements that fill an app's two tables, questions first.
void writeTables(std::vector<Statement>& out, int id, const appdata::Criteria& criteria, bool fresh) {
    const std::string questions = sql::questionsTable(id);
    const std::string values = sql::valuesTable(id);
    const Questions q = questionsOf(criteria);
    const Values v = valuesOf(criteria);
    std::vector<std::string> texts;
    for (const std::string& question : q) texts.push_back(cleanText(question));
    std::vector<std::string> weights;
    std::vector<std::string> ratings;
    for (const StoredValue& value : v) {
        weights.push_back(value.weight);
        ratings.push_back(value.rating);
    }
    if (!fresh) out.push_back({sql::emptyTable(questions)});
    out.push_back({sql::insertQuestions(questions), {sql::textArray(texts)}});
    if (!fresh) out.push_back({sql::emptyTable(values)});
    out.push_back({sql::insertValues(values), {sql::textArray(weights), sql::textArray(ratings)}});
}

void createTables(std::vector<Statement>& out, int id) {
    out.push_back({sql::createValues(sql::valuesTable(id))});
    out.push_back({sql::createQuestions(sql::questionsTable(id))});
}

class PostgresStore : public AppStore {
public:
    PostgresStore(const std::string& line, const Opening& opening)
        : line_(line), info_(parseConninfo(line)), password_(opening.password) {
        onWaiting = opening.onWaiting;
        if (!info_.problem.empty()) throw failure(ui::Failure::Kind::CannotOpen, info_.problem);
        guarded([](Link&) { return 0; });
        // What a reader may not do, she is told before anything is tried.
    }

    bool readOnly() const override { return readOnly_; }

    std::optional<ui::Failure> keepPassword() override {
        if (password_.empty() || !link_) return std::nullopt;
        const std::string path = passwordFilePath(info_.set.contains("passfile") ? info_.set.at("passfile") : "");
        const std::string problem =
            keepPasswordEntry(path, {link_->host(), link_->port(), link_->database(), link_->user(), password_});
        if (problem.empty()) return std::nullopt;
        return ui::Failure{ui::Failure::Kind::NoPasswordFile, path, problem, {}};
    }

    bool changedElsewhere() override {
        if (reconnected_) {
            reconnected_ = false;
            return true;
        }
        if (!link_) return false;
        const bool changed = link_->notified();
        // A connection that broke is made anew by the next action.
        if (link_->broken()) link_.reset();
        return changed;
    }

    std::vector<AppCells> readList() override {
        return guarded([](Link& link) { return rowsOf(link.runOne({sql::readApps()})); });
    }

    std::set<int> takenIds() override {
        return guarded([](Link& link) { return idsIn(link.runOne({std::string(sql::kTakenIds)})); });
    }

    Questions readQuestions(int id) override {
        return guarded([id](Link& link) { return questionsIn(link.runOne({sql::readQuestions(sql::questionsTable(id))})); });
    }

    appdata::Criteria readRatings(int id) override {
        return guarded([id](Link& link) { return ratingsIn(link.runOne({sql::readValues(sql::valuesTable(id))})); });
    }

    StoredApp readApp(int id) override {
        return guarded([id](Link& link) {
            std::vector<Result> r;
            try {
                r = link.run({{std::string(sql::kBeginRead)},
                              {sql::readApp(), {std::to_string(id)}},
                              {sql::readQuestions(sql::questionsTable(id))},
                              {sql::readValues(sql::valuesTable(id))},
                              {std::string(sql::kCommit)}});
            } catch (const LinkError& e) {
                // Tables that are gone with their row: deleted meanwhile.
                if (e.trouble == Trouble::Missing &&
                    link.runOne({std::string(sql::kAppVersion), {std::to_string(id)}}).rows() == 0)
                    throw AppGone{};
                throw;
            }
            if (r[1].rows() == 0) throw AppGone{};
            StoredApp app;
            app.mark = r[1].text(0, 0);
            app.row = cellsOf(r[1], 0, 1);
            app.criteria = ratingsIn(r[3]);
            takeQuestions(app.criteria, questionsIn(r[2]));
            return app;
        });
    }

    Saved save(const Listing& list, const Saving& saving) override {
        return guarded([&](Link& link) {
            const std::string idText = std::to_string(saving.id);
            // The apps as they are now, held against every other writer.
            std::vector<Statement> first = {{std::string(sql::kBegin)},
                                            {std::string(sql::kLockApps)},
                                            {sql::readApps()},
                                            {std::string(sql::kAppVersion), {idText}}};
            if (saving.isNew) first.push_back({std::string(sql::kTakenIds)});
            std::vector<Result> now = link.run(first);
            StoredList apps = inListOrder(list, rowsOf(now[2]));
            const bool held = now[3].rows() == 1;
            std::size_t own = saving.isNew ? StoredList::npos : apps.find(saving.listRow);
            if (!saving.isNew && !saving.mark.empty() && held) {
                // Saved by someone else since it was opened (renamed too).
                if (now[3].text(0, 0) != saving.mark) {
                    if (!saving.overwrite) {
                        rollBack(link);
                        throw ChangedMeanwhile{};
                    }
                    own = indexOf(apps.rows, saving.id);
                }
            }
            int id = saving.id;
            std::vector<Statement> writes;
            if (own == StoredList::npos) {
                const std::set<int> taken = saving.isNew ? idsIn(now[4]) : takenNow(link);
                if (taken.count(id) != 0) id = lowestFreeId(taken);
                if (id == 0) {
                    rollBack(link);
                    throw NoFreeId{};
                }
                const AppCells row = cleaned(rowOf(saving.app, id));
                writes.push_back({sql::insertApp(), paramsOf(row)});
                createTables(writes, id);
                writeTables(writes, id, saving.app.criteria, true);
                apps.rows.push_back(row);
            } else {
                const AppCells row = cleaned(rowOf(saving.app, id));
                writes.push_back({std::string(sql::kUpdateApp), paramsOf(row)});
                writeTables(writes, id, saving.app.criteria, false);
                apps.rows[own] = row;
            }
            writes.push_back({std::string(sql::kNotify)});
            writes.push_back({std::string(sql::kCommit)});
            link.run(writes);
            return Saved{std::move(apps.rows), id};
        });
    }

    std::vector<AppCells> add(const Listing& list, const std::vector<appdata::App>& apps) override {
        return guarded([&](Link& link) {
            std::vector<Result> now = link.run({{std::string(sql::kBegin)},
                                                {std::string(sql::kLockApps)},
                                                {sql::readApps()},
                                                {std::string(sql::kTakenIds)}});
            StoredList stored = inListOrder(list, rowsOf(now[2]));
            std::set<int> taken = idsIn(now[3]);
            const int free = freeIdCount(taken);
            if (free < static_cast<int>(apps.size())) {
                rollBack(link);
                throw TooFewIds{free};
            }
            std::set<std::string> names;
            for (const AppCells& row : stored.rows) names.insert(row[col::kName]);
            std::vector<Statement> writes;
            for (std::size_t i = 0; i < apps.size(); ++i) {
                const int id = lowestFreeId(taken);
                taken.insert(id);
                appdata::App named = apps[i];
                named.name = appdata::freeName(cleanText(named.name), names);
                names.insert(named.name);
                const AppCells row = cleaned(rowOf(named, id));
                writes.push_back({sql::insertApp(), paramsOf(row)});
                createTables(writes, id);
                writeTables(writes, id, named.criteria, true);
                stored.rows.push_back(row);
                // Sent in parts, so that neither side's buffers fill up.
                if ((i + 1) % kAppsPerBatch == 0) {
                    link.run(writes);
                    writes.clear();
                }
            }
            writes.push_back({std::string(sql::kNotify)});
            writes.push_back({std::string(sql::kCommit)});
            link.run(writes);
            return std::move(stored.rows);
        });
    }

    std::vector<AppCells> remove(const Listing& list, int listRow, int id, bool* found) override {
        return guarded([&](Link& link) {
            std::vector<Result> now =
                link.run({{std::string(sql::kBegin)}, {std::string(sql::kLockApps)}, {sql::readApps()}});
            StoredList apps = inListOrder(list, rowsOf(now[2]));
            const bool there = apps.find(listRow) != StoredList::npos;
            if (found) *found = there;
            if (!there) {
                rollBack(link);
                return std::move(apps.rows);
            }
            // The questions table before the values table, in the order an
            // opening reads them, so that the two never wait for each other.
            link.run({{std::string(sql::kDeleteApp), {std::to_string(id)}},
                      {sql::dropTable(sql::questionsTable(id))},
                      {sql::dropTable(sql::valuesTable(id))},
                      {std::string(sql::kNotify)},
                      {std::string(sql::kCommit)}});
            apps.removeCarrying(id);
            return std::move(apps.rows);
        });
    }

private:
    static Questions questionsIn(const Result& r) {
        Questions questions;
        for (int row = 0; row < r.rows() && row < static_cast<int>(questions.size()); ++row)
            questions[row] = r.text(row, 0);
        return questions;
    }

    // The weights and ratings as the editor shows them (storedPercent); a
    // table with fewer rows leaves the rest 0.
    static appdata::Criteria ratingsIn(const Result& r) {
        appdata::Criteria criteria;
        for (int row = 0; row < r.rows() && row < static_cast<int>(criteria.size()); ++row) {
            criteria[row].weight = storedPercent(r.at(row, 0));
            criteria[row].rating = storedPercent(r.at(row, 1));
        }
        return criteria;
    }

    static std::size_t indexOf(const std::vector<AppCells>& rows, int id) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (carries(rows[i], id)) return i;
        return StoredList::npos;
    }

    static std::set<int> takenNow(Link& link) { return idsIn(link.runOne({std::string(sql::kTakenIds)})); }

    static void rollBack(Link& link) { link.runOne({std::string(sql::kRollback)}); }

    ui::FailureError failure(ui::Failure::Kind kind, const std::string& detail) const {
        return ui::FailureError({kind, serverOf(info_), detail, databaseOf(info_)});
    }

    // The connection, made when there is none (at opening, and after one
    // broke): the lock timeout, LISTEN, what the user may do.
    Link& link() {
        if (link_) return *link_;
        auto link = std::make_unique<Link>(line_, defaultsFor(info_), password_);
        std::vector<Result> r = link->run({{std::string(sql::kLockTimeout)}, {std::string(sql::kListen)},
                                           {std::string(sql::kRights)}});
        const auto yes = [&](int column) { return r[2].at(0, column) == "t"; };
        const bool hasApps = yes(0);
        const bool editor = yes(1);
        bool mayWrite = yes(2);
        if (editor) link->runOne({std::string(sql::kBecomeEditor)});
        if (!hasApps) {
            // A new catalogue, as a new local file: table apps is made.
            if (!yes(3)) throw failure(ui::Failure::Kind::NotSetUp, {});
            link->run({{std::string(sql::kBegin)},
                       {std::string(sql::kLockNewCatalogue)},
                       {std::string(sql::kCreateApps)},
                       {std::string(sql::kCommit)}});
            mayWrite = true;
        }
        readOnly_ = !mayWrite;
        link->onWaiting = [this] {
            waited_ = true;
            if (onWaiting) onWaiting(true);
        };
        if (opened_) reconnected_ = true;
        opened_ = true;
        link_ = std::move(link);
        return *link_;
    }

    // Runs a step on the connection; the server's failures leave as the
    // program's. A connection that broke is dropped, to be made anew by the
    // next step.
    template <class Step>
    std::invoke_result_t<Step, Link&> guarded(Step&& step) {
        struct WaitEnd {
            PostgresStore& store;
            ~WaitEnd() {
                if (store.waited_ && store.onWaiting) store.onWaiting(false);
                store.waited_ = false;
            }
        } waitEnd{*this};
        try {
            return step(link());
        } catch (const LinkError& e) {
            using Kind = ui::Failure::Kind;
            const bool opening = !opened_;
            if (e.trouble == Trouble::Lost || (link_ && link_->broken())) link_.reset();
            switch (e.trouble) {
                case Trouble::Unreachable: throw failure(opening ? Kind::Unreachable : Kind::Interrupted, e.what());
                case Trouble::PasswordNeeded: throw failure(Kind::PasswordNeeded, userOf(info_));
                case Trouble::PasswordWrong: throw failure(Kind::PasswordRefused, e.what());
                case Trouble::Lost: throw failure(opening ? Kind::Unreachable : Kind::Interrupted, e.what());
                case Trouble::LockTimeout: throw failure(Kind::ServerBusy, e.what());
                case Trouble::NotAllowed:
                    if (opening) throw failure(Kind::NotSetUp, e.what());
                    throw failure(Kind::ServerReadOnly, e.what());
                case Trouble::Missing:
                case Trouble::Refused: break;
            }
            throw ui::FailureError({Kind::Failed, serverOf(info_), e.what(), databaseOf(info_)});
        }
    }

    std::string line_;
    Conninfo info_;
    std::string password_;
    std::unique_ptr<Link> link_;
    bool opened_ = false;
    bool reconnected_ = false;
    bool readOnly_ = false;
    bool waited_ = false;
};

}  // namespace

std::unique_ptr<AppStore> openPostgresStore(const std::string& line, const Opening& opening) {
    return std::make_unique<PostgresStore>(line, opening);
}

}  // namespace storage::postgres
