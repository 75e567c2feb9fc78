#include <string>

#include "editing/AppOperations.h"
#include "evaluation/routinen.h"
#include "storage/Statements.h"
#include "ui/Text.h"

namespace editing {

using namespace storage;

void openApp(const Editor& e) {
    ui::Controls& c = e.c;
    const ui::Grid& grid = c.TGridMain;
    const int row = ui::strToInt(c.LabADT1AktRow.text());
    if (row <= 0) return;

    evaluation::eingabenleeren(c);

    const auto cell = [&](int col) -> const std::string& { return grid.cell(col, row); };
    c.EditADT101.setText(cell(col::kName));
    c.EditADT102.setText(cell(col::kContent));
    c.EditADT103.setText(cell(col::kGoals));
    c.LabADT1Erg.setText(cell(col::kValue));
    for (int p = 0; p < ui::kPlatformCount; ++p) c.platformLink[p]->setText(cell(col::kFirstLink + p));
    for (int p = 0; p < ui::kPlatformCount; ++p)
        (isYes(cell(col::kFirstPlatform + p)) ? c.platformYes[p] : c.platformNo[p])->setIsChecked(true);
    c.CkBoxADT101.setIsChecked(isYes(cell(col::kUniversity)));
    c.CkBoxADT102.setIsChecked(isYes(cell(col::kKindergarten)));
    c.CkBoxADT103.setIsChecked(isYes(cell(col::kSchool)));
    c.CoBoxADT101.setItemIndex(ui::strToInt(cell(col::kClassFrom)));
    c.CoBoxADT102.setItemIndex(ui::strToInt(cell(col::kClassTo)));
    c.LabADT1ID.setText(cell(col::kId));
    evaluation::CkBoxADT103Change(c);

    const int id = ui::strToInt(c.LabADT1ID.text());
    e.FDConnection1.run([&](Query& query) {
        // Questions first: a free criterion keeps its values only while its
        // question is filled.
        Questions questions;
        readQuestions(query, id, questions);
        for (int i = 0; i < ui::kQuestionEditCount; ++i)
            c.criterion(ui::questionEditKey(i)).questionEdit->setText(questions[i]);
        Values values;
        readValues(query, id, values);
        for (int i = 0; i < ui::kKeyCount; ++i) {
            c.criteria[i].weightBar->setValue(static_cast<float>(storedPercent(values[i].weight)));
            c.criteria[i].ratingBar->setValue(static_cast<float>(storedPercent(values[i].rating)));
        }
    });

    evaluation::berechnung(c);
    c.TConAD.setTabIndex(0);
    c.ButADloeschen.setVisible(true);
    c.PanAppDet.setVisible(true);
    c.PanMain.setVisible(false);
    c.EditADT101.setFocus();
}

}  // namespace editing
