// The exchange file: what is written reads back as the same apps, and every
// file the editor could not hold is refused with its first problem named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Recorder.h"
#include "TempFolder.h"
#include "catalogue/Catalogue.h"
#include "exchange/Exchange.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/FormDesign.h"

using catalogue::Language;

namespace {

// Texts that have broken exchange formats before: umlauts, quotes, emoji,
// the table's separator, line breaks, backslashes, control characters.
const std::vector<std::string> kAwkward = {
    "Zählen & Üben – ß",
    "Sag \"Hallo\" 'du'",
    "😀 Emoji 🧮",
    "Plus; Minus;;",
    "Zeile 1\r\nZeile 2\nZeile 3",
    "C:\\Pfad\\ \\u0041 \\\"",
    "Tab\there \x01\x1f",
    "",
};

// The app is built from the seed alone, so every run is the same. The texts cycle through kAwkward
// from the seed onward, and every weight and rating stays in 0 to 100. Only free slots get a
// question, because fixed ones are ignored when read.
appdata::App awkwardApp(int seed) {
    appdata::App app;
    const auto text = [&](int i) { return kAwkward[static_cast<std::size_t>(seed + i) % kAwkward.size()]; };
    app.name = text(0);
    app.content = text(1);
    app.goals = text(2);
    app.value = seed % 101;
    // "/x" is appended so that even the empty awkward text gives a link that is not empty.
    for (int p = 0; p < ui::kPlatformCount; ++p) app.platforms[p] = {(seed + p) % 2 == 0, text(3 + p) + "/x"};
    app.university = seed % 2 == 0;
    app.kindergarten = seed % 3 == 0;
    app.school = seed % 5 != 0;
    app.classFrom = seed % appdata::kClassCount;
    app.classTo = (seed * 7) % appdata::kClassCount;
    for (int i = 0; i < ui::kKeyCount; ++i) {
        app.criteria[i].weight = (i * 37 + seed) % 101;
        app.criteria[i].rating = (i * 53 + seed * 3) % 101;
        if (ui::roleOf(ui::keyAt(i)) == ui::SlotRole::Free) app.criteria[i].question = text(i) + " ?" + std::to_string(i);
    }
    return app;
}

// A text as an import takes it in: without the control characters other
// than tab and line breaks (the awkward texts hold no others it drops).
std::string takenIn(std::string text) {
    // Only bytes below 0x20 are dropped, apart from tab, LF and CR. Every byte of a multibyte
    // UTF-8 character is 0x80 or above, so emoji and umlauts stay.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; });
    return text;
}

// What reading gives back: everything but the value, which the importing
// program computes itself, and the texts as an import takes them in.
appdata::App asRead(appdata::App app) {
    // The value is cleared to match a read app, which carries none.
    app.value.reset();
    for (std::string* text : {&app.name, &app.content, &app.goals}) *text = takenIn(*text);
    for (appdata::Platform& platform : app.platforms) platform.link = takenIn(platform.link);
    for (appdata::Criterion& criterion : app.criteria) criterion.question = takenIn(criterion.question);
    return app;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// kHead is the start of a valid file up to its apps array. Each case appends the array and the
// closing brace.
const char* kHead = R"({"format": "appbewertung", "version": 1, "apps": )";

// A file with a problem must also give no apps at all.
std::string problemOf(const std::string& content, Language language = Language::German) {
    const exchange::Read read = exchange::read(content, language);
    EXPECT_TRUE(read.apps.empty());
    return read.problem;
}

// Seeds 0 to 7 alone put each of the 8 awkward texts into every text field at least once.
TEST(ExchangeFile, WhatIsWrittenReadsBackAsTheSameApps) {
    std::vector<appdata::App> apps;
    for (int seed = 0; seed < 12; ++seed) apps.push_back(awkwardApp(seed));
    const std::string file = exchange::write(apps);
    const exchange::Read read = exchange::read(file, Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    ASSERT_EQ(read.apps.size(), apps.size());
    for (std::size_t i = 0; i < apps.size(); ++i) EXPECT_EQ(read.apps[i], asRead(apps[i])) << "app " << i + 1;
    // Texts are UTF-8 as they are, not escaped to ASCII.
    EXPECT_NE(file.find("Zählen & Üben – ß"), std::string::npos);
    EXPECT_NE(file.find("😀 Emoji 🧮"), std::string::npos);
}

// appObject keeps the value, unlike a read file. The object must parse to the same JSON as the
// file's first app, and readAppObject must give the full app back.
TEST(ExchangeFile, AnAppObjectKeepsTheWholeAppOnOneLineItsValueIncluded) {
    for (int seed = 0; seed < 12; ++seed) {
        const appdata::App app = awkwardApp(seed);
        const std::string object = exchange::appObject(app);
        EXPECT_EQ(object.find('\n'), std::string::npos) << seed;
        // The same object as the file's, laid out otherwise.
        const nlohmann::ordered_json inFile = nlohmann::ordered_json::parse(exchange::write({app}))["apps"][0];
        EXPECT_EQ(nlohmann::ordered_json::parse(object), inFile) << seed;
        EXPECT_EQ(exchange::readAppObject(object), app) << seed;
    }
    // An app without a value still comes back without one.
    appdata::App unvalued = awkwardApp(3);
    unvalued.value.reset();
    EXPECT_EQ(exchange::readAppObject(exchange::appObject(unvalued)), unvalued);
    // What is no sound app object gives nothing.
    for (const char* bad : {"", "[]", "{\"name\": 5}", "{\"value\": 101}", "{\"criteria\": [{\"category\": 11, \"slot\": 1}]}"})
        EXPECT_EQ(exchange::readAppObject(bad), std::nullopt) << bad;
}

// The file must equal the library's own dump with an indent of 2 and no ASCII escaping, plus a
// final newline. This holds for a list with a missing value and an unshowable class, and for an
// empty list.
TEST(ExchangeFile, IsLaidOutAsTheJsonLibraryLaysOutAnyDocument) {
    std::vector<appdata::App> apps;
    for (int seed = 0; seed < 5; ++seed) apps.push_back(awkwardApp(seed));
    apps[2].value.reset();
    apps[3].classFrom = 20;  // no class the editor shows: left out
    for (const std::vector<appdata::App>& list : {apps, std::vector<appdata::App>{}}) {
        const std::string file = exchange::write(list);
        const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(file);
        EXPECT_EQ(parsed.dump(2, ' ', false) + "\n", file);
    }
}

// For the fixed slot (2, 1), the file carries the catalogue's question and not the app's. When
// read, a question in a fixed or hidden slot is ignored, even a number such as 17, but the weight
// of 5 is still taken.
TEST(ExchangeFile, FixedQuestionsAreWrittenForTheReaderAndIgnoredWhenRead) {
    appdata::App app = awkwardApp(1);
    app.criteria[ui::indexOf({2, 1})].question = "not the catalogue's";  // not the app's own
    const std::string file = exchange::write({app});
    const std::string catalogueQuestion(catalogue::question({2, 1}));
    ASSERT_FALSE(catalogueQuestion.empty());
    EXPECT_NE(file.find(catalogueQuestion), std::string::npos);
    EXPECT_EQ(file.find("not the catalogue's"), std::string::npos);

    // Another text in a fixed or hidden slot's question changes nothing.
    const std::string changed = std::string(kHead) +
                                R"([{"name": "A", "criteria": [{"category": 2, "slot": 1, "question": "x", "weight": 5},
                                    {"category": 6, "slot": 5, "question": 17}]}]})";
    const exchange::Read read = exchange::read(changed, Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.apps[0].criteria[ui::indexOf({2, 1})], (appdata::Criterion{5, 0, ""}));
    EXPECT_EQ(read.apps[0].criteria[ui::indexOf({6, 5})], (appdata::Criterion{0, 0, ""}));
}

