/*
 * Looks every control up once by name. The macro binds each named reference in the initializer
 * list. The body then fills the numbered arrays and the criterion rows from names built out of
 * their numbers. Some of these entries point at the same controls that named references already
 * hold.
 */
#include "ui/Controls.h"

namespace ui {

// An entry X(Label, LabADT100) becomes LabADT100(form.get<Label>("LabADT100")). The criteria{}
// that closes the list value-initialises every row, and the rows are filled below.
Controls::Controls(Form& form)
    : form(form),
#define UI_FIND_CONTROL(kind, name) name(form.get<kind>(#name)),
      UI_NAMED_CONTROLS(UI_FIND_CONTROL)
#undef UI_FIND_CONTROL
          criteria{} {
    for (int t = 1; t <= 10; ++t) {
        tabItem[t] = &form.get<TabPage>("TabItem" + slotDigits(t));
        pageBox[t] = &form.get<GroupBox>("GBoxADT" + std::to_string(t));
        // Titles are looked up only from kFirstCategory on; t = 3, for example, looks up
        // LabADT300.
        if (t >= kFirstCategory) categoryTitle[t] = &form.get<Label>("LabADT" + std::to_string(t) + "00");
    }
    for (int t = kFirstCategory; t <= kLastCategory; ++t) {
        categoryCaption[t] = &form.get<Label>("LabADT1KatTXT" + std::to_string(t));
        categoryMeter[t] = &form.get<Meter>("MeterADT1Kat" + std::to_string(t));
        categoryValue[t] = &form.get<Label>("LabADT1Kat" + std::to_string(t));
    }
    comparedApp = {&CoBoxVgl1, &CoBoxVgl2, &CoBoxVgl3};
    // Control names count from 1 while p counts from 0: p = 0 looks up RButADT111, RButADT112 and
    // EditADT104.
    for (int p = 0; p < kPlatformCount; ++p) {
        const std::string pair = "RButADT1" + std::to_string(p + 1);
        platformYes[p] = &form.get<RadioButton>(pair + "1");
        platformNo[p] = &form.get<RadioButton>(pair + "2");
        platformLink[p] = &form.get<Edit>("EditADT10" + std::to_string(4 + p));
    }
    for (int i = 0; i < kKeyCount; ++i) {
        const Key key = keyAt(i);
        Criterion& c = criteria[i];
        c.key = key;
        c.code = codeOf(key);
        c.role = roleOf(key);
        c.row = &form.get<Panel>(panelName(key));
        if (hasQuestionLabel(key)) c.question = &form.get<Label>(questionLabelName(key));
        if (hasQuestionEdit(key)) c.questionEdit = &form.get<Edit>(questionEditName(key));
        // A Free row shows warnings on its edit, any other row on its label. The chosen pointer
        // stays null where that control was skipped above.
        c.warningTarget = c.role == SlotRole::Free ? static_cast<ColoredTextControl*>(c.questionEdit)
                                                   : static_cast<ColoredTextControl*>(c.question);
        c.weightBar = &form.get<TrackBar>(weightBarName(key));
        c.ratingBar = &form.get<TrackBar>(ratingBarName(key));
        c.weightLabel = &form.get<Label>(weightLabelName(key));
        c.ratingLabel = &form.get<Label>(ratingLabelName(key));
        c.weightCaption = &form.get<Label>(weightCaptionName(key));
        c.ratingCaption = &form.get<Label>(ratingCaptionName(key));
        c.weightPercent = &form.get<Label>(weightPercentName(key));
        c.ratingPercent = &form.get<Label>(ratingPercentName(key));
    }
}

}  // namespace ui
