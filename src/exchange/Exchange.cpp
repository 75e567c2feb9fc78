#include "exchange/Exchange.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "catalogue/Catalogue.h"
#include "catalogue/ExchangeTexts.h"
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

// Deeper nesting than any exchange file has is refused while parsing, so
// that a file of brackets cannot take the memory.
constexpr int kMaxDepth = 16;
struct TooDeep {};

class Reader {
public:
    explicit Reader(catalogue::Language language) : t_(catalogue::exchangeTextsOf(language)) {}

    std::vector<App> apps(const Json& file) {
        if (!file.is_object()) fail(t_.notFormat);
        const auto format = file.find("format");
        if (format == file.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat)
            fail(t_.notFormat);
        const auto version = file.find("version");
        if (version == file.end()) fail(t_.notFormat);
        if (!version->is_number_integer()) fail(catalogue::formatted(t_.unknownVersion, {version->dump()}));
        if (version->is_number_unsigned() ? version->get<std::uint64_t>() > static_cast<std::uint64_t>(kVersion)
                                          : version->get<std::int64_t>() > kVersion)
            fail(catalogue::formatted(t_.newerVersion, {version->dump(), std::to_string(kVersion)}));
        if (version->get<std::int64_t>() != kVersion) fail(catalogue::formatted(t_.unknownVersion, {version->dump()}));
        const auto list = file.find("apps");
        if (list == file.end() || !list->is_array() || list->empty()) fail(t_.noApps);

        std::vector<App> apps;
        apps.reserve(list->size());
        for (const Json& entry : *list) apps.push_back(app(entry, apps.size() + 1));
        return apps;
    }

    // One app object, its value too where it gives one.
    App one(const Json& entry) {
        App read = app(entry, 1);
        // Its problems are told nowhere: a sound object or none.
        if (entry.contains("value")) read.value = number(entry, "value", "value", 0, kMaxPercent);
        return read;
    }

private:
    [[noreturn]] void fail(std::string_view text) { throw Problem{std::string(text)}; }
    [[noreturn]] void fail(const std::string& where, std::string_view text) {
        throw Problem{where + ": " + std::string(text)};
    }

    App app(const Json& entry, std::size_t position) {
        where_ = catalogue::formatted(t_.inApp, {std::to_string(position)});
        if (!entry.is_object()) fail(where_, catalogue::formatted(t_.notObject, {t_.app}));
        App app;
        app.name = text(entry, "name", t_.name, kTextLimit);
        app.content = text(entry, "content", t_.content, kTextLimit);
        app.goals = text(entry, "goals", t_.goals, kTextLimit);
        // "value" is the writer's: the importing program computes its own.
        if (const auto platforms = entry.find("platforms"); platforms != entry.end()) {
            if (!platforms->is_object()) fail(where_, catalogue::formatted(t_.notObject, {t_.platforms}));
            for (int p = 0; p < ui::kPlatformCount; ++p) {
                const auto platform = platforms->find(kPlatforms[p].key);
                if (platform == platforms->end()) continue;
                if (!platform->is_object()) fail(where_, catalogue::formatted(t_.notObject, {kPlatforms[p].shown}));
                const std::string runs = catalogue::formatted(t_.runs, {kPlatforms[p].shown});
                const std::string link = catalogue::formatted(t_.link, {kPlatforms[p].shown});
                app.platforms[p].runs = flag(*platform, "runs", runs);
                app.platforms[p].link = text(*platform, "link", link, kLinkLimit);
            }
        }
        app.university = flag(entry, "university", t_.university);
        app.kindergarten = flag(entry, "kindergarten", t_.kindergarten);
        app.school = flag(entry, "school", t_.school);
        app.classFrom = number(entry, "classFrom", t_.classFrom, 1, kClassCount, 1) - 1;
        app.classTo = number(entry, "classTo", t_.classTo, 1, kClassCount, 1) - 1;
        criteria(entry, app, position);
        return app;
    }