// A missing field takes its default from a new App. The explicit check pins classFrom at 0.
TEST(ExchangeFile, WhatAFileLeavesOutIsAsANewAppHasIt) {
    const exchange::Read read = exchange::read(std::string(kHead) + R"([{"name": "Nur ein Name"}]})", Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    appdata::App expected;
    expected.name = "Nur ein Name";
    EXPECT_EQ(read.apps[0], expected);
    EXPECT_EQ(read.apps[0].classFrom, 0);
}

// Each emoji takes 4 bytes in UTF-8 but 2 UTF-16 units. So 100 bytes still fit the limit of 50,
// which is counted in UTF-16 units.
TEST(ExchangeFile, TextsAreCountedAsTheEditorCountsThem) {
    // 25 emoji are 50 UTF-16 units: they fill the name field exactly.
    const exchange::Read read =
        exchange::read(std::string(kHead) + R"([{"name": ")" + repeated("😀", 25) + "\"}]}", Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.apps[0].name, repeated("😀", 25));
}

// With classFrom reset, the key is missing from the file, while the default classTo is written as
// 1.
TEST(ExchangeFile, AClassTheEditorCannotShowIsLeftOut) {
    appdata::App app;
    app.classFrom.reset();
    const std::string file = exchange::write({app});
    EXPECT_EQ(file.find("classFrom"), std::string::npos);
    EXPECT_NE(file.find("\"classTo\": 1"), std::string::npos);
}

