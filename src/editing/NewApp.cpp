#include <set>
#include <string>

#include "editing/AppOperations.h"
#include "evaluation/routinen.h"
#include "list/AppList.h"
#include "ui/Dialogs.h"

namespace editing {

void newApp(const Editor& e) {
    ui::Controls& c = e.c;
    if (refusedAsReadOnly(e)) return;
    // Besides the list's ids, those the store holds by now: another copy
    // may have stored apps since, and tables left behind without a row keep
    // their id.
    std::set<int> taken = storage::listedIds(list::listingOf(c.TGridMain));
    try {
        if (e.FDConnection1.connected()) taken.merge(e.FDConnection1.store().takenIds());
    } catch (const ui::FailureError& error) {
        if (toldCatalogueTrouble(e, error)) return;
        throw;
    }
    const int id = storage::lowestFreeId(taken);
    if (id == 0) {
        e.platform().showMessage(e.texts.fehlermaxanz);
        return;
    }
    evaluation::eingabenleeren(c);
    evaluation::berechnung(c);
    // Negative until the app is saved for the first time.
    c.LabADT1ID.setText(std::to_string(-id));
    c.LabADT1AktRow.setText("0");
    c.LabADT1Stand.setText("");
    c.TConAD.setTabIndex(0);
    c.ButADloeschen.setVisible(false);
    c.PanAppDet.setVisible(true);
    c.PanMain.setVisible(false);
    c.EditADT101.setFocus();
}

void leaveEditor(const Editor& e) {
    const int answer = ui::myMessageDialog(e.platform(), e.texts.eingabeverwerfen, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No}, ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;
    e.c.PanMain.setVisible(true);
    e.c.PanAppDet.setVisible(false);
    e.c.LabADT1AktRow.setText("0");
}

}  // namespace editing
