#pragma once
// The criteria of the catalogue: 9 categories (2 to 10) of 10 slots each.
// Every slot is a fixed criterion (its question is part of the catalogue), a
// free criterion (the user types its question) or a hidden slot. This table
// is the one place that knows which is which.

#include <array>
#include <cstdint>
#include <string>

namespace ui {

inline constexpr int kFirstCategory = 2;
inline constexpr int kLastCategory = 10;
inline constexpr int kCategoryCount = 9;
inline constexpr int kSlotCount = 10;
inline constexpr int kKeyCount = 90;
// The slot-9 and slot-10 question edits of every category.
inline constexpr int kQuestionEditCount = 18;
// The platforms of an app, in the order of their rows on the first editor
// page and of their columns in the list: Android, iOS, online, Windows, Linux.
inline constexpr int kPlatformCount = 5;

enum class SlotRole { Fixed, Free, Hidden };

// A criterion key (category t, slot k).
struct Key {
    int category;
    int slot;
    friend bool operator==(Key, Key) = default;
};

// Keys in storage order: category 2 to 10, within it slot 1 to 10.
constexpr int indexOf(Key key) { return (key.category - kFirstCategory) * kSlotCount + (key.slot - 1); }
constexpr Key keyAt(int index) { return {kFirstCategory + index / kSlotCount, 1 + index % kSlotCount}; }

// The criterion code: t * 10 + k for slots 1 to 9, t * 10 for slot 10.
constexpr int codeOf(Key key) { return key.slot == 10 ? key.category * 10 : key.category * 10 + key.slot; }
// The key of a code from 20 to 109; false for any other code.
constexpr bool keyOfCode(int code, Key& key) {
    if (code < 20 || code > 109) return false;
    key.category = code / 10;
    key.slot = code % 10 == 0 ? 10 : code % 10;
    return true;
}

SlotRole roleOf(Key key);
// Fixed criteria and hidden slots carry a question label; slot 9 of
// categories 4, 7 and 8 is fixed and so has both a label and a hidden edit.
constexpr bool hasQuestionLabel(Key key) {
    return key.slot <= 8 || (key.slot == 9 && (key.category == 4 || key.category == 7 || key.category == 8));
}
constexpr bool hasQuestionEdit(Key key) { return key.slot >= 9; }

// Control names of one key, e.g. for (2, 1): PanADT201, LabADT2F01, ...
std::string slotDigits(int slot);  // "01" to "10"
std::string panelName(Key key);
std::string questionLabelName(Key key);
std::string questionEditName(Key key);
std::string weightBarName(Key key);
std::string ratingBarName(Key key);
std::string weightLabelName(Key key);
std::string ratingLabelName(Key key);
std::string weightCaptionName(Key key);
std::string ratingCaptionName(Key key);
// The percent labels: 2k - 1 beside the weight, 2k beside the rating.
std::string weightPercentName(Key key);
std::string ratingPercentName(Key key);

// The question edits in storage order: (2, 9), (2, 10), (3, 9), ... (10, 10).
constexpr Key questionEditKey(int index) { return {kFirstCategory + index / 2, 9 + index % 2}; }

}  // namespace ui
