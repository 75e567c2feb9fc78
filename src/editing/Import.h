#pragma once
// IMPORT: the apps of an exchange file come in through the rules the program
// already has. One app opens in the editor as a new app, filled from the
// file and stored only by SAVE; several apps are stored at once, after one
// question, as new apps in one transaction. A file that is not sound changes
// nothing and is named in a plain message with the first problem found.

#include <set>
#include <string>

#include "catalogue/language2.h"
#include "editing/AppOperations.h"
#include "exchange/Exchange.h"
#include "storage/Statements.h"

namespace editing {

// Asks for an exchange file and imports it.
void importApps(const Editor& e, catalogue::Language language);

// The parts of the import, for the tests:

// Opens the editor as NEW APP does and fills it from the app as opening
// fills it; nothing is stored. False when the list is full (NEW APP then
// told the user) and the editor stays closed.
bool openImported(const Editor& e, const exchange::App& app);

// The weights and ratings the editor shows once the app's inputs are set as
// opening sets them (each question first, then in key order each weight,
// then its rating): a free criterion without a question keeps nothing, and a
// rated criterion whose weight is 0 gets the weight 1.
storage::Values openedValues(const exchange::App& app);

// The app as a list row to be stored with the id: its general data, and the
// value of openedValues by the rule of the overall value.
storage::AppCells importedRow(const exchange::App& app, const storage::Values& values, int id);

// The name, or, when it is taken, the name with " (2)", " (3)" ... cut so
// that the whole keeps within the name field's 50 characters.
std::string freeName(const std::string& name, const std::set<std::string>& taken);

}  // namespace editing