// 0xFF and 0xFE can never appear in UTF-8, so writing turns each one into U+FFFD, which reads back
// as three bytes.
TEST(ExchangeFile, StrayBytesOfAStoredTextAreWrittenAsReplacementCharacters) {
    appdata::App app;
    app.name = "Ab\xff\xfe" "c";
    const exchange::Read read = exchange::read(exchange::write({app}), Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.apps[0].name, "Ab\xEF\xBF\xBD\xEF\xBF\xBD" "c");
}

// withApp puts a valid app A ahead of B, so problems are told as App 2. withCriterion puts a valid
// (3, 2) first, so a bad criterion is Kriterium 2, and repeating (3, 2) makes it a duplicate.
TEST(ExchangeFile, TheFirstProblemIsNamed) {
    const std::string app = R"({"name": "A", "content": "a"})";
    const auto withApp = [&](const std::string& fields) {
        return std::string(kHead) + "[" + app + R"(, {"name": "B", )" + fields + "}]}";
    };
    const auto withCriterion = [&](const std::string& fields) {
        return withApp(R"("criteria": [{"category": 3, "slot": 2}, {)" + fields + "}]");
    };
    // fifty plus one more character gives 51, one over the limit.
    const std::string fifty(50, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"", "Sie enthält kein gültiges JSON (Fehler bei Byte 1)."},
        {"{\"name\": \"\xff\"}", "Sie enthält kein gültiges JSON (Fehler bei Byte 11)."},
        {"{} {}", "Sie enthält kein gültiges JSON (Fehler bei Byte 4)."},
        {"\"appbewertung\"", "Sie ist keine AppBewertung-Austauschdatei."},
        {R"({"version": 1, "apps": [{}]})", "Sie ist keine AppBewertung-Austauschdatei."},
        {R"({"format": "AppBewertung", "version": 1, "apps": [{}]})", "Sie ist keine AppBewertung-Austauschdatei."},
        {R"({"format": "appbewertung", "apps": [{}]})", "Sie ist keine AppBewertung-Austauschdatei."},
        {R"({"format": "appbewertung", "version": "1", "apps": [{}]})",
         "Sie hat die unbekannte Version \"1\" des Formats."},
        {R"({"format": "appbewertung", "version": 0, "apps": [{}]})", "Sie hat die unbekannte Version 0 des Formats."},
        {R"({"format": "appbewertung", "version": 18446744073709551615, "apps": [{}]})",
         "Sie hat die Version 18446744073709551615 des Formats, die neuer ist als dieses Programm; es liest Version 1."},
        {R"({"format": "appbewertung", "version": 1})", "Sie enthält keine App."},
        {R"({"format": "appbewertung", "version": 1, "apps": {}})", "Sie enthält keine App."},
        {std::string(kHead) + "[[]]}", "App 1: Eintrag ist kein Objekt"},
        {withApp(R"("name": null)"), "App 2: Name ist kein Text"},
        {withApp(R"("name": ")" + fifty + "x\""), "App 2: Name ist länger als 50 Zeichen"},
        {withApp(R"("content": ")" + fifty + "y\""), "App 2: Inhalt ist länger als 50 Zeichen"},
        {withApp(R"("goals": ")" + fifty + "z\""), "App 2: Weitere Lernziele ist länger als 50 Zeichen"},
        // 25 emoji are 50 UTF-16 units and fit; 26 do not.
        {withApp(R"("name": ")" + repeated("😀", 26) + "\""), "App 2: Name ist länger als 50 Zeichen"},
        {withApp(R"("platforms": [])"), "App 2: Plattformen ist kein Objekt"},
        {withApp(R"("platforms": {"linux": true})"), "App 2: Linux ist kein Objekt"},
        {withApp(R"("platforms": {"android": {"link": ")" + std::string(91, 'l') + "\"}}"),
         "App 2: Android (Link) ist länger als 90 Zeichen"},
        {withApp(R"("platforms": {"windows": {"runs": 1}})"), "App 2: Windows (läuft) ist nicht true oder false"},
        {withApp(R"("kindergarten": "J")"), "App 2: Kiga ist nicht true oder false"},
        {withApp(R"("classFrom": 0)"), "App 2: Klasse von 0 liegt nicht zwischen 1 und 13"},
        {withApp(R"("classTo": 14)"), "App 2: Klasse bis 14 liegt nicht zwischen 1 und 13"},
        {withApp(R"("classTo": 4.0)"), "App 2: Klasse bis ist keine ganze Zahl von 1 bis 13"},
        {withApp(R"("criteria": {})"), "App 2: Kriterien ist keine Liste"},
        {withApp(R"("criteria": [7])"), "App 2, Kriterium 1: Kriterien ist kein Objekt"},
        {withCriterion(R"("slot": 1)"), "App 2, Kriterium 2: Kategorie ist keine ganze Zahl von 2 bis 10"},
        {withCriterion(R"("category": 1, "slot": 1)"), "App 2, Kriterium 2: Kategorie 1 liegt nicht zwischen 2 und 10"},
        {withCriterion(R"("category": 10, "slot": 11)"), "App 2, Kriterium 2: Frage 11 liegt nicht zwischen 1 und 10"},
        {withCriterion(R"("category": 3, "slot": 2)"), "App 2, Kategorie 3, Frage 2: steht zweimal in der Datei"},
        {withCriterion(R"("category": 4, "slot": 7, "weight": 101)"),
         "App 2, Kategorie 4, Frage 7: Gewichtung 101 liegt nicht zwischen 0 und 100"},
        {withCriterion(R"("category": 4, "slot": 7, "weight": -1)"),
         "App 2, Kategorie 4, Frage 7: Gewichtung -1 liegt nicht zwischen 0 und 100"},
        {withCriterion(R"("category": 4, "slot": 7, "rating": 18446744073709551615)"),
         "App 2, Kategorie 4, Frage 7: Bewertung 18446744073709551615 liegt nicht zwischen 0 und 100"},
        {withCriterion(R"("category": 4, "slot": 7, "rating": -9223372036854775808)"),
         "App 2, Kategorie 4, Frage 7: Bewertung -9223372036854775808 liegt nicht zwischen 0 und 100"},
        {withCriterion(R"("category": 4, "slot": 7, "rating": 1e2)"),
         "App 2, Kategorie 4, Frage 7: Bewertung ist keine ganze Zahl von 0 bis 100"},
        {withCriterion(R"("category": 4, "slot": 7, "rating": "50")"),
         "App 2, Kategorie 4, Frage 7: Bewertung ist keine ganze Zahl von 0 bis 100"},
        {withCriterion(R"("category": 2, "slot": 9, "question": ["?"])"),
         "App 2, Kategorie 2, Frage 9: Fragetext ist kein Text"},
        {std::string(100, '[') + std::string(100, ']'), "Sie ist keine AppBewertung-Austauschdatei."},
        // Numbers no whole number of the field can be, whatever their size.
        {withCriterion(R"("category": 4, "slot": 7, "rating": 18446744073709551616)"),
         "App 2, Kategorie 4, Frage 7: Bewertung ist keine ganze Zahl von 0 bis 100"},
        {withCriterion(R"("category": 4, "slot": 7, "weight": 1e999)"),
         "App 2, Kategorie 4, Frage 7: Gewichtung ist keine ganze Zahl von 0 bis 100"},
        {withApp(R"("classFrom": -1E+999)"), "App 2: Klasse von ist keine ganze Zahl von 1 bis 13"},
        {withApp(R"("classTo": 1)" + std::string(400, '0') + R"()"), "App 2: Klasse bis ist keine ganze Zahl von 1 bis 13"},
        {R"({"format": "appbewertung", "version": 18446744073709551616, "apps": [{}]})",
         "Ihre Version des Formats ist keine ganze Zahl."},
        {R"({"format": "appbewertung", "version": 1e999, "apps": [{}]})",
         "Ihre Version des Formats ist keine ganze Zahl."},
        {R"({"format": "appbewertung", "version": 1.0, "apps": [{}]})", "Ihre Version des Formats ist keine ganze Zahl."},
        {R"({"format": "appbewertung", "version": "eins, zwei, drei, vier", "apps": [{}]})",
         "Ihre Version des Formats ist keine ganze Zahl."},
    };
    // Each case is read in German, and the first problem named must match.
    for (const auto& [content, problem] : cases) EXPECT_EQ(problemOf(content), problem) << content;
}

