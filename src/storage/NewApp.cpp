#include <array>
#include <string>

#include "app/main.h"
#include "evaluation/routinen.h"
#include "storage/AppRecord.h"
#include "storage/Editing.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

namespace storage {
namespace {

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

void ButMainNEUClick(app::TForm1& f) {
    app::Controls& c = f.c;
    const int id = lowestFreeId(c.TGridMain);
    if (id == 0) {
        f.platform.showMessage(f.fehlermaxanz);
        return;
    }
    evaluation::eingabenleeren(f);
    evaluation::berechnung(f);
    // Negative until the app is saved for the first time.
    c.LabADT1ID.setText(std::to_string(-id));
    c.LabADT1AktRow.setText("0");
    c.TConAD.setTabIndex(0);
    c.ButADloeschen.setVisible(false);
    c.PanAppDet.setVisible(true);
    c.PanMain.setVisible(false);
    c.EditADT101.setFocus();
}

void ButADZurueckClick(app::TForm1& f) {
    const int answer = ui::myMessageDialog(f.platform, f.eingabeverwerfen, ui::DialogType::Confirmation,
                                           {ui::DialogButton::Yes, ui::DialogButton::No}, ui::DialogButton::Yes);
    if (answer != ui::modal::kYes) return;
    f.c.PanMain.setVisible(true);
    f.c.PanAppDet.setVisible(false);
    f.c.LabADT1AktRow.setText("0");
}

}  // namespace storage
