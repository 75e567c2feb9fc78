#pragma once
// The editor's flows: a new app, leaving the editor, saving, opening and
// deleting an app. A save or a delete that fails leaves the database and the
// list exactly as they were, and the editor open with every input the user
// made.

#include "catalogue/language2.h"
#include "storage/Connection.h"
#include "ui/Controls.h"
#include "ui/Failure.h"

namespace editing {

// What the flows work on: the form's controls (and through them its platform
// services), its database connection and the message texts.
struct Editor {
    ui::Controls& c;
    storage::Connection& FDConnection1;
    const catalogue::MessageTexts& texts;
    // The language of the added messages.
    catalogue::Language language = catalogue::Language::German;

    ui::Platform& platform() const { return c.form.platform(); }
};

// For a reader of a shared catalogue: tells that it is read-only and
// returns true; the flow that writes then does nothing.
bool refusedAsReadOnly(const Editor& e);

// A failure of a shared catalogue (unreachable, busy, interrupted, ...) is
// told in a plain message and returns true; the flow then leaves
// everything as it was. Any other failure goes on to the error report.
bool toldCatalogueTrouble(const Editor& e, const ui::FailureError& error);

// NEW APP: the lowest free id, an empty editor on its first tab.
void newApp(const Editor& e);

// BACK: returns to the list after the user agreed to discard the inputs.
void leaveEditor(const Editor& e);

// SAVE: checks, asks, writes the app into the list and the database.
void saveApp(const Editor& e);

// A double click on the list opens the app of the selected row.
void openApp(const Editor& e);

// DELETE: removes the opened app from the database and the list.
void deleteApp(const Editor& e);

}  // namespace editing