// For each broken text the nlohmann parser must throw. The byte in its error has to be the one the
// reader's problem names.
TEST(ExchangeFile, BrokenJsonIsToldAtTheByteAStandardParserNames) {
    const std::string broken[] = {
        "", "   ", "{", "nul", "tru", "[1,]", "[1 2]", "{\"a\" 1}", "{\"a\":tru}", "{\"a\":-}", "[01]", "[1.e5]",
        "[-0.5e+]", "{1:2}", "{\"a\":1,}", "{} {}", "[\"a\",\n \"b\" \"c\"]", "\"abc", "\"a\x01\"",
        "\"\\x\"", "\"\\u12G4\"", "\"\\uD800\"", "\"\\uD800\\u0041\"", "\"\\uDC00\"", "\"\xC3\x28\"",
        "\"\xE0\x80\x80\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF0\x9F\x98\"", "\xEF\xBB{}",
        "\xEF", "[\"\xFF\"]", "{\"apps\": [{\"pad\": [{}, {}, {]}]}", "@", "[1]x",
    };
    for (const std::string& content : broken) {
        // byte stays 0 only when the parser accepted the text, and ADD_FAILURE has already
        // reported that case.
        std::size_t byte = 0;
        try {
            [[maybe_unused]] const nlohmann::json taken = nlohmann::json::parse(content);
            ADD_FAILURE() << "taken by the standard parser: " << content;
        } catch (const nlohmann::json::parse_error& error) {
            byte = error.byte;
        }
        EXPECT_EQ(problemOf(content), "Sie enthält kein gültiges JSON (Fehler bei Byte " + std::to_string(byte) + ").")
            << content;
    }
    // A byte-order mark before the file is no problem.
    EXPECT_TRUE(exchange::read("\xEF\xBB\xBF" + exchange::write({awkwardApp(1)}), Language::German).ok());
}

