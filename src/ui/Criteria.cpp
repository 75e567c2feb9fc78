/*
 * Decides the role of each criterion slot and builds the names of the controls that show it.
 * roleOf decides by the slot first, then by the category. The name functions all join a prefix,
 * the category, role letters and a two-digit number.
 */
#include "ui/Criteria.h"

namespace ui {

SlotRole roleOf(Key key) {
    // Slots 9 and 10 are Fixed only where they carry a question label (slot 9 of categories 4, 7
    // and 8) and Free otherwise. Below slot 9, category 6 hides slots 5 to 8, and categories 9 and
    // 10 hide slots 7 and 8.
    if (key.slot >= 9) return hasQuestionLabel(key) ? SlotRole::Fixed : SlotRole::Free;
    switch (key.category) {
        case 6: return key.slot >= 5 ? SlotRole::Hidden : SlotRole::Fixed;
        case 9:
        case 10: return key.slot >= 7 ? SlotRole::Hidden : SlotRole::Fixed;
        default: return SlotRole::Fixed;
    }
}

// Pads to two digits: 3 gives "03" and 10 gives "10".
std::string slotDigits(int slot) { return slot < 10 ? "0" + std::to_string(slot) : std::to_string(slot); }

namespace {
std::string named(const char* prefix, Key key, const char* role, int number) {
    return std::string(prefix) + std::to_string(key.category) + role + slotDigits(number);
}
}  // namespace

std::string panelName(Key key) { return named("PanADT", key, "", key.slot); }
std::string questionLabelName(Key key) { return named("LabADT", key, "F", key.slot); }
std::string questionEditName(Key key) { return named("EditADT", key, "F", key.slot); }
std::string weightBarName(Key key) { return named("TBarADT", key, "G", key.slot); }
std::string ratingBarName(Key key) { return named("TBarADT", key, "B", key.slot); }
std::string weightLabelName(Key key) { return named("LabADT", key, "G", key.slot); }
std::string ratingLabelName(Key key) { return named("LabADT", key, "B", key.slot); }
std::string weightCaptionName(Key key) { return named("LabADT", key, "TG", key.slot); }
std::string ratingCaptionName(Key key) { return named("LabADT", key, "TB", key.slot); }
// Each slot takes two percent numbers. For key (2, 3) the weight gets 5, giving LabADT2TP05, and
// the rating gets 6, giving LabADT2TP06.
std::string weightPercentName(Key key) { return named("LabADT", key, "TP", 2 * key.slot - 1); }
std::string ratingPercentName(Key key) { return named("LabADT", key, "TP", 2 * key.slot); }

}  // namespace ui
