#pragma once
// The rules on versions that every backend keeps alike: the moments stamps
// carry, how a version's age is told, and how a stored state is known again
// when the save that replaces it comes.

#include <ctime>
#include <optional>
#include <string>

#include "appdata/App.h"
#include "storage/AppRows.h"
#include "storage/AppStore.h"

namespace storage {

// A moment of the program's clock as stamps hold it: "YYYY-MM-DD HH:MM:SS",
// local time. Texts of this form sort as their moments do.
std::string momentOf(const std::tm& time);
// The moment the given number of days before a moment, at the same time of
// day; the empty text for a text that is no moment.
std::string daysBefore(const std::string& moment, int days);

// An app as its tables hold it at the moment of a write: its row of table
// apps (as read), its questions, its weights and ratings as texts.
struct StoredState {
    AppCells row;
    Questions questions;
    Values values;
};

// A short digest of exactly what is stored of an app (its row's stored
// columns, its questions, its weights and ratings), kept beside the stamp of
// the save that stored it: a later write finds by it whether the state it
// replaces is still the one that save stored, or was changed by other means
// (an older copy of the program) since.
std::string fingerprint(const StoredState& state);

// The app of a stored state, as opening reads it.
appdata::App appOf(const StoredState& state);

// The whole app a version keeps of a state: the exchange file's app object.
std::string keptObject(const StoredState& state);
// The app a kept app object holds, its value as the kept row stored it;
// nothing when the object cannot be read.
std::optional<appdata::App> keptApp(const std::string& object, const std::string& value);

// The stamp a replaced state is kept with: the one recorded for the app when
// it still fits the state's fingerprint, else nothing known.
struct Recorded {
    Stamp stamp;
    std::string fingerprint;
};
Stamp savedStampOf(const std::optional<Recorded>& recorded, const std::string& stateFingerprint);

}  // namespace storage