// pad is 20001 objects, each holding a number out of double range, an escaped direction character
// and a nested null. It is placed before the format, inside the app, inside a criterion and after
// apps.
TEST(ExchangeFile, WhatTheReaderIgnoresIsReadInPassing) {
    // Keys no reader knows, at every level, holding much and deep: the apps
    // read as they do without them.
    std::string pad = "[{}";
    for (int i = 0; i < 20000; ++i) pad += R"(, {"x": [1e999, "\u202e", {"y": null}]})";
    pad += "]";
    const std::string deep = std::string(11, '[') + std::string(11, ']');  // 16 levels in an app's platform
    const std::string file = R"({"pad": )" + pad + R"(, "format": "appbewertung", "version": 1, "apps": [)" +
                             R"({"name": "A", "extra": )" + pad + R"(, "platforms": {"ios": {"runs": true, "x": )" +
                             deep + R"(}, "more": {}}, "criteria": [{"category": 3, "slot": 2, "weight": 40, "note": )" +
                             pad + R"(}], "value": 1e999}], "tail": )" + pad + "}";
    const exchange::Read read = exchange::read(file, Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    appdata::App expected;
    expected.name = "A";
    // The key "ios" sets platforms[1].
    expected.platforms[1].runs = true;
    expected.criteria[ui::indexOf({3, 2})].weight = 40;
    EXPECT_EQ(read.apps, std::vector<appdata::App>{expected});

    // One level deeper than any exchange file may be is refused, wherever.
    const std::string tooDeep = std::string(kHead) + R"([{"name": "A", "platforms": {"ios": {"x": )" +
                                std::string(12, '[') + std::string(12, ']') + "}}}]}";
    // 12 brackets at that place make one level more than the 16 allowed, and the file is refused
    // as no exchange file.
    EXPECT_EQ(problemOf(tooDeep), "Sie ist keine AppBewertung-Austauschdatei.");
}

// A repeated key takes its last value at every level. The first apps, holding the bad name 5, is
// never checked.
TEST(ExchangeFile, AKeyGivenAgainCountsWithItsLastValue) {
    const exchange::Read read = exchange::read(
        R"({"format": "appbewertung", "version": 1, "apps": [{"name": 5}], "apps": [{"name": "A", "name": "B",
            "criteria": [{"category": 2, "slot": 1, "weight": 5, "weight": 7}]}]})",
        Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    ASSERT_EQ(read.apps.size(), 1u);
    EXPECT_EQ(read.apps[0].name, "B");
    EXPECT_EQ(read.apps[0].criteria[ui::indexOf({2, 1})].weight, 7);
}

