#pragma once
// IMPORT: the apps of an exchange file come in through the rules the program
// already has. One app opens in the editor as a new app, filled from the
// file and stored only by SAVE; several apps are stored at once, after one
// question, as new apps in one write. A file that is not sound changes
// nothing and is named in a plain message with the first problem found.

#include "appdata/App.h"
#include "catalogue/Language.h"
#include "editing/AppOperations.h"

namespace editing {

// Asks for an exchange file and imports it.
void importApps(const Editor& e, catalogue::Language language);

// The parts of the import, for the tests:

// Opens the editor as NEW APP does and fills it from the app as opening
// fills it; nothing is stored. False when the list is full (NEW APP then
// told the user) and the editor stays closed.
bool openImported(const Editor& e, const appdata::App& app);

// The app as the editor would store it once its inputs are set as opening
// sets them (each question first, then in key order each weight, then its
// rating): a free criterion without a question keeps nothing, a rated
// criterion whose weight is 0 gets the weight 1, and the value is the one
// the rule of the overall value gives these criteria.
appdata::App asStored(const appdata::App& app);

}  // namespace editing
