// The editor: its menu column, and the ten tabs: the general page (name,
// content, goals, platforms, the result, for whom the app is suitable, the
// categories' values and the weak points) and a page of criterion rows for
// each category.
#include <string>
#include <vector>

#include "ui/Criteria.h"
#include "ui/design/Screens.h"

namespace ui::design {
namespace {

std::vector<std::string> classItems() {
    std::vector<std::string> items;
    for (int i = 1; i <= 13; ++i) items.push_back(std::to_string(i));
    return items;
}

// The value of each category, and the weak points, below the platform rows
// and beside them below the suitability box.
void buildSummary(Form& form, GroupBox& page) {
    auto& categories = place<GroupBox>(form, "GBoxADT1Kat", &page, 8, 420, 678, 306);
    for (int t = kFirstCategory; t <= kLastCategory; ++t) {
        const double y = 26 + 30 * (t - kFirstCategory);
        const std::string n = std::to_string(t);
        place<Label>(form, "LabADT1KatTXT" + n, &categories, 10, y, 150, 24);
        place<Meter>(form, "MeterADT1Kat" + n, &categories, 166, y + 5, 430, 14);
        auto& value = place<Label>(form, "LabADT1Kat" + n, &categories, 604, y, 60, 24);
        value.setHorzAlign(HorzAlign::Trailing);
    }
    auto& weak = place<GroupBox>(form, "GBoxADT1Schwach", &page, 700, 330, 368, 396);
    auto& memo = place<Memo>(form, "MemoADT1Schwach", &weak, 8, 24, 352, 364);
    memo.setWordWrap(true);
    memo.setReadOnly(true);
}

void buildGeneralPage(Form& form, TabPage& page) {
    auto& box = place<GroupBox>(form, "GBoxADT1", &page, 6, 0, 1084, 741);
    box.setScrollsVertically(true);

    auto& title = place<Panel>(form, "PanADT100", &box, 8, 8, 1068, 32);
    auto& titleLabel = place<Label>(form, "LabADT100", &title, 8, 0, 680, 32);
    titleLabel.setFontSize(16);

    // Name, content and learning goals: caption at the left, edit beside it.
    for (int row = 1; row <= 3; ++row) {
        const std::string n = std::to_string(row);
        const double y = 48 + 40 * (row - 1);
        auto& caption = place<Panel>(form, "PanADT10" + n, &box, 8, y, 250, 32);
        place<Label>(form, "LabADT10" + n, &caption, 8, 0, 234, 32);
        place<Edit>(form, "EditADT10" + n, &box, 266, y + 3, 420, 26).setMaxLength(50);
    }

    // Platforms: one row each with yes/no and the download link.
    auto& platforms = place<Panel>(form, "PanADT104", &box, 8, 176, 250, 32);
    place<Label>(form, "LabADT104", &platforms, 8, 0, 234, 32);
    auto& links = place<Panel>(form, "PanADT111", &box, 410, 176, 276, 32);
    place<Label>(form, "LabADT111", &links, 8, 0, 260, 32);
    static const char* const groups[] = {"and", "ios", "onl", "win", "lin"};
    for (int p = 0; p < 5; ++p) {
        const double y = 216 + 40 * p;
        const std::string row = std::to_string(105 + p);
        auto& caption = place<Panel>(form, "PanADT" + row, &box, 8, y, 250, 32);
        place<Label>(form, "LabADT" + row, &caption, 8, 0, 234, 32);
        const std::string pair = "RButADT1" + std::to_string(p + 1);
        place<RadioButton>(form, pair + "1", &box, 266, y + 4, 64, 24).setGroupName(groups[p]);
        place<RadioButton>(form, pair + "2", &box, 334, y + 4, 70, 24).setGroupName(groups[p]);
        place<Edit>(form, "EditADT10" + std::to_string(4 + p), &box, 410, y + 3, 276, 26).setMaxLength(90);
    }

    // The result box, and below it for whom the app is suitable.
    auto& result = place<Panel>(form, "PanADT112", &box, 700, 48, 368, 72);
    for (auto* label : {&placeText<Label>(form, "LabADT1ErgTXT1", &result, 12, 16, 120, 40, "Ergebnis:"),
                        &placeText<Label>(form, "LabADT1Erg", &result, 136, 16, 64, 40, "0"),
                        &placeText<Label>(form, "LabADT1ErgTXT2", &result, 204, 16, 30, 40, "%")})
        label->setFontSize(13);
    form.get<Label>("LabADT1Erg").setHorzAlign(HorzAlign::Trailing);

    auto& suitable = place<Panel>(form, "PanADT110", &box, 700, 136, 368, 180);
    place<Label>(form, "LabADT110", &suitable, 12, 8, 340, 24);
    place<CheckBox>(form, "CkBoxADT101", &suitable, 12, 40, 220, 24);
    place<CheckBox>(form, "CkBoxADT102", &suitable, 12, 72, 220, 24);
    place<CheckBox>(form, "CkBoxADT103", &suitable, 12, 104, 220, 24);
    place<Label>(form, "LabADT1101", &suitable, 12, 140, 40, 24);
    place<ComboBox>(form, "CoBoxADT101", &suitable, 56, 138, 80, 28).setItems(classItems());
    place<Label>(form, "LabADT1102", &suitable, 150, 140, 40, 24);
    place<ComboBox>(form, "CoBoxADT102", &suitable, 194, 138, 80, 28).setItems(classItems());
    form.get<ComboBox>("CoBoxADT101").setItemIndex(0);
    form.get<ComboBox>("CoBoxADT102").setItemIndex(0);

    // Never shown: labels that hold the editor's state as text.
    auto& state = place<GroupBox>(form, "GBoxADT1unvis", &box, 700, 330, 200, 120);
    state.setVisible(false);
    placeText<Label>(form, "LabADT1ID", &state, 8, 20, 180, 24, "0");
    placeText<Label>(form, "LabADT1AnzItem", &state, 8, 50, 180, 24, "0");
    placeText<Label>(form, "LabADT1AktRow", &state, 8, 80, 180, 24, "0");
    // The mark of the app as it was opened, by which a save tells whether
    // a colleague saved it since.
    place<Label>(form, "LabADT1Stand", &state, 8, 110, 180, 24);

    buildSummary(form, box);
}

// One criterion row: question above, weight and rating below.
void buildCriterionRow(Form& form, Control& box, Key key) {
    const double rowY = 48 + 64 * (key.slot - 1);
    auto& row = place<Panel>(form, panelName(key), &box, 8, rowY, 794, 60);
    if (hasQuestionLabel(key)) {
        auto& question = place<Label>(form, questionLabelName(key), &row, 4, 0, 784, 35);
        question.setVertAlign(VertAlign::Top);
        question.setWordWrap(true);
    }
    if (hasQuestionEdit(key)) {
        if (hasQuestionLabel(key)) {
            place<Edit>(form, questionEditName(key), &row, 4, 4, 17, 25).setVisible(false);
        } else {
            place<Edit>(form, questionEditName(key), &row, 4, 4, 777, 25);
        }
    }
    place<Label>(form, weightCaptionName(key), &row, 4, 36, 76, 22);
    auto& weight = placeText<Label>(form, weightLabelName(key), &row, 80, 36, 25, 22, "100");
    weight.setHorzAlign(HorzAlign::Trailing);
    place<Label>(form, weightPercentName(key), &row, 107, 36, 14, 22);
    place<TrackBar>(form, weightBarName(key), &row, 124, 36, 273, 22);
    place<Label>(form, ratingCaptionName(key), &row, 403, 36, 72, 22);
    auto& rating = placeText<Label>(form, ratingLabelName(key), &row, 477, 36, 25, 22, "100");
    rating.setHorzAlign(HorzAlign::Trailing);
    place<Label>(form, ratingPercentName(key), &row, 503, 36, 14, 22);
    place<TrackBar>(form, ratingBarName(key), &row, 519, 36, 273, 22);
}

void buildCategoryPage(Form& form, TabPage& page, int category) {
    const std::string t = std::to_string(category);
    auto& box = place<GroupBox>(form, "GBoxADT" + t, &page, 6, 0, 1084, 741);
    box.setScrollsVertically(true);
    auto& title = place<Panel>(form, "PanADT" + t + "00", &box, 8, 8, 794, 32);
    place<Label>(form, "LabADT" + t + "00", &title, 8, 0, 780, 32).setFontSize(16);
    for (int slot = 1; slot <= kSlotCount; ++slot) buildCriterionRow(form, box, {category, slot});
}

// The menu column; Tab reaches its buttons as they stand, DELETE last.
void buildMenu(Form& form, Panel& pan) {
    auto& menu = placeText<GroupBox>(form, "GBoxAppDet", &pan, 8, 8, 160, 789, "App-Details");
    place<Button>(form, "ButADZurueck", &menu, 8, 24, 144, 36);
    place<Button>(form, "ButADspeichern", &menu, 8, 68, 144, 36);
    placeText<Button>(form, "ButADloeschen", &menu, 8, 749, 144, 36, "LÖSCHEN");
    // Below SAVE, with the spacing of the buttons above.
    place<Button>(form, "ButADBericht", &menu, 8, 112, 144, 36).setTabOrder(2);
    place<Button>(form, "ButADExport", &menu, 8, 156, 144, 36).setTabOrder(3);
    place<Button>(form, "ButADVerlauf", &menu, 8, 200, 144, 36).setTabOrder(4);
}

}  // namespace

void buildEditor(Form& form) {
    auto& pan = place<Panel>(form, "PanAppDet", nullptr, 8, 8, 1280, 805);
    pan.setVisible(false);
    buildMenu(form, pan);

    auto& tabs = place<TabControl>(form, "TConAD", &pan, 176, 16, 1096, 781);
    tabs.setTabSize(75, 49);
    for (int t = 1; t <= 10; ++t) {
        auto& page = place<TabPage>(form, "TabItem" + slotDigits(t), &tabs, 0, 49, 1096, 732);
        if (t == 1)
            buildGeneralPage(form, page);
        else
            buildCategoryPage(form, page, t);
    }
    tabs.setTabIndex(1);
}

}  // namespace ui::design
