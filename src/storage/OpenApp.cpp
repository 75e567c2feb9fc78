/*
 * Opens the app of the selected list row in the editor when the list is double-clicked. The row
 * number is read from LabADT1AktRow, and 0 or less means no row is selected. The inputs are
 * cleared and then filled from that row's grid cells. The questions and the weights and ratings
 * are read from the database by the row's id. Finally the result is recomputed and the editor
 * panel replaces the list.
 */
#include <string>

#include "app/main.h"
#include "evaluation/routinen.h"
#include "storage/Editing.h"
#include "storage/Statements.h"
#include "ui/Text.h"

namespace storage {

void TGridMainDblClick(app::TForm1& f) {
    app::Controls& c = f.c;
    const ui::Grid& grid = c.TGridMain;
    const int row = ui::strToInt(c.LabADT1AktRow.text());
    if (row <= 0) return;

    evaluation::eingabenleeren(f);

    const auto cell = [&](int col) -> const std::string& { return grid.cell(col, row); };
    c.EditADT101.setText(cell(col::kName));
    c.EditADT102.setText(cell(col::kContent));
    c.EditADT103.setText(cell(col::kGoals));
    c.LabADT1Erg.setText(cell(col::kValue));
    ui::Edit* links[] = {&c.EditADT104, &c.EditADT105, &c.EditADT106, &c.EditADT107, &c.EditADT108};
    for (int p = 0; p < 5; ++p) links[p]->setText(cell(col::kFirstLink + p));
    ui::RadioButton* yes[] = {&c.RButADT111, &c.RButADT121, &c.RButADT131, &c.RButADT141, &c.RButADT151};
    ui::RadioButton* no[] = {&c.RButADT112, &c.RButADT122, &c.RButADT132, &c.RButADT142, &c.RButADT152};
    // Each platform's cell checks either its yes or its no button, so any text isYes does not
    // accept checks no.
    for (int p = 0; p < 5; ++p) (isYes(cell(col::kFirstPlatform + p)) ? yes[p] : no[p])->setIsChecked(true);
    c.CkBoxADT101.setIsChecked(isYes(cell(col::kUniversity)));
    c.CkBoxADT102.setIsChecked(isYes(cell(col::kKindergarten)));
    c.CkBoxADT103.setIsChecked(isYes(cell(col::kSchool)));
    c.CoBoxADT101.setItemIndex(ui::strToInt(cell(col::kClassFrom)));
    c.CoBoxADT102.setItemIndex(ui::strToInt(cell(col::kClassTo)));
    c.LabADT1ID.setText(cell(col::kId));
    // Runs the school box's change handler once the boxes and both class combo boxes hold the
    // row's values.
    evaluation::CkBoxADT103Change(f);

    // The id comes back from the label, which now holds the row's id cell.
    const int id = ui::strToInt(c.LabADT1ID.text());
    {
        Query query(f.FDConnection1);
        if (query.active()) {
            // Questions first: a free criterion keeps its values only while
            // its question is filled.
            Questions questions;
            readQuestions(query, id, questions);
            for (int i = 0; i < catalogue::kQuestionEditCount; ++i)
                c.criterion(catalogue::questionEditKey(i)).questionEdit->setText(questions[i]);
            Values values;
            readValues(query, id, values);
            // Weights and ratings are stored as texts; each one becomes an integer and then the
            // float the bars take.
            for (int i = 0; i < catalogue::kKeyCount; ++i) {
                c.criteria[i].weightBar->setValue(static_cast<float>(ui::strToInt(values[i].weight)));
                c.criteria[i].ratingBar->setValue(static_cast<float>(ui::strToInt(values[i].rating)));
            }
        }
    }

    // Recomputing only after the bars are set makes the result reflect the loaded values rather
    // than the cleared inputs.
    evaluation::berechnung(f);
    c.TConAD.setTabIndex(0);
    c.ButADloeschen.setVisible(true);
    c.PanAppDet.setVisible(true);
    c.PanMain.setVisible(false);
    c.EditADT101.setFocus();
}

}  // namespace storage
