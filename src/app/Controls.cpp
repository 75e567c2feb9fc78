/*
 * Looks up every control of the form by name once, so that the rest of the program reaches them
 * through fields. The macro list fills the named members in their declared order. The loops then
 * fill the indexed arrays: the ten tab pages, and one Criterion per key, with each control name
 * built from its key.
 */
#include "app/Controls.h"

namespace app {

using namespace catalogue;

Controls::Controls(ui::Form& form)
    :
#define APP_FIND_CONTROL(kind, name) name(form.get<ui::kind>(#name)),
      APP_NAMED_CONTROLS(APP_FIND_CONTROL)
#undef APP_FIND_CONTROL
          criteria{} {
    for (int t = 1; t <= 10; ++t) {
        // Tab pages have two-digit names ("TabItem01" to "TabItem10"). Group boxes use the plain
        // number ("GBoxADT1").
        const std::string n = t < 10 ? "0" + std::to_string(t) : std::to_string(t);
        tabItem[t] = &form.get<ui::TabPage>("TabItem" + n);
        pageBox[t] = &form.get<ui::GroupBox>("GBoxADT" + std::to_string(t));
        // Only pages from kFirstCategory on have a title label, named LabADT<t>00.
        if (t >= kFirstCategory) categoryTitle[t] = &form.get<ui::Label>("LabADT" + std::to_string(t) + "00");
    }
    for (int i = 0; i < kKeyCount; ++i) {
        const Key key = keyAt(i);
        Criterion& c = criteria[i];
        c.key = key;
        c.code = codeOf(key);
        c.role = roleOf(key);
        c.row = &form.get<ui::Panel>(panelName(key));
        if (hasQuestionLabel(key)) c.question = &form.get<ui::Label>(questionLabelName(key));
        if (hasQuestionEdit(key)) c.questionEdit = &form.get<ui::Edit>(questionEditName(key));
        // A Free slot marks warnings on its edit box, any other role on its question label. A key
        // without that control leaves the target as criteria{} set it.
        c.warningTarget = c.role == SlotRole::Free ? static_cast<ui::ColoredTextControl*>(c.questionEdit)
                                                   : static_cast<ui::ColoredTextControl*>(c.question);
        c.weightBar = &form.get<ui::TrackBar>(weightBarName(key));
        c.ratingBar = &form.get<ui::TrackBar>(ratingBarName(key));
        c.weightLabel = &form.get<ui::Label>(weightLabelName(key));
        c.ratingLabel = &form.get<ui::Label>(ratingLabelName(key));
        c.weightCaption = &form.get<ui::Label>(weightCaptionName(key));
        c.ratingCaption = &form.get<ui::Label>(ratingCaptionName(key));
        c.weightPercent = &form.get<ui::Label>(weightPercentName(key));
        c.ratingPercent = &form.get<ui::Label>(ratingPercentName(key));
    }
}

}  // namespace app
