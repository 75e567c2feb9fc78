// The comparison screen: up to three apps side by side.
#include "ui/FormDesign.h"
#include "ui/design/Screens.h"

namespace ui::design {

void buildComparisonScreen(Form& form) {
    auto& pan = place<Panel>(form, "PanVergleich", nullptr, 8, 8, 1280, 805);
    // Built hidden, as the editor and history panels are.
    pan.setVisible(false);
    auto& menu = place<GroupBox>(form, "GBoxVgl", &pan, 8, 8, 160, 789);
    place<Button>(form, "ButVglZurueck", &menu, 8, 24, 144, 36);
    place<Button>(form, "ButVglBericht", &menu, 8, 68, 144, 36);
    // There is one picker per compared app, 292 apart from x 396. For i = 1, 2 and 3 that gives
    // 396, 688 and 980, so at width 284 they stand 8 apart and the last ends at 1264, inside the
    // grid's right edge at 1272.
    for (int i = 1; i <= 3; ++i)
        place<ComboBox>(form, "CoBoxVgl" + std::to_string(i), &pan, 176 + 220 + 292 * (i - 1), 24, 284, 28);
    auto& grid = place<Grid>(form, "TGridVergleich", &pan, 176, 64, 1096, 733);
    grid.setColumnCount(kComparisonColumns);
    grid.setFixedRows(1);
    grid.setRowCount(kComparisonRows);
}

}  // namespace ui::design
