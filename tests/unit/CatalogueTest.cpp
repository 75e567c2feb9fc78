/*
 * Checks the criteria table: every key round-trips through its index and its code, the fixed, free
 * and hidden slots are counted, and the codes span 20 to 109. Also checks the question labels'
 * vertical alignment, which counts UTF-16 units and centres texts of up to 120.
 */
#include <gtest/gtest.h>

#include <set>

#include "Recorder.h"
#include "catalogue/Catalogue.h"
#include "catalogue/language1.h"
#include "ui/Criteria.h"
#include "ui/FormDesign.h"

using namespace catalogue;
using namespace ui;

TEST(Criteria, RolesAndCodes) {
    int fixed = 0, free = 0, hidden = 0;
    std::set<int> codes, freeCodes;
    for (int i = 0; i < kKeyCount; ++i) {
        const Key key = keyAt(i);
        EXPECT_EQ(indexOf(key), i);
        Key back{};
        // Each code must lead back to the key it came from, so no two keys share a code.
        ASSERT_TRUE(keyOfCode(codeOf(key), back));
        EXPECT_EQ(back, key);
        codes.insert(codeOf(key));
        switch (roleOf(key)) {
            case SlotRole::Fixed: ++fixed; EXPECT_FALSE(question(key).empty()); break;
            case SlotRole::Free: ++free; freeCodes.insert(codeOf(key)); EXPECT_TRUE(question(key).empty()); break;
            case SlotRole::Hidden: ++hidden; EXPECT_TRUE(question(key).empty()); break;
        }
    }
    EXPECT_EQ(fixed, 67);
    EXPECT_EQ(free, 15);
    EXPECT_EQ(hidden, 8);
    EXPECT_EQ(codes.size(), 90u);
    EXPECT_EQ(*codes.begin(), 20);
    EXPECT_EQ(*codes.rbegin(), 109);
    EXPECT_EQ(freeCodes, (std::set<int>{20, 29, 30, 39, 40, 50, 59, 60, 69, 70, 80, 90, 99, 100, 109}));
    // Neighbouring slots of one group: slot 10 of group 5 has code 50, and slot 1 has 51.
    EXPECT_EQ(codeOf({5, 10}), 50);
    EXPECT_EQ(codeOf({5, 1}), 51);
    Key none{};
    // 19 and 110 lie just outside the range and are refused.
    EXPECT_FALSE(keyOfCode(19, none));
    EXPECT_FALSE(keyOfCode(110, none));
}

TEST(QuestionAlignment, CountsUtf16UnitsWith120AsTheLastCentredLength) {
    scenario::Recorder platform("/tmp/");
    ui::Form form(platform, ui::kDesignClientWidth, ui::kDesignClientHeight);
    ui::buildDesign(form);
    ui::Controls controls(form);
    ui::Label& label = *controls.criterion({2, 1}).question;
    struct Case {
        std::string text;
        ui::VertAlign align;
    };
    // Byte counts differ from unit counts. Each ü is 2 bytes but 1 UTF-16 unit, so 120 of them
    // stay centred. Each emoji is 4 bytes and 2 units, so 60 × 2 + 1 = 121 goes to Top. Empty text
    // counts 0 and is centred.
    const Case cases[] = {
        {std::string(120, 'x'), ui::VertAlign::Center},
        {std::string(121, 'x'), ui::VertAlign::Top},
        // 120 umlauts are 240 bytes but 120 characters.
        {[] { std::string s; for (int i = 0; i < 120; ++i) s += "ü"; return s; }(), ui::VertAlign::Center},
        // 60 characters outside the Basic Multilingual Plane and one more: 121 units.
        {[] { std::string s; for (int i = 0; i < 60; ++i) s += "\xF0\x9F\x98\x80"; return s + "x"; }(),
         ui::VertAlign::Top},
        {"", ui::VertAlign::Center},
    };
    for (const Case& c : cases) {
        label.setText(c.text);
        alignQuestions(controls);
        // The byte count in the message shows which case failed.
        EXPECT_EQ(label.vertAlign(), c.align) << c.text.size() << " bytes";
    }
    // The slot-9 labels are outside the rule.
    ui::Label& slot9 = *controls.criterion({4, 9}).question;
    // Short text is centred in other slots, but slot 9 stays at Top.
    slot9.setText("kurz");
    alignQuestions(controls);
    EXPECT_EQ(slot9.vertAlign(), ui::VertAlign::Top);
}
