#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/Text.h"
#include "ui/Unicode.h"

using ui::compareUtf16;

TEST(StrToInt, AcceptsOnlyWholeNumbersWithLeadingBlanksAndSign) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"0", true, 0},           {"1", true, 1},       {" 1", true, 1},        {"   -12", true, -12},
        {"+7", true, 7},          {"007", true, 7},     {"-0", true, 0},        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},         {"2147483648", false, 0}, {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},             {"", false, 0},         {" ", false, 0},
        {"-", false, 0},          {"0 ", false, 0},     {"1x", false, 0},       {"abc", false, 0},
        {"1.5", false, 0},        {"\t1", false, 0},    {"+-1", false, 0},      {"$1A", false, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = 12345;
        EXPECT_EQ(ui::tryStrToInt(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
    EXPECT_THROW(ui::strToInt("abc"), ui::ConvertError);
}

TEST(Utf16, LengthCountsCodeUnits) {
    EXPECT_EQ(ui::utf16Length(""), 0u);
    EXPECT_EQ(ui::utf16Length("abc"), 3u);
    EXPECT_EQ(ui::utf16Length("Ökonomie"), 8u);
    EXPECT_EQ(ui::utf16Length("\xF0\x9F\x98\x80"), 2u);  // U+1F600 needs a surrogate pair
}

TEST(Utf16, LeftNeverSplitsACharacter) {
    EXPECT_EQ(ui::utf16Left("abcdef", 4), "abcd");
    EXPECT_EQ(ui::utf16Left("äöü", 2), "äö");
    EXPECT_EQ(ui::utf16Left("a\xF0\x9F\x98\x80", 2), "a");
    EXPECT_EQ(ui::utf16Left("a\xF0\x9F\x98\x80", 3), "a\xF0\x9F\x98\x80");
}

TEST(Utf16, OrdinalOrder) {
    // Upper case before lower case, umlauts after every unaccented letter.
    EXPECT_LT(compareUtf16("Abc", "Zahl"), 0);
    EXPECT_LT(compareUtf16("Zahl", "abc"), 0);
    EXPECT_LT(compareUtf16("abc", "Ökonomie"), 0);
    EXPECT_LT(compareUtf16("", "a"), 0);
    EXPECT_LT(compareUtf16("Ab", "Abc"), 0);
    EXPECT_EQ(compareUtf16("Kid's", "Kid's"), 0);
    EXPECT_GT(compareUtf16("b", "a"), 0);
    // A character outside the Basic Multilingual Plane starts with a high
    // surrogate (0xD83D), which sorts before U+E000..U+FFFF but after U+D7FF;
    // byte order of UTF-8 would put it after both.
    EXPECT_LT(compareUtf16("\xF0\x9F\x98\x80", "\xEF\xBC\xA1"), 0);  // U+1F600 < U+FF21
    EXPECT_GT(compareUtf16("\xF0\x9F\x98\x80", "\xED\x9F\xBF"), 0);  // U+1F600 > U+D7FF
    EXPECT_LT(compareUtf16("\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"), 0);
}

TEST(Utf16, MalformedBytesNeverEqualAnythingElse) {
    // A cut-off character, overlong forms and an encoded surrogate each
    // differ from the well-formed text they resemble.
    const std::pair<std::string, std::string> pairs[] = {
        {"\xC3", "\xC3\x83"},
        {std::string("\xC0\x80", 2), std::string("\0", 1)},
        {"\xC1\x81", "A"},
        {"\xE0\x80\x81", "\x01"},
        {"\xED\xA0\x80", "\xF0\x90\x80\x80"},
        {"\xF4\x90\x80\x80", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [a, b] : pairs) {
        EXPECT_NE(compareUtf16(a, b), 0);
        EXPECT_EQ(compareUtf16(a, b), -compareUtf16(b, a));
        EXPECT_EQ(compareUtf16(a, a), 0);
    }
    EXPECT_EQ(ui::utf16Length("\xC3"), 1u);
    EXPECT_EQ(ui::utf16Length("\xC0\x80"), 2u);
}

TEST(FoldCase, FullUnicodeCaseFoldingOfComposedText) {
    const std::pair<std::string, std::string> cases[] = {
        {"ABC xyz 09", "abc xyz 09"},
        {"GRÖSSEN", "grössen"},
        {"Größen", "grössen"},  // ß folds to ss: both spellings meet
        {"ẞ", "ss"},
        {"ÄÖÜ äöü", "äöü äöü"},
        {"A\xCC\x88pfel", "äpfel"},  // A and a combining diaeresis: the one letter Ä
        {"ΣΊΣΥΦΟΣ ς", "σίσυφοσ σ"},  // final sigma too
        {"ЖЯ", "жя"},
        {"ǰ", "ǰ"},  // folds to j and a caron, composed again
        {"😀 Ａ", "😀 ａ"},
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(ui::foldCase(text), folded) << text;
    // Bytes that are no UTF-8 do not stop it.
    EXPECT_EQ(ui::foldCase("A\xC3(B"), "a\xEF\xBF\xBD(b");
}

TEST(Collation, NamesInTheOrderReadersLookThemUp) {
    // Letter case ignored, umlauts beside their base letters, numbers by value.
    const std::vector<std::string> sorted = {"apfel", "Äpfel", "Ökonomie", "zahl 9", "zahl 10", "Zahlen"};
    for (const char* language : {"de", "en"}) {
        std::vector<std::string> names = {"Zahlen", "zahl 10", "Ökonomie", "Äpfel", "zahl 9", "apfel"};
        const ui::Collation& collation = ui::Collation::of(language);
        std::sort(names.begin(), names.end(),
                  [&](const std::string& a, const std::string& b) { return collation.compare(a, b) < 0; });
        EXPECT_EQ(names, sorted) << language;
        // The keys order as the texts do.
        for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
            EXPECT_LT(collation.key(sorted[i]), collation.key(sorted[i + 1])) << sorted[i] << " " << language;
    }
    const ui::Collation& german = ui::Collation::of("de");
    EXPECT_EQ(german.compare("Mathe", "mathe"), 0);
    EXPECT_EQ(german.key("ABC"), german.key("abc"));
    EXPECT_LT(german.compare("mathe 2", "Mathe-Piraten"), 0);
    EXPECT_LT(german.compare("", "a"), 0);
    EXPECT_EQ(&ui::Collation::of("de"), &german);
}
