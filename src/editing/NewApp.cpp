#include <array>
#include <string>

#include "editing/AppOperations.h"
#include "evaluation/routinen.h"
#include "storage/AppRecord.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

namespace editing {
namespace {

using namespace storage;

// The lowest id from 1 to 499 that no list row carries, or 0 when the list
// is full. Ids outside that range (only a database changed by other means
// holds them) are passed over.
int lowestFreeId(const ui::Grid& grid) {
    std::array<bool, kLastId + 1> taken{};
    for (int row = 1; row < grid.rowCount(); ++row) {
        const int id = ui::strToInt(grid.cell(col::kId, row));
        if (id >= kFirstId && id <= kLastId) taken[id] = true;
    }
    for (int id = kFirstId; id <= kLastId; ++id)
        if (!taken[id]) return id;
    return 0;
}

}  // namespace

void newApp(const Editor& e) {
    ui::Controls& c = e.c;
    const int id = lowestFreeId(c.TGridMain);
    if (id == 0) {
        e.platform().showMessage(e.texts.fehlermaxanz);
        return;
    }
    evaluation::eingabenleeren(c);
    evaluation::berechnung(c);
    // Negative until the app is saved for the first time.
    c.LabADT1ID.setText(std::to_string(-id));
    c.LabADT1AktRow.setText("0");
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
