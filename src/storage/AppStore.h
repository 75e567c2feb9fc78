#pragma once
// The store of the apps: the one way the program reads and writes them.
// Where they are kept (the local file, a shared catalogue on a server) is
// the business of the backend behind it, opened by openStore; nothing here
// names a database. Every write is whole or nothing, and begins from what
// the store holds at that moment, lined up with the list this copy shows
// (StoredList.h).
//
// Failures are thrown as ui::FailureError (what, where, the store's own
// detail); an app whose own tables are missing fails the same way.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "appdata/App.h"
#include "storage/AppRows.h"
#include "storage/StoredList.h"
#include "ui/Failure.h"

namespace storage {

// Where the apps are kept.
struct Location {
    enum class Kind { File, Server };
    Kind kind = Kind::File;
    // The database file's path, or the server catalogue's connection line.
    std::string where;
};

// What opening at START does besides opening.
struct Opening {
    // Makes the day's copy (YYYY-MM-DD) unless there is one already.
    std::optional<std::string> backupDay;
    // The store's onWaiting, told already while it opens.
    std::function<void(bool waiting)> onWaiting;
    // The password for a server that asks for one (never stored by the
    // program itself); empty for none.
    std::string password = {};
};

// The app in the editor, to be saved.
struct Saving {
    // As the editor holds it, its value computed.
    appdata::App app;
    // The editor's id, without its sign.
    int id = 0;
    // Never saved before.
    bool isNew = false;
    // The list row it was opened from (a stored app), counted from 1.
    int listRow = 0;
    // The mark of the app as it was opened (StoredApp::mark); empty for a
    // new app, and where the store cannot tell.
    std::string mark = {};
    // Stores it even when someone else saved it since it was opened.
    bool overwrite = false;
};

// A stored app as opening it reads it.
struct StoredApp {
    // Its questions and its weights and ratings as the editor shows them.
    appdata::Criteria criteria{};
    // Its row as the store holds it now, where the store reads it with the
    // rest (a shared catalogue, where a colleague may have changed it since
    // the list was read); else the list's row stands.
    std::optional<AppCells> row;
    // Tells a later save whether someone else saved the app since (see
    // ChangedMeanwhile); empty where the store cannot tell.
    std::string mark;
};

struct Saved {
    // Every app's row as the store holds them now: the listed ones in the
    // list's order, then the others.
    std::vector<AppCells> rows;
    // The id the app was stored under.
    int id = 0;
};

// Who wrote, and when: the program's clock as local time, "YYYY-MM-DD
// HH:MM:SS", and the writer's name. Either is empty where it is not known.
struct Stamp {
    std::string when;
    std::string who;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

// An earlier state of an app, kept by the save that replaced it, or an app
// kept by its delete.
struct Version {
    // The store's own key of it, for readVersion and restore.
    std::int64_t key = 0;
    // The save that stored this state; empty when the store does not know
    // it (the state was saved before versions were kept, or changed by
    // other means since).
    Stamp saved;
    // The save that replaced it, or the delete.
    Stamp replaced;
    // Its name and value as stored.
    std::string name;
    std::string value;
};

// How long versions are kept: every version replaced within the last 30
// days, beyond that the newest 20 of each app; a deleted app 90 days.
inline constexpr int kVersionDays = 30;
inline constexpr int kVersionsKept = 20;
inline constexpr int kDeletedDays = 90;

// A new app (or one deleted meanwhile) finds no free id: nothing is written.
struct NoFreeId {};
// Fewer ids are free than apps were to be added: nothing is written.
struct TooFewIds {
    int free = 0;
};
// A save that carries a mark finds that someone else saved the app since
// it was opened: nothing is written. Saving with overwrite stores it all
// the same.
struct ChangedMeanwhile {};
// The app to be opened is no longer held: someone else deleted it since
// the list was read.
struct AppGone {};

class AppStore {
public:
    virtual ~AppStore() = default;

    // Told while an operation waits for another program that holds the
    // apps: true on every retry (so that the window can show that it waits,
    // and paint), false once the operation is over.
    std::function<void(bool waiting)> onWaiting;

    // Who writes now, and when: asked by every write that keeps a version.
    // A backend that knows its writer better (a server's role) names that
    // one instead. Unset: neither is known.
    std::function<Stamp()> stamp;

    // Why the day's copy asked for at opening was not made; nothing when it
    // was made, or none was due.
    virtual std::optional<ui::Failure> backupProblem() const { return std::nullopt; }
    // What the check at opening found damaged (Damaged, the findings as the
    // detail); nothing when the store is sound.
    virtual std::optional<ui::Failure> damage() const { return std::nullopt; }
    // Whether the store may only be read: the apps can be read, searched,
    // compared and exported, but no write will succeed (a local file that
    // may not be written; a reader of a shared catalogue, whose flows that
    // write then refuse before they begin).
    virtual bool readOnly() const { return false; }

