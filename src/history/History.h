#pragma once
// The past of the apps: the history of the app in the editor, each earlier
// version with what it has otherwise than the editor and the choice to take
// it over; and the deleted apps, which can be brought back. Everything comes
// from the store; without a connection both screens are empty.

#include "catalogue/Language.h"
#include "editing/AppOperations.h"

namespace history {

// VERLAUF in the editor: the app's versions, newest first, the newest
// chosen. A new app that was never saved has none.
void showHistory(const editing::Editor& e, catalogue::Language language);
// A row of the history chosen: what that version has otherwise than the
// editor.
void showDifferences(const editing::Editor& e, int row, catalogue::Language language);
// ÜBERNEHMEN: the chosen version into the editor as unsaved inputs, which
// SAVE stores as usual.
void useVersion(const editing::Editor& e);
// ZURÜCK: the editor again, as it was.
void leaveHistory(const editing::Editor& e);

// GELÖSCHT on the list: the deleted apps, newest first, the newest chosen.
void showDeleted(const editing::Editor& e, catalogue::Language language);
// A row of the deleted apps chosen.
void chooseDeleted(const editing::Editor& e, int row);
// WIEDERHERSTELLEN: the chosen app back into the list as a new app (the
// lowest free id, a free name), without a question; a full list is told.
void restoreDeleted(const editing::Editor& e, catalogue::Language language);
// ZURÜCK: the list again.
void leaveDeleted(const editing::Editor& e);

}  // namespace history
