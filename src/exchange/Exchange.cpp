#include "exchange/Exchange.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

#include "catalogue/Catalogue.h"
#include "catalogue/ExchangeTexts.h"
#include "exchange/JsonReading.h"
#include "ui/Text.h"

namespace exchange {
namespace {

using appdata::App;
using appdata::Criterion;
using appdata::kClassCount;
using appdata::kLinkLimit;
using appdata::kMaxPercent;
using appdata::kTextLimit;

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The platforms' keys in the file and their names in messages, in the
// editor's order.
struct PlatformName {
    const char* key;
    const char* shown;
};
constexpr PlatformName kPlatforms[ui::kPlatformCount] = {
    {"android", "Android"}, {"ios", "iOS"}, {"online", "Online"}, {"windows", "Windows"}, {"linux", "Linux"}};

// --- writing -------------------------------------------------------------------

// A text as a JSON string, escaped by the JSON library; stray bytes that are
// no UTF-8 become U+FFFD.
std::string quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The file is written in one pass, indented by two blanks as the JSON
// library indents, with the library's escaping of every text: building the
// whole document as a tree first costs ten times as much for a long list.
class Writer {
public:
    // Compact: all on one line, without blanks between the members.
    explicit Writer(std::string& out, bool compact = false) : out_(out), compact_(compact) {}

    // "key": value at the indentation of the object's members; the first
    // member of an object or array takes no comma.
    void member(std::string_view key, std::string_view value) {
        next();
        out_ += '"';
        out_ += key;
        out_ += compact_ ? "\":" : "\": ";
        out_ += value;
    }
    void open(std::string_view key, char bracket) {
        if (key.empty())
            next();
        else
            member(key, std::string_view(&bracket, 1));
        if (key.empty()) out_ += bracket;
        ++depth_;
        first_ = true;
    }
    void close(char bracket) {
        --depth_;
        if (!first_) newline();
        out_ += bracket;
        first_ = false;
    }

private:
    void next() {
        if (depth_ > 0) out_ += first_ ? "" : ",";
        if (depth_ > 0) newline();
        first_ = false;
    }
    void newline() {
        if (compact_) return;
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }

