/*
 * Deletes the app open in the editor once the user answers Yes. The store removes it when
 * connected and hands back the rows that remain; offline, the grid's own rows are filtered by id
 * instead. Either way the list shows the remaining rows, and the editor closes back to the list. A
 * server catalogue that no longer held the app gets a message afterwards.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/ServerTexts.h"
#include "editing/AppOperations.h"
#include "list/AppList.h"
#include "list/ListView.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

namespace editing {

using namespace storage;

void deleteApp(const Editor& e) {
    ui::Controls& c = e.c;
    ui::Grid& grid = c.TGridMain;
    if (refusedAsReadOnly(e)) return;
    const int answer = ui::myMessageDialog(e.platform(), e.texts.apploeschen, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No, ui::DialogButton::Cancel},
                                           ui::DialogButton::Yes);
    // Only Yes goes on; No and Cancel both leave everything unchanged.
    if (answer != ui::modal::kYes) return;

    // The sign is dropped because an app not yet saved carries its id negated (NewApp sets "-12"
    // for id 12).
    const int id = std::abs(ui::strToInt(c.LabADT1ID.text()));
    const int row = ui::strToInt(c.LabADT1AktRow.text());
    std::vector<AppCells> remaining;
    // Starts true so the offline path can never show the deleted-meanwhile message.
    bool found = true;
    if (e.FDConnection1.connected()) {
        try {
            remaining = e.FDConnection1.store().remove(list::listingOf(grid), row, id, &found);
        } catch (const ui::FailureError& error) {
            // A failure the helper has told the user about ends the delete with the list
            // untouched; any other failure is rethrown.
            if (toldCatalogueTrouble(e, error)) return;
            throw;
        }
    } else {
        for (const AppCells& cells : list::rowsOf(grid))
            if (!carries(cells, id)) remaining.push_back(cells);
    }
    // The list loses the app's rows at once, whether or not it can be read
    // again below.
    list::showRows(grid, remaining);
    list::showView(c);

    list::appsneuladen(c, e.FDConnection1);
    c.PanMain.setVisible(true);
    c.PanAppDet.setVisible(false);
    // "0" marks that no row is open, which openApp treats as nothing to open.
    c.LabADT1AktRow.setText("0");
    // In a shared catalogue, a colleague may have deleted it first.
    if (!found && e.FDConnection1.location().kind == Location::Kind::Server)
        e.platform().showMessage(std::string(catalogue::serverTextsOf(e.language).deletedMeanwhile));
}

}  // namespace editing
