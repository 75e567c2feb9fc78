#include "storage/postgres/PostgresStore.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "storage/Versions.h"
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

// How a write reads what it replaces. Quick: table verlauf and the app's
// two tables are taken to exist and read in the write's first round trip;
// when one is missing after all, the write is rolled back and done again,
// carefully. Careful: what exists is asked first, and only that is read.
enum class Reading { Quick, Careful };

// What a write found before it writes: the results of its own reads, and
// what it needs to keep a version.
struct Found {
    std::vector<Result> reads;
    // Versions are kept: table verlauf exists, or this write makes it
    // (makeHistory), which a role that may not make tables cannot.
    bool history = false;
    bool makeHistory = false;
    // The server compresses with lz4 (see kCompressHistory).
    bool lz4 = false;
    // The app's state as its tables hold it (empty for a table that is
    // missing), and the stamp recorded for it.
    Questions questions{};
    Values values{};
    std::optional<Recorded> stand;
};

Questions questionsIn(const Result& r) {
    Questions questions;
    for (int row = 0; row < r.rows() && row < static_cast<int>(questions.size()); ++row)
        questions[row] = r.text(row, 0);
    return questions;
}

Values valuesIn(const Result& r) {
    Values values;
    for (int row = 0; row < r.rows() && row < static_cast<int>(values.size()); ++row)
        values[row] = {r.text(row, 0), r.text(row, 1)};
    return values;
}

std::optional<Recorded> standIn(const Result& r) {
    if (r.rows() == 0) return std::nullopt;
    return Recorded{{r.text(0, 0), r.text(0, 1)}, r.text(0, 2)};
}

std::vector<Version> versionsIn(const Result& r) {
    std::vector<Version> versions;
    versions.reserve(r.rows());
    for (int row = 0; row < r.rows(); ++row) {
        Version version;
        version.key = std::stoll(r.text(row, 0));
        version.saved = {r.text(row, 1), r.text(row, 2)};
        version.replaced = {r.text(row, 3), r.text(row, 4)};
        version.name = r.text(row, 5);
        version.value = r.text(row, 6);
        versions.push_back(std::move(version));
    }
    return versions;
}

// The fingerprint of an app as a write stores it: its row and questions
// cleaned as they are written.
std::string storedFingerprint(const AppCells& row, const appdata::Criteria& criteria) {
    Questions questions = questionsOf(criteria);
    for (std::string& question : questions) question = cleanText(question);
    return fingerprint(StoredState{row, questions, valuesOf(criteria)});
}

// An app stored under an id handed out anew: nothing kept under the id
// before, its state's stamp.
Statement stampAnew(int id, const Stamp& now, const std::string& print) {
    return {std::string(sql::kStampAnew), {std::to_string(id), now.when, now.who, print}, true};
}

