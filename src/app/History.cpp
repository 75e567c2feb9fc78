// An app's history from the editor, and the deleted apps from the list.
#include "app/main.h"
#include "history/History.h"

namespace app {

// Each lambda captures this, so these handlers act on the form that bound them.
void TForm1::bindHistory() {
    c.ButADVerlauf.onClick = [this] { ButADVerlaufClick(); };
    c.TGridVerlauf.onSelectCell = [this](int col, int row, bool& allow) { TGridVerlaufSelectCell(col, row, allow); };
    c.ButVerlaufUebernehmen.onClick = [this] { ButVerlaufUebernehmenClick(); };
    c.ButVerlaufZurueck.onClick = [this] { ButVerlaufZurueckClick(); };
    c.ButMainGeloescht.onClick = [this] { ButMainGeloeschtClick(); };
    c.TGridGeloescht.onSelectCell = [this](int col, int row, bool& allow) { TGridGeloeschtSelectCell(col, row, allow); };
    c.ButGelWiederherstellen.onClick = [this] { ButGelWiederherstellenClick(); };
    c.ButGelZurueck.onClick = [this] { ButGelZurueckClick(); };
}

// These handlers only forward to the history functions, passing the editor and, where texts are
// shown, the language.
void TForm1::ButADVerlaufClick() { history::showHistory(editor(), language()); }

// The column and the allow flag are ignored: any cell shows the differences of its row, and no
// selection is refused.
void TForm1::TGridVerlaufSelectCell(int, int row, bool&) { history::showDifferences(editor(), row, language()); }

void TForm1::ButVerlaufUebernehmenClick() { history::useVersion(editor()); }

void TForm1::ButVerlaufZurueckClick() { history::leaveHistory(editor()); }

void TForm1::ButMainGeloeschtClick() { history::showDeleted(editor(), language()); }

// As with the history grid, only the row counts and the selection is always allowed.
void TForm1::TGridGeloeschtSelectCell(int, int row, bool&) { history::chooseDeleted(editor(), row); }

void TForm1::ButGelWiederherstellenClick() { history::restoreDeleted(editor(), language()); }

void TForm1::ButGelZurueckClick() { history::leaveDeleted(editor()); }

}  // namespace app