// 500 apps are refused by their count in both languages. Dropping the last app leaves 499, which
// are read.
TEST(ExchangeFile, LongListsAreToldByTheirFirstProblem) {
    std::string apps = "[";
    for (int i = 0; i < 500; ++i) apps += std::string(i ? ", " : "") + R"({"name": "A", "content": "a"})";
    EXPECT_EQ(problemOf(std::string(kHead) + apps + "]}"), "Sie enthält 500 Apps; eine Liste fasst höchstens 499.");
    EXPECT_EQ(problemOf(std::string(kHead) + apps + "]}", Language::English),
              "It holds 500 apps; a list holds at most 499.");
    // 499 are read.
    const std::size_t last = apps.rfind(", {");
    const exchange::Read read = exchange::read(std::string(kHead) + apps.substr(0, last) + "]}", Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.apps.size(), 499u);

    // A list of criteria longer than there are criteria gives one twice.
    std::string criteria = "[";
    for (int i = 0; i < 1000; ++i) criteria += std::string(i ? ", " : "") + R"({"category": 2, "slot": 1})";
    // 1000 copies of (2, 1) fail at the second copy as a duplicate, not on their length.
    EXPECT_EQ(problemOf(std::string(kHead) + R"([{"name": "A", "criteria": )" + criteria + "]}]}"),
              "App 1, Kategorie 2, Frage 1: steht zweimal in der Datei");
}

// The JSON escape of a code point, as \uXXXX (or a pair of them).
std::string escapedJson(char32_t c) {
    char text[16];
    if (c < 0x10000) {
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(c));
    } else {
        const char32_t v = c - 0x10000;
        std::snprintf(text, sizeof text, "\\u%04X\\u%04X", static_cast<unsigned>(0xD800 + (v >> 10)),
                      static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
    }
    return text;
}