Statement pruneDeleted(const Stamp& now) {
    return {std::string(sql::kPruneDeleted), {daysBefore(now.when, kDeletedDays)}, true};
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
            return writing([&](Reading reading) { return saveOn(link, list, saving, reading); });
        });
    }

    std::vector<AppCells> add(const Listing& list, const std::vector<appdata::App>& apps) override {
        return guarded([&](Link& link) {
            return writing([&](Reading reading) {
                Found found = begin(link, {{sql::readApps()}, {std::string(sql::kTakenIds)}}, 0, reading);
                StoredList stored = inListOrder(list, rowsOf(found.reads[0]));
                std::set<int> taken = idsIn(found.reads[1]);
                const int free = freeIdCount(taken);
                if (free < static_cast<int>(apps.size())) {
                    rollBack(link);
                    throw TooFewIds{free};
                }
                std::vector<Statement> writes = opening(found);
                addApps(link, writes, stored, taken, apps, found.history);
                if (found.history) writes.push_back(pruneDeleted(now_));
                finish(writes);
                link.run(writes);
                return std::move(stored.rows);
            });
        });
    }

    std::vector<AppCells> remove(const Listing& list, int listRow, int id, bool* found) override {
        return guarded([&](Link& link) {
            return writing([&](Reading reading) {
                Found before = begin(link, {{sql::readApps()}}, id, reading);
                StoredList apps = inListOrder(list, rowsOf(before.reads[0]));
                const std::size_t own = apps.find(listRow);
                if (found) *found = own != StoredList::npos;
                if (own == StoredList::npos) {
                    rollBack(link);
                    return std::move(apps.rows);
                }
                std::vector<Statement> writes = opening(before);
                // The questions table before the values table, in the order
                // an opening reads them, so that the two never wait for each
                // other.
                writes.push_back({std::string(sql::kDeleteApp), {std::to_string(id)}});
                writes.push_back({sql::dropTable(sql::questionsTable(id))});
                writes.push_back({sql::dropTable(sql::valuesTable(id))});
                if (before.history) {
                    writes.push_back({std::string(sql::kKeepDeleted), keptParams(id, apps.rows[own], before)});
                    writes.push_back(pruneDeleted(now_));
                }
                finish(writes);
                link.run(writes);
                apps.removeCarrying(id);
                return std::move(apps.rows);
            });
        });
    }

    std::vector<Version> history(int id) override {
        return guarded([id](Link& link) {
            const std::optional<Result> r = unlessMissing(link, {sql::readHistory(), {std::to_string(id)}});
            return r ? versionsIn(*r) : std::vector<Version>{};
        });
    }

    std::vector<Version> deletedApps() override {
        return guarded([](Link& link) {
            const std::optional<Result> r = unlessMissing(link, {sql::readDeleted()});
            return r ? versionsIn(*r) : std::vector<Version>{};
        });
    }

    appdata::App readVersion(std::int64_t key) override {
        return guarded([&](Link& link) {
            const std::optional<Result> r = unlessMissing(link, {sql::readKept(false), {std::to_string(key)}});
            if (!r || r->rows() == 0) throw failure(ui::Failure::Kind::Failed, "no version " + std::to_string(key));
            return keptAppIn(*r);
        });
    }

    std::vector<AppCells> restore(const Listing& list, std::int64_t key) override {
        return guarded([&](Link& link) {
            return writing([&](Reading reading) {
                const Statement kept{sql::readKept(true), {std::to_string(key)}};
                Found found = begin(link, {{sql::readApps()}, {std::string(sql::kTakenIds)}}, 0, reading,
                                    &kept);
                StoredList stored = inListOrder(list, rowsOf(found.reads[0]));
                // Restored or dropped meanwhile; or never kept where no
                // versions are.
                if (found.reads.size() < 3 || found.reads[2].rows() == 0) {
                    rollBack(link);
                    return std::move(stored.rows);
                }
                std::set<int> taken = idsIn(found.reads[1]);
                if (freeIdCount(taken) == 0) {
                    rollBack(link);
                    throw TooFewIds{0};
                }
                appdata::App app;
                try {
                    app = keptAppIn(found.reads[2]);
                } catch (...) {
                    rollBack(link);
                    throw;
                }
                std::vector<Statement> writes = opening(found);
                const std::vector<int> ids = addApps(link, writes, stored, taken, {app}, true);
                writes.push_back(pruneDeleted(now_));
                writes.push_back({std::string(sql::kAttachVersions), {std::to_string(key), std::to_string(ids[0])}});
                finish(writes);
                link.run(writes);
                return std::move(stored.rows);
            });
        });
    }

    std::optional<Stamp> lastSaved(int id) override {
        return guarded([id](Link& link) -> std::optional<Stamp> {
            std::vector<Result> r;
            try {
                r = link.run({{std::string(sql::kBeginRead)},
                              {sql::readApp(), {std::to_string(id)}},
                              {sql::readQuestions(sql::questionsTable(id))},
                              {sql::readValues(sql::valuesTable(id))},
                              {std::string(sql::kReadStand), {std::to_string(id)}},
                              {std::string(sql::kCommit)}});
            } catch (const LinkError& e) {
                // No such app, or no versions kept in this catalogue.
                if (e.trouble == Trouble::Missing) return std::nullopt;
                throw;
            }
            if (r[1].rows() == 0) return std::nullopt;
            const StoredState state{cellsOf(r[1], 0, 1), questionsIn(r[2]), valuesIn(r[3])};
            const Stamp stamp = savedStampOf(standIn(r[4]), fingerprint(state));
            if (stamp == Stamp{}) return std::nullopt;
            return stamp;
        });
    }