    std::string& out_;
    bool compact_ = false;
    int depth_ = 0;
    bool first_ = true;
};

std::string number(int value) { return std::to_string(value); }
std::string_view boolean(bool value) { return value ? "true" : "false"; }

// The catalogue's questions of the fixed criteria, quoted once.
const std::array<std::string, ui::kKeyCount>& quotedQuestions() {
    static const std::array<std::string, ui::kKeyCount> questions = [] {
        std::array<std::string, ui::kKeyCount> quotedText;
        for (int i = 0; i < ui::kKeyCount; ++i)
            if (ui::roleOf(ui::keyAt(i)) == ui::SlotRole::Fixed)
                quotedText[i] = quoted(std::string(catalogue::question(ui::keyAt(i))));
        return quotedText;
    }();
    return questions;
}

void writeApp(Writer& w, const App& app) {
    w.open("", '{');
    w.member("name", quoted(app.name));
    w.member("content", quoted(app.content));
    w.member("goals", quoted(app.goals));
    if (app.value) w.member("value", number(*app.value));
    w.open("platforms", '{');
    for (int p = 0; p < ui::kPlatformCount; ++p) {
        w.open(kPlatforms[p].key, '{');
        w.member("runs", boolean(app.platforms[p].runs));
        w.member("link", quoted(app.platforms[p].link));
        w.close('}');
    }
    w.close('}');
    w.member("university", boolean(app.university));
    w.member("kindergarten", boolean(app.kindergarten));
    w.member("school", boolean(app.school));
    // Class numbers, as the editor shows them.
    if (appdata::isClassIndex(app.classFrom)) w.member("classFrom", number(*app.classFrom + 1));
    if (appdata::isClassIndex(app.classTo)) w.member("classTo", number(*app.classTo + 1));
    w.open("criteria", '[');
    for (int i = 0; i < ui::kKeyCount; ++i) {
        const ui::Key key = ui::keyAt(i);
        const Criterion& criterion = app.criteria[i];
        w.open("", '{');
        w.member("category", number(key.category));
        w.member("slot", number(key.slot));
        // A fixed criterion's question is the catalogue's, written only for
        // a reader; a hidden slot has none.
        switch (ui::roleOf(key)) {
            case ui::SlotRole::Fixed: w.member("question", quotedQuestions()[i]); break;
            case ui::SlotRole::Free: w.member("question", quoted(criterion.question)); break;
            case ui::SlotRole::Hidden: break;
        }
        w.member("weight", number(criterion.weight));
        w.member("rating", number(criterion.rating));
        w.close('}');
    }
    w.close(']');
    w.close('}');
}

// --- reading -------------------------------------------------------------------

// The first problem found; carries its sentence out of the reading.
struct Problem {
    std::string text;
};

// A version written as something other than a whole number is named by its
// text when it is that short (a version "1" in quotes, say).
constexpr std::size_t kShownVersionLength = 20;

// Text characters an import drops: the C0 controls other than tab, line feed
// and carriage return, which no field can show and some tools cut a text
// at; and the bidirectional embeddings, overrides and isolates
// (U+202A-U+202E, U+2066-U+2069), which make a text show other than it reads.
bool isDropped(char32_t c) {
    if (c < 0x20) return c != U'\t' && c != U'\n' && c != U'\r';
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The text without the dropped characters. The parser has checked that it
// is UTF-8.
std::string withoutDropped(std::string_view text) {
    // Each of them holds a byte below 0x20 or begins with the byte 0xE2.
    if (std::none_of(text.begin(), text.end(),
                     [](char b) { return static_cast<unsigned char>(b) < 0x20 || b == '\xE2'; }))
        return std::string(text);
    std::string kept;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (!isDropped(c)) kept.append(text.substr(i, length));
        i += length;
    }
    return kept;
}

using json::Node;

class Reader {
public:
    // A version of an app keeps its texts as they were stored; an import
    // drops the hidden characters.
    enum class Texts { Imported, AsStored };
    explicit Reader(catalogue::Language language, Texts texts = Texts::Imported)
        : t_(catalogue::exchangeTextsOf(language)), texts_(texts) {}

    std::vector<App> apps(const Node& file, std::size_t appCount) {
        if (file.kind != Node::Kind::Object) fail(t_.notFormat);
        const Node* format = file.find("format");
        if (!format || format->kind != Node::Kind::Text || format->text != kFormat) fail(t_.notFormat);
        const Node* version = file.find("version");
        if (!version) fail(t_.notFormat);
        if (!version->isWholeNumber()) {
            if (version->kind == Node::Kind::Text && version->shown().size() <= kShownVersionLength)
                fail(catalogue::formatted(t_.unknownVersion, {version->shown()}));
            fail(t_.versionNotWhole);
        }
        if (version->kind == Node::Kind::Whole && version->whole > static_cast<std::uint64_t>(kVersion))
            fail(catalogue::formatted(t_.newerVersion, {version->shown(), std::to_string(kVersion)}));
        if (version->kind != Node::Kind::Whole || version->whole != static_cast<std::uint64_t>(kVersion))
            fail(catalogue::formatted(t_.unknownVersion, {version->shown()}));
        const Node* list = file.find("apps");
        if (!list || list->kind != Node::Kind::List || list->children.empty()) fail(t_.noApps);
        if (appCount > kMaxApps)
            fail(catalogue::formatted(t_.tooManyApps, {std::to_string(appCount), std::to_string(kMaxApps)}));

        std::vector<App> apps;
        apps.reserve(list->children.size());
        for (const json::Member& entry : list->children) apps.push_back(app(entry.value, apps.size() + 1));
        return apps;
    }

    // One app object, its value too where it gives one.
    App one(const Node& entry) {
        App read = app(entry, 1);
        // Its problems are told nowhere: a sound object or none.
        if (entry.find("value")) read.value = number(entry, "value", "value", 0, kMaxPercent);
        return read;
    }

private:
    // Where a problem lies; made a text only when there is one.
    struct Where {
        std::size_t app = 0;
        std::size_t entry = 0;  // of the criteria list; 0 outside it
        int category = 0;       // once known, with the slot
        int slot = 0;
    };