// The characters dropped are those below 0x20 other than tab, LF and CR, plus U+202A to U+202E and
// U+2066 to U+2069.
TEST(ExchangeFile, TextsLoseControlAndDirectionCharacters) {
    const auto nameOf = [](const std::string& escaped) {
        const exchange::Read read =
            exchange::read(std::string(kHead) + R"([{"name": "a)" + escaped + R"(b"}]})", Language::German);
        EXPECT_TRUE(read.ok()) << read.problem;
        return read.ok() ? read.apps[0].name : std::string("?");
    };
    std::vector<char32_t> droppedOnes;
    for (char32_t c = 0; c < 0x20; ++c)
        if (c != U'\t' && c != U'\n' && c != U'\r') droppedOnes.push_back(c);
    for (char32_t c = 0x202A; c <= 0x202E; ++c) droppedOnes.push_back(c);
    for (char32_t c = 0x2066; c <= 0x2069; ++c) droppedOnes.push_back(c);
    for (const char32_t c : droppedOnes) EXPECT_EQ(nameOf(escapedJson(c)), "ab") << std::hex << static_cast<unsigned>(c);
    // Their neighbours stay, among them the marks that only set a direction.
    const std::pair<char32_t, const char*> kept[] = {
        {U'\t', "a\tb"}, {U'\n', "a\nb"}, {U'\r', "a\rb"}, {0x7F, "a\x7F" "b"}, {0x85, "a\u0085b"},
        {0x200F, "a\u200Fb"}, {0x2029, "a\u2029b"}, {0x202F, "a\u202Fb"}, {0x2065, "a\u2065b"},
        {0x206A, "a\u206Ab"}, {0x1F600, "a😀b"},
    };
    for (const auto& [c, text] : kept) EXPECT_EQ(nameOf(escapedJson(c)), text) << std::hex << static_cast<unsigned>(c);
    // As raw bytes too, and in every text field; the limit counts what is kept.
    const exchange::Read read = exchange::read(
        std::string(kHead) + "[{\"name\": \"\u202Eevil" + std::string(46, 'x') + "\\u001B\", \"content\": \"\xE2\x80\xAEx\", " +
            R"("goals": "\u2066g\u2069", "platforms": {"linux": {"link": "l\u0000ink"}}, )" +
            R"("criteria": [{"category": 5, "slot": 10, "question": "\u202Dfrage\u0007"}]}]})",
        Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.apps[0].name, "evil" + std::string(46, 'x'));
    EXPECT_EQ(read.apps[0].content, "x");
    EXPECT_EQ(read.apps[0].goals, "g");
    // The key "linux" sets platforms[4].
    EXPECT_EQ(read.apps[0].platforms[4].link, "link");
    EXPECT_EQ(read.apps[0].criteria[ui::indexOf({5, 10})].question, "frage");
}

// The first two apps are valid, so the weight problem is told for App 3, in English words.
TEST(ExchangeFile, ProblemsAreToldInEnglishToo) {
    EXPECT_EQ(problemOf(std::string(kHead) +
                            R"([{"name": "A"}, {"name": "B"}, {"criteria": [{"category": 4, "slot": 7, "weight": 101}]}]})",
                        Language::English),
              "App 3, category 4, question 7: weight 101 is not between 0 and 100");
    EXPECT_EQ(problemOf("[]", Language::English), "It is no AppBewertung exchange file.");
}

// The file's text and link limits must equal the maxLength of the editor's edits. A free question
// edit reports 0, and the 5000-character question read here is kept whole.
TEST(ExchangeFile, TheLimitsAreTheEditorsOwn) {
    scenario::Recorder platform("/tmp/");
    ui::Form form(platform, 800, 600);
    ui::buildDesign(form);
    ui::Controls c(form);
    for (ui::Edit* edit : {&c.EditADT101, &c.EditADT102, &c.EditADT103})
        EXPECT_EQ(static_cast<std::size_t>(edit->maxLength()), appdata::kTextLimit) << edit->name();
    for (ui::Edit* link : c.platformLink)
        EXPECT_EQ(static_cast<std::size_t>(link->maxLength()), appdata::kLinkLimit) << link->name();
    // Free questions have no limit in the editor, and none in the file.
    EXPECT_EQ(c.criterion({2, 9}).questionEdit->maxLength(), 0);
    const exchange::Read read = exchange::read(
        std::string(kHead) + R"([{"criteria": [{"category": 2, "slot": 9, "question": ")" + std::string(5000, 'q') +
            "\"}]}]}",
        Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.apps[0].criteria[ui::indexOf({2, 9})].question.size(), 5000u);
}

// A file that does not exist yet cannot be read, and it gives the German problem for that.
TEST(ExchangeFiles, ReadingAFileTellsWhatIsWrongWithIt) {
    TempFolder folder;
    const std::string path = (folder.path() / "a.appbewertung").string();
    EXPECT_EQ(exchange::readFile(path, Language::German).problem, "Sie lässt sich nicht lesen.");
    {
        // The block closes the stream, so the file is complete before readFile opens it.
        std::ofstream(path) << exchange::write({awkwardApp(3)});
    }
    const exchange::Read read = exchange::readFile(path, Language::German);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(read.apps[0], asRead(awkwardApp(3)));
    // Larger than any exchange file: refused before it is read.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(exchange::kMaxFileBytes) + 1), 0);
    EXPECT_EQ(exchange::readFile(path, Language::German).problem, "Sie ist größer als 32 MB.");
}

}  // namespace