    // Whether someone else has stored, changed or deleted apps since the
    // last call. Never waits; asked again and again while the program runs.
    virtual bool changedElsewhere() { return false; }

    // Keeps the password the store was opened with where the database's
    // own client finds it next time; why it could not, or nothing.
    virtual std::optional<ui::Failure> keepPassword() { return std::nullopt; }

    // Every row of table apps, in the order the store gives them, summaries
    // empty; a column without value gives the empty text.
    virtual std::vector<AppCells> readList() = 0;

    // The ids an app may not be given: those of the stored rows, and those
    // whose own tables exist without a row (perhaps left by an older copy of
    // the program, and perhaps holding something worth keeping).
    virtual std::set<int> takenIds() = 0;

    // An app's questions table: the texts of the 18 question edits.
    virtual Questions readQuestions(int id) = 0;
    // An app's values table: the weights and ratings as the editor shows
    // them, questions empty. A table with fewer rows than it should have
    // (only a database changed by other means has one) leaves the rest
    // empty, and weight and rating 0.
    virtual appdata::Criteria readRatings(int id) = 0;
    // An app to be opened: its questions, then its weights and ratings, and
    // what else the store can tell. Throws AppGone where the store knows
    // that the app was deleted.
    virtual StoredApp readApp(int id) {
        StoredApp app;
        const Questions questions = readQuestions(id);
        app.criteria = readRatings(id);
        takeQuestions(app.criteria, questions);
        return app;
    }

    // Stores the app. A stored app that the store no longer holds as listed
    // (deleted or renamed meanwhile) is stored anew, beside whatever now
    // has its id. Throws NoFreeId when a new app finds no free id. With a
    // mark, and without overwrite, throws ChangedMeanwhile when someone
    // else saved or renamed the app since it was opened; with overwrite,
    // the app is stored in its place, whatever it is called now.
    virtual Saved save(const Listing& list, const Saving& saving) = 0;

    // Stores the apps as new ones, each under the lowest free id and with a
    // name that no stored app carries (appdata::freeName), their values as
    // given. Returns every app's row as now stored, as save does. Throws
    // TooFewIds when there are not enough free ids.
    virtual std::vector<AppCells> add(const Listing& list, const std::vector<appdata::App>& apps) = 0;

    // Removes the app with the id that stands in list row listRow, with its
    // own tables, as long as the store still holds it as listed (else
    // nothing). Returns every app's row as now stored; found, when given,
    // tells whether the app was there to remove.
    virtual std::vector<AppCells> remove(const Listing& list, int listRow, int id, bool* found = nullptr) = 0;

    // --- versions ---------------------------------------------------------
    // A save that overwrites a stored app keeps what it replaces as a
    // version, in the same write; a remove keeps the app as a deleted one,
    // with its versions. Every write drops what is no longer kept (the
    // durations above). An id handed out again starts without versions.
    // The defaults are those of a store that keeps none.

    // The versions of the stored app with the id, newest first.
    virtual std::vector<Version> history(int id) {
        (void)id;
        return {};
    }
    // The whole app a version (or a deleted app) holds, its value as it was
    // stored. Throws ui::FailureError when the store no longer has it.
    virtual appdata::App readVersion(std::int64_t key) {
        throw ui::FailureError({ui::Failure::Kind::Failed, "", "no version " + std::to_string(key)});
    }
    // The deleted apps, newest first; replaced tells when and by whom each
    // was deleted.
    virtual std::vector<Version> deletedApps() { return {}; }
    // Stores the deleted app as a new one, as add does with one app (the
    // lowest free id, a free name), with its versions, and removes it from
    // the deleted ones. Nothing when it is no longer among them (restored
    // or dropped meanwhile). Returns every app's row as now stored; throws
    // TooFewIds when no id is free.
    virtual std::vector<AppCells> restore(const Listing& list, std::int64_t key) {
        (void)list;
        (void)key;
        return readList();
    }
    // Who saved the stored app with the id as it is stored now, and when;
    // nothing when the store does not know.
    virtual std::optional<Stamp> lastSaved(int id) {
        (void)id;
        return std::nullopt;
    }
};

// Opens the store at the location: the one place that knows the backends.
// Throws ui::FailureError when it cannot be opened.
std::unique_ptr<AppStore> openStore(const Location& location, const Opening& opening);

// A copy of a damaged store to go back to: the newest sound daily copy of
// a local file (a server keeps its own backups, and has none here).
struct SoundCopy {
    std::string path;
    std::string day;  // YYYY-MM-DD
};
std::optional<SoundCopy> newestSoundCopy(const Location& location);
// Puts the copy in place of the damaged store, which is kept beside it under
// a name of its own (appbewertung-beschaedigt-YYYY-MM-DD.db for today);
// returns that name's path. The store must be closed.
std::string restoreCopy(const Location& location, const SoundCopy& copy, const std::string& today);

}  // namespace storage
