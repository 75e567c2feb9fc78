#pragma once
// Creating, leaving, saving, opening and deleting an app in the editor.
// A save or a delete that fails leaves the database and the list exactly as
// they were, and the editor open with every input the user made.

namespace app {
class TForm1;
}

namespace storage {

// NEW APP: the lowest free id, an empty editor on its first tab.
void ButMainNEUClick(app::TForm1& f);

// BACK: returns to the list after the user agreed to discard the inputs.
void ButADZurueckClick(app::TForm1& f);

// SAVE: checks, asks, writes the app into the list and the database.
void ButADspeichernClick(app::TForm1& f);

// A double click on the list opens the app of the selected row.
void TGridMainDblClick(app::TForm1& f);

// DELETE: removes the opened app from the database and the list.
void ButADloeschenClick(app::TForm1& f);

}  // namespace storage