    std::string whereText() const {
        if (where_.category != 0)
            return catalogue::formatted(t_.inCriterion, {std::to_string(where_.app), std::to_string(where_.category),
                                                         std::to_string(where_.slot)});
        if (where_.entry != 0)
            return catalogue::formatted(t_.inCriteriaEntry, {std::to_string(where_.app), std::to_string(where_.entry)});
        return catalogue::formatted(t_.inApp, {std::to_string(where_.app)});
    }

    [[noreturn]] void fail(std::string_view text) { throw Problem{std::string(text)}; }
    [[noreturn]] void failHere(std::string_view text) { throw Problem{whereText() + ": " + std::string(text)}; }

    App app(const Node& entry, std::size_t position) {
        where_ = {position, 0, 0, 0};
        if (entry.kind != Node::Kind::Object) failHere(catalogue::formatted(t_.notObject, {t_.app}));
        App app;
        app.name = text(entry, "name", t_.name, kTextLimit);
        app.content = text(entry, "content", t_.content, kTextLimit);
        app.goals = text(entry, "goals", t_.goals, kTextLimit);
        // "value" is the writer's: the importing program computes its own.
        if (const Node* platforms = entry.find("platforms")) {
            if (platforms->kind != Node::Kind::Object) failHere(catalogue::formatted(t_.notObject, {t_.platforms}));
            for (int p = 0; p < ui::kPlatformCount; ++p) {
                const Node* platform = platforms->find(kPlatforms[p].key);
                if (!platform) continue;
                if (platform->kind != Node::Kind::Object)
                    failHere(catalogue::formatted(t_.notObject, {kPlatforms[p].shown}));
                app.platforms[p].runs = flag(*platform, "runs", catalogue::formatted(t_.runs, {kPlatforms[p].shown}));
                app.platforms[p].link =
                    text(*platform, "link", catalogue::formatted(t_.link, {kPlatforms[p].shown}), kLinkLimit);
            }
        }
        app.university = flag(entry, "university", t_.university);
        app.kindergarten = flag(entry, "kindergarten", t_.kindergarten);
        app.school = flag(entry, "school", t_.school);
        app.classFrom = number(entry, "classFrom", t_.classFrom, 1, kClassCount, 1) - 1;
        app.classTo = number(entry, "classTo", t_.classTo, 1, kClassCount, 1) - 1;
        criteria(entry, app);
        return app;
    }

    void criteria(const Node& entry, App& app) {
        const Node* list = entry.find("criteria");
        if (!list) return;
        if (list->kind != Node::Kind::List) failHere(catalogue::formatted(t_.notList, {t_.criteria}));
        std::array<bool, ui::kKeyCount> seen{};
        for (const json::Member& member : list->children) {
            const Node& c = member.value;
            ++where_.entry;
            where_.category = 0;
            if (c.kind != Node::Kind::Object) failHere(catalogue::formatted(t_.notObject, {t_.criteria}));
            const int category = number(c, "category", t_.category, ui::kFirstCategory, ui::kLastCategory);
            const int slot = number(c, "slot", t_.slot, 1, ui::kSlotCount);
            const ui::Key key{category, slot};
            where_.category = category;
            where_.slot = slot;
            if (seen[ui::indexOf(key)]) failHere(t_.twice);
            seen[ui::indexOf(key)] = true;
            Criterion& criterion = app.criteria[ui::indexOf(key)];
            criterion.weight = number(c, "weight", t_.weight, 0, kMaxPercent, 0);
            criterion.rating = number(c, "rating", t_.rating, 0, kMaxPercent, 0);
            // Only a free criterion's question is the app's own.
            if (ui::roleOf(key) == ui::SlotRole::Free) criterion.question = text(c, "question", t_.question, 0);
        }
    }

    // A text field; absent means empty. limit 0: no limit.
    std::string text(const Node& object, std::string_view field, std::string_view label, std::size_t limit) {
        const Node* value = object.find(field);
        if (!value) return {};
        if (value->kind != Node::Kind::Text) failHere(catalogue::formatted(t_.notText, {label}));
        std::string taken = texts_ == Texts::AsStored ? std::string(value->text) : withoutDropped(value->text);
        if (limit != 0 && ui::utf16Length(taken) > limit)
            failHere(catalogue::formatted(t_.tooLong, {label, std::to_string(limit)}));
        return taken;
    }