private:
    Saved saveOn(Link& link, const Listing& list, const Saving& saving, Reading reading) {
        const std::string idText = std::to_string(saving.id);
        // The apps as they are now, held against every other writer, and
        // the state of the app that the save may replace.
        std::vector<Statement> reads = {{sql::readApps(), {}, true}, {std::string(sql::kAppVersion), {idText}, true}};
        if (saving.isNew) reads.push_back({std::string(sql::kTakenIds)});
        Found found = begin(link, reads, saving.isNew ? 0 : saving.id, reading);
        StoredList apps = inListOrder(list, rowsOf(found.reads[0]));
        const Result& version = found.reads[1];
        const bool held = version.rows() == 1;
        std::size_t own = saving.isNew ? StoredList::npos : apps.find(saving.listRow);
        if (!saving.isNew && !saving.mark.empty() && held) {
            // Saved by someone else since it was opened (renamed too).
            if (version.text(0, 0) != saving.mark) {
                if (!saving.overwrite) {
                    rollBack(link);
                    throw ChangedMeanwhile{};
                }
                own = indexOf(apps.rows, saving.id);
            }
        }
        int id = saving.id;
        std::vector<Statement> writes = opening(found);
        if (own == StoredList::npos) {
            const std::set<int> taken = saving.isNew ? idsIn(found.reads[2]) : takenNow(link);
            if (taken.count(id) != 0) id = lowestFreeId(taken);
            if (id == 0) {
                rollBack(link);
                throw NoFreeId{};
            }
            const AppCells row = cleaned(rowOf(saving.app, id));
            writes.push_back({sql::insertApp(), paramsOf(row)});
            createTables(writes, id);
            writeTables(writes, id, saving.app.criteria, true);
            if (found.history) {
                writes.push_back(stampAnew(id, now_, storedFingerprint(row, saving.app.criteria)));
                writes.push_back(pruneDeleted(now_));
            }
            apps.rows.push_back(row);
        } else {
            const AppCells row = cleaned(rowOf(saving.app, id));
            writes.push_back({std::string(sql::kUpdateApp), paramsOf(row), true});
            writeTables(writes, id, saving.app.criteria, false);
            if (found.history) {
                // What it replaces is kept, the new state stamped, and what
                // is no longer kept dropped.
                std::vector<std::string> params = keptParams(id, apps.rows[own], found);
                params.push_back(storedFingerprint(row, saving.app.criteria));
                params.push_back(daysBefore(now_.when, kVersionDays));
                params.push_back(std::to_string(kVersionsKept));
                params.push_back(daysBefore(now_.when, kDeletedDays));
                writes.push_back({std::string(sql::kKeepReplaced), std::move(params), true});
            }
            apps.rows[own] = row;
        }
        finish(writes);
        link.run(writes);
        return Saved{std::move(apps.rows), id};
    }

    // A write, done again reading carefully when a quick reading found a
    // table missing (the write was rolled back then). Where no versions
    // were found before, the careful reading comes first.
    template <class Write>
    std::invoke_result_t<Write, Reading> writing(Write&& write) {
        now_ = {stamp ? stamp().when : std::string(), role_};
        if (history_) {
            try {
                return write(Reading::Quick);
            } catch (const LinkError& e) {
                if (e.trouble != Trouble::Missing) throw;
            }
        }
        return write(Reading::Careful);
    }

    // Begins a write: the transaction, table apps taken, the write's own
    // reads, and what it needs to keep a version of the app with the id
    // (none for 0); then, where versions are kept, the statement `kept`.
    Found begin(Link& link, const std::vector<Statement>& reads, int id, Reading reading,
                const Statement* kept = nullptr) {
        std::vector<Statement> first = {{std::string(sql::kBegin)}, {std::string(sql::kLockApps)}};
        first.insert(first.end(), reads.begin(), reads.end());
        const std::string idText = std::to_string(id);
        Found found;
        if (reading == Reading::Quick) {
            if (id != 0) {
                first.push_back({sql::readQuestions(sql::questionsTable(id))});
                first.push_back({sql::readValues(sql::valuesTable(id))});
                first.push_back({std::string(sql::kReadStand), {idText}, true});
            }
            if (kept) first.push_back(*kept);
            std::vector<Result> r = link.run(first);
            found.history = true;
            if (id != 0) {
                found.questions = questionsIn(r[2 + reads.size()]);
                found.values = valuesIn(r[3 + reads.size()]);
                found.stand = standIn(r[4 + reads.size()]);
            }
            found.reads = ownReads(r, reads.size());
            if (kept) found.reads.push_back(std::move(r.back()));
            return found;
        }
        first.push_back({std::string(sql::kHistoryThere)});
        if (id != 0) first.push_back({std::string(sql::kTablesThere), {sql::questionsTable(id), sql::valuesTable(id)}});
        std::vector<Result> r = link.run(first);
        const Result& there = r[2 + reads.size()];
        const bool hasHistory = there.at(0, 0) == "t";
        found.makeHistory = !hasHistory && there.at(0, 1) == "t";
        found.lz4 = there.at(0, 2) == "t";
        found.history = hasHistory || found.makeHistory;
        history_ = found.history;
        // What exists is read.
        std::vector<Statement> second;
        bool questions = false;
        bool values = false;
        if (id != 0) {
            const Result& tables = r[3 + reads.size()];
            questions = tables.at(0, 0) == "t";
            values = tables.at(0, 1) == "t";
            if (questions) second.push_back({sql::readQuestions(sql::questionsTable(id))});
            if (values) second.push_back({sql::readValues(sql::valuesTable(id))});
            if (hasHistory) second.push_back({std::string(sql::kReadStand), {idText}, true});
        }
        if (kept && hasHistory) second.push_back(*kept);
        found.reads = ownReads(r, reads.size());
        if (second.empty()) return found;
        std::vector<Result> more = link.run(second);
        std::size_t next = 0;
        if (questions) found.questions = questionsIn(more[next++]);
        if (values) found.values = valuesIn(more[next++]);
        if (id != 0 && hasHistory) found.stand = standIn(more[next++]);
        if (kept && hasHistory) found.reads.push_back(std::move(more[next++]));
        return found;
    }

    // The results of a write's own reads, which follow BEGIN and the lock.
    static std::vector<Result> ownReads(std::vector<Result>& results, std::size_t count) {
        return {std::make_move_iterator(results.begin() + 2), std::make_move_iterator(results.begin() + 2 + count)};
    }

    // The first statements a write sends: table verlauf where this write
    // makes it.
    static std::vector<Statement> opening(const Found& found) {
        if (!found.makeHistory) return {};
        std::vector<Statement> make = {{std::string(sql::kCreateHistory)}};
        if (found.lz4) make.push_back({std::string(sql::kCompressHistory)});
        make.push_back({std::string(sql::kCreateHistoryIndex)});
        return make;
    }

    static void finish(std::vector<Statement>& writes) {
        writes.push_back({std::string(sql::kNotify)});
        writes.push_back({std::string(sql::kCommit)});
    }

    // The parameters $1 to $8 of kKeepReplaced and kKeepDeleted: the app
    // with the id as found, its row as read, replaced now.
    std::vector<std::string> keptParams(int id, const AppCells& row, const Found& found) const {
        const StoredState state{row, found.questions, found.values};
        const Stamp saved = savedStampOf(found.stand, fingerprint(state));
        return {std::to_string(id), saved.when,      saved.who,       now_.when,
                now_.who,           row[col::kName], row[col::kValue], keptObject(state)};
    }

    // Writes the apps as new ones, each under the lowest free id and with
    // a free name, stamped, with no versions under their ids; sends all
    // but the last part of the statements. Returns their ids.
    std::vector<int> addApps(Link& link, std::vector<Statement>& writes, StoredList& stored, std::set<int>& taken,
                             const std::vector<appdata::App>& apps, bool history) {
        std::set<std::string> names;
        for (const AppCells& row : stored.rows) names.insert(row[col::kName]);
        std::vector<int> ids;
        for (std::size_t i = 0; i < apps.size(); ++i) {
            const int id = lowestFreeId(taken);
            taken.insert(id);
            ids.push_back(id);
            appdata::App named = apps[i];
            named.name = appdata::freeName(cleanText(named.name), names);
            names.insert(named.name);
            const AppCells row = cleaned(rowOf(named, id));
            writes.push_back({sql::insertApp(), paramsOf(row)});
            createTables(writes, id);
            writeTables(writes, id, named.criteria, true);
            if (history) writes.push_back(stampAnew(id, now_, storedFingerprint(row, named.criteria)));
            stored.rows.push_back(row);
            // Sent in parts, so that neither side's buffers fill up.
            if ((i + 1) % kAppsPerBatch == 0) {
                link.run(writes);
                writes.clear();
            }
        }
        return ids;
    }

    // The app of a kept row read by sql::readKept.
    appdata::App keptAppIn(const Result& r) const {
        std::optional<appdata::App> app = keptApp(r.text(0, 7), r.text(0, 6));
        if (!app) throw failure(ui::Failure::Kind::Damaged, "verlauf " + r.text(0, 0));
        return *app;
    }

    // A read of table verlauf; nothing where the catalogue has none (set
    // up before versions were kept, and not written since).
    static std::optional<Result> unlessMissing(Link& link, const Statement& statement) {
        try {
            return link.runOne(statement);
        } catch (const LinkError& e) {
            if (e.trouble == Trouble::Missing) return std::nullopt;
            throw;
        }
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
        role_ = r[2].text(0, 4);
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
    // The login role, which the versions name as the writer.
    std::string role_;
    // Whether the last write found table verlauf (or made it): the next
    // one reads it quickly.
    bool history_ = true;
    // The stamp of the write under way.
    Stamp now_;
};

}  // namespace

std::unique_ptr<AppStore> openPostgresStore(const std::string& line, const Opening& opening) {
    return std::make_unique<PostgresStore>(line, opening);
}

}  // namespace storage::postgres