    void criteria(const Json& entry, App& app, std::size_t appNumber) {
        const auto list = entry.find("criteria");
        if (list == entry.end()) return;
        if (!list->is_array()) fail(where_, catalogue::formatted(t_.notList, {t_.criteria}));
        std::set<int> seen;
        std::size_t n = 0;
        for (const Json& c : *list) {
            ++n;
            where_ = catalogue::formatted(t_.inCriteriaEntry, {std::to_string(appNumber), std::to_string(n)});
            if (!c.is_object()) fail(where_, catalogue::formatted(t_.notObject, {t_.criteria}));
            const int category = number(c, "category", t_.category, ui::kFirstCategory, ui::kLastCategory);
            const int slot = number(c, "slot", t_.slot, 1, ui::kSlotCount);
            const ui::Key key{category, slot};
            where_ = catalogue::formatted(t_.inCriterion,
                                          {std::to_string(appNumber), std::to_string(category), std::to_string(slot)});
            if (!seen.insert(ui::indexOf(key)).second) fail(where_, t_.twice);
            Criterion& criterion = app.criteria[ui::indexOf(key)];
            criterion.weight = number(c, "weight", t_.weight, 0, kMaxPercent, 0);
            criterion.rating = number(c, "rating", t_.rating, 0, kMaxPercent, 0);
            // Only a free criterion's question is the app's own.
            if (ui::roleOf(key) == ui::SlotRole::Free) criterion.question = text(c, "question", t_.question, 0);
        }
    }

    // A text field; absent means empty. limit 0: no limit.
    std::string text(const Json& object, const char* field, std::string_view label, std::size_t limit) {
        const auto it = object.find(field);
        if (it == object.end()) return {};
        if (!it->is_string()) fail(where_, catalogue::formatted(t_.notText, {label}));
        const std::string& value = it->get_ref<const std::string&>();
        if (limit != 0 && ui::utf16Length(value) > limit)
            fail(where_, catalogue::formatted(t_.tooLong, {label, std::to_string(limit)}));
        return value;
    }

    bool flag(const Json& object, const char* field, std::string_view label) {
        const auto it = object.find(field);
        if (it == object.end()) return false;
        if (!it->is_boolean()) fail(where_, catalogue::formatted(t_.notFlag, {label}));
        return it->get<bool>();
    }

    // A whole number from low to high; absent gives fallback, or is a
    // problem when there is none.
    int number(const Json& object, const char* field, std::string_view label, int low, int high,
               std::optional<int> fallback = std::nullopt) {
        const auto it = object.find(field);
        if (it == object.end()) {
            if (fallback) return *fallback;
            fail(where_, catalogue::formatted(t_.notWhole, {label}));
        }
        if (!it->is_number_integer()) fail(where_, catalogue::formatted(t_.notWhole, {label}));
        const bool inRange = it->is_number_unsigned()
                                 ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(high) &&
                                       it->get<std::uint64_t>() >= static_cast<std::uint64_t>(low)
                                 : it->get<std::int64_t>() >= low && it->get<std::int64_t>() <= high;
        if (!inRange)
            fail(where_, catalogue::formatted(t_.outOfRange,
                                              {label, it->dump(), std::to_string(low), std::to_string(high)}));
        return static_cast<int>(it->get<std::int64_t>());
    }

    const catalogue::ExchangeTexts& t_;
    std::string where_;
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
    Json file;
    try {
        const Json::parser_callback_t depthLimit = [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw TooDeep{};
            return true;
        };
        file = Json::parse(content.begin(), content.end(), depthLimit);
    } catch (const Json::parse_error& error) {
        return {{}, catalogue::formatted(t.notJson, {std::to_string(error.byte)})};
    } catch (const Json::exception&) {
        // A number beyond what JSON numbers hold, for one.
        return {{}, catalogue::formatted(t.notJson, {"?"})};
    } catch (const TooDeep&) {
        return {{}, std::string(t.notFormat)};
    }
    try {
        return {Reader(language).apps(file), {}};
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
    try {
        const Json entry = Json::parse(json.begin(), json.end());
        return Reader(catalogue::Language::German).one(entry);
    } catch (const Json::exception&) {
        return std::nullopt;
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