    bool flag(const Node& object, std::string_view field, std::string_view label) {
        const Node* value = object.find(field);
        if (!value) return false;
        if (value->kind != Node::Kind::Flag) failHere(catalogue::formatted(t_.notFlag, {label}));
        return value->flag;
    }

    // A whole number from low to high; absent gives fallback, or is a
    // problem when there is none.
    int number(const Node& object, std::string_view field, std::string_view label, int low, int high,
               std::optional<int> fallback = std::nullopt) {
        const Node* value = object.find(field);
        const auto notWhole = [&] {
            failHere(catalogue::formatted(t_.notWhole, {label, std::to_string(low), std::to_string(high)}));
        };
        if (!value) {
            if (fallback) return *fallback;
            notWhole();
        }
        if (!value->isWholeNumber()) notWhole();
        const bool inRange = value->kind == Node::Kind::Whole
                                 ? value->whole >= static_cast<std::uint64_t>(low) &&
                                       value->whole <= static_cast<std::uint64_t>(high)
                                 : value->negative >= low && value->negative <= high;
        if (!inRange)
            failHere(catalogue::formatted(t_.outOfRange,
                                          {label, value->shown(), std::to_string(low), std::to_string(high)}));
        return static_cast<int>(value->kind == Node::Kind::Whole ? static_cast<std::int64_t>(value->whole)
                                                                 : value->negative);
    }

    const catalogue::ExchangeTexts& t_;
    Texts texts_;
    Where where_;
};

}  // namespace

std::string write(const std::vector<App>& apps) {
    std::string out;
    out.reserve(apps.size() * 20000 + 64);
    Writer w(out);
    w.open("", '{');
    w.member("format", quoted(std::string(kFormat)));
    w.member("version", number(kVersion));
    w.open("apps", '[');
    for (const App& app : apps) writeApp(w, app);
    w.close(']');
    w.close('}');
    return out + "\n";
}

Read read(std::string_view content, catalogue::Language language) {
    const catalogue::ExchangeTexts& t = catalogue::exchangeTextsOf(language);
    // One more criterion than there are keys is enough to find a problem in
    // a longer list: one of them is given twice, if none is wrong.
    const json::Parsed parsed = json::parse(content, kMaxApps, ui::kKeyCount + 1);
    switch (parsed.outcome) {
        case json::Parsed::Outcome::NotJson:
            return {{}, catalogue::formatted(t.notJson, {std::to_string(parsed.errorByte)})};
        case json::Parsed::Outcome::TooDeep: return {{}, std::string(t.notFormat)};
        case json::Parsed::Outcome::Read: break;
    }
    try {
        return {Reader(language).apps(parsed.file, parsed.appCount), {}};
    } catch (const Problem& problem) {
        return {{}, problem.text};
    }
}

std::string appObject(const App& app) {
    std::string out;
    out.reserve(16000);
    Writer w(out, true);
    writeApp(w, app);
    return out;
}

std::optional<App> readAppObject(std::string_view json) {
    const json::Parsed parsed = json::parseApp(json, ui::kKeyCount + 1);
    if (parsed.outcome != json::Parsed::Outcome::Read) return std::nullopt;
    try {
        return Reader(catalogue::Language::German, Reader::Texts::AsStored).one(parsed.file);
    } catch (const Problem&) {
        return std::nullopt;
    }
}

Read readFile(const std::string& path, catalogue::Language language) {
    const catalogue::ExchangeTexts& t = catalogue::exchangeTextsOf(language);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {{}, std::string(t.unreadable)};
    if (size > kMaxFileBytes) return {{}, catalogue::formatted(t.tooLarge, {std::to_string(kMaxFileBytes >> 20)})};
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return {{}, std::string(t.unreadable)};
    std::string content(static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size) return {{}, std::string(t.unreadable)};
    return read(content, language);
}

}  // namespace exchange
