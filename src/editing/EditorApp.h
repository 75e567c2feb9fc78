#pragma once
// The app in the editor: what its controls hold, as an app, and an app put
// into its controls as opening puts a stored one there.

#include "appdata/App.h"
#include "ui/Controls.h"

namespace editing {

// The app as SAVE stores it: the texts and choices of the first page, the
// overall value LabADT1Erg shows, the texts of the 18 question edits, and
// the weights and ratings of the value labels (which hold digits only).
appdata::App editorApp(const ui::Controls& c);

// Fills the editor with the app as opening does, in its order: the general
// data (not the value, which berechnung computes), the class range shown or hidden
// to match the school box, then the questions, then in key order each
// weight and its rating, whose rules run as they are set. The app's classes
// are expected to be known.
void showApp(ui::Controls& c, const appdata::App& app);

}  // namespace editing
