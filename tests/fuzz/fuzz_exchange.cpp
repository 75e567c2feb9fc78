// Fuzzes the exchange file's reader and writer. Any input, read as a file,
// either gives apps whose every value the editor can hold, or one problem
// and no app; what was read, written again, reads back the same. Its JSON is
// told apart as nlohmann's parser tells it: refused at the same byte, or
// taken. An input whose first byte is '!' is instead taken apart into texts
// and numbers of an app: written and read back, it is the same app, whatever
// its texts, but for the characters an import drops.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "exchange/Exchange.h"
#include "exchange/JsonReading.h"
#include "ui/Text.h"

namespace {

using catalogue::Language;

[[noreturn]] void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "fuzz_exchange: %s, input of %zu bytes:", what, input.size());
    for (unsigned char ch : input) std::fprintf(stderr, " %02x", ch);
    std::fprintf(stderr, "\n");
    std::abort();
}

bool percent(int value) { return value >= 0 && value <= appdata::kMaxPercent; }

// The characters an import drops: C0 controls but tab, LF and CR, and the
// bidirectional embeddings, overrides and isolates.
bool dropped(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The code points of valid UTF-8.
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

bool holdsDropped(const std::string& text) {
    for (const char32_t c : codePoints(text))
        if (dropped(c)) return true;
    return false;
}

// The text as an import takes it in.
std::string withoutDropped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (!holdsDropped(text.substr(i, n))) out.append(text, i, n);
        i += n;
    }
    return out;
}

void checkHoldable(const appdata::App& app, std::string_view input) {
    if (ui::utf16Length(app.name) > appdata::kTextLimit) fail("a name longer than the field", input);
    if (ui::utf16Length(app.content) > appdata::kTextLimit) fail("a content longer than the field", input);
    if (ui::utf16Length(app.goals) > appdata::kTextLimit) fail("goals longer than the field", input);
    for (const appdata::Platform& platform : app.platforms)
        if (ui::utf16Length(platform.link) > appdata::kLinkLimit) fail("a link longer than the field", input);
    for (const std::optional<int>& index : {app.classFrom, app.classTo})
        if (!index || *index < 0 || *index >= appdata::kClassCount) fail("a class outside 1 to 13", input);
    if (app.value) fail("a value taken from the file", input);
    for (const std::string* text : {&app.name, &app.content, &app.goals})
        if (holdsDropped(*text)) fail("a control or direction character taken in", input);
    for (const appdata::Platform& platform : app.platforms)
        if (holdsDropped(platform.link)) fail("a control or direction character taken in", input);
    for (int i = 0; i < ui::kKeyCount; ++i) {
        const appdata::Criterion& criterion = app.criteria[i];
        if (!percent(criterion.weight) || !percent(criterion.rating)) fail("a weight or rating outside 0 to 100", input);
        if (!criterion.question.empty() && ui::roleOf(ui::keyAt(i)) != ui::SlotRole::Free)
            fail("a question for a criterion that is not free", input);
        if (holdsDropped(criterion.question)) fail("a control or direction character taken in", input);
    }
}

std::size_t depthOf(const nlohmann::json& value) {
    std::size_t deepest = 0;
    if (value.is_structured())
        for (const nlohmann::json& inner : value) deepest = std::max(deepest, depthOf(inner));
    return value.is_structured() ? deepest + 1 : 0;
}

// The reader's JSON against nlohmann's parser, which reads numbers beyond a
// double as a failure and nests without limit.
void checkJson(std::string_view input) {
    using Outcome = exchange::json::Parsed::Outcome;
    const exchange::json::Parsed parsed = exchange::json::parse(input, exchange::kMaxApps, ui::kKeyCount + 1);
    try {
        const nlohmann::json value = nlohmann::json::parse(input.begin(), input.end());
        const bool deep = depthOf(value) > exchange::json::kMaxDepth;
        if (parsed.outcome == Outcome::NotJson) fail("JSON refused that nlohmann's parser takes", input);
        if ((parsed.outcome == Outcome::TooDeep) != deep) fail("nesting told otherwise", input);
    } catch (const nlohmann::json::parse_error& error) {
        if (parsed.outcome == Outcome::Read) fail("JSON taken that nlohmann's parser refuses", input);
        if (parsed.outcome == Outcome::NotJson && parsed.errorByte != error.byte)
            fail("JSON refused at another byte than nlohmann's parser says", input);
    } catch (const nlohmann::json::exception&) {
        // A number beyond a double: this reader takes it as no whole number.
    }
}

void checkFile(std::string_view input) {
    checkJson(input);
    const exchange::Read read = exchange::read(input, Language::German);
    const exchange::Read english = exchange::read(input, Language::English);
    if (read.ok() != english.ok()) fail("the languages disagree on the file", input);
    if (!read.ok()) {
        if (!read.apps.empty()) fail("apps beside a problem", input);
        return;
    }
    if (read.apps.empty()) fail("a file without apps accepted", input);
    if (read.apps != english.apps) fail("the languages read other apps", input);
    for (const appdata::App& app : read.apps) checkHoldable(app, input);
    const exchange::Read again = exchange::read(exchange::write(read.apps), Language::German);
    if (!again.ok()) fail("what was read, written again, is refused", input);
    if (again.apps != read.apps) fail("what was read, written again, reads otherwise", input);
}

// --- round trip of arbitrary texts --------------------------------------------

// The input's bytes one at a time; zero when they run out.
class Bytes {
public:
    explicit Bytes(std::string_view input) : input_(input) {}
    unsigned char next() { return at_ < input_.size() ? static_cast<unsigned char>(input_[at_++]) : 0; }
    // Up to the next 0xFF byte: a text, its bytes as given.
    std::string text() {
        std::string out;
        while (at_ < input_.size() && static_cast<unsigned char>(input_[at_]) != 0xFF) out += input_[at_++];
        if (at_ < input_.size()) ++at_;
        return out;
    }

private:
    std::string_view input_;
    std::size_t at_ = 0;
};

// The valid UTF-8 of a text, stray bytes dropped: what an edit can hold.
std::string validUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        bool ok = n > 0 && i + n <= text.size();
        char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; ok && k < n; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + k]);
            ok = (t & 0xC0) == 0x80;
            cp = (cp << 6) | (t & 0x3F);
        }
        const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : n == 4 ? 0x10000 : 0;
        if (ok && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            out.append(text, i, n);
            i += n;
        } else {
            ++i;
        }
    }
    return out;
}

void checkRoundTrip(std::string_view input) {
    Bytes bytes(input.substr(1));
    std::vector<appdata::App> apps(1 + bytes.next() % 3);
    for (appdata::App& app : apps) {
        const auto field = [&](std::size_t limit) { return ui::utf16Left(validUtf8(bytes.text()), limit); };
        app.name = field(appdata::kTextLimit);
        app.content = field(appdata::kTextLimit);
        app.goals = field(appdata::kTextLimit);
        for (appdata::Platform& platform : app.platforms) {
            platform.runs = bytes.next() % 2 == 1;
            platform.link = field(appdata::kLinkLimit);
        }
        const unsigned char flags = bytes.next();
        app.university = flags & 1;
        app.kindergarten = flags & 2;
        app.school = flags & 4;
        app.classFrom = bytes.next() % appdata::kClassCount;
        app.classTo = bytes.next() % appdata::kClassCount;
        for (int i = 0; i < ui::kKeyCount; ++i) {
            app.criteria[i].weight = bytes.next() % 101;
            app.criteria[i].rating = bytes.next() % 101;
            if (ui::roleOf(ui::keyAt(i)) == ui::SlotRole::Free) app.criteria[i].question = validUtf8(bytes.text());
        }
    }
    const exchange::Read read = exchange::read(exchange::write(apps), Language::German);
    if (!read.ok()) fail("a written file is refused", input);
    for (appdata::App& app : apps) {
        for (std::string* text : {&app.name, &app.content, &app.goals}) *text = withoutDropped(*text);
        for (appdata::Platform& platform : app.platforms) platform.link = withoutDropped(platform.link);
        for (appdata::Criterion& criterion : app.criteria) criterion.question = withoutDropped(criterion.question);
    }
    if (read.apps != apps) fail("a written file reads back other apps", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input.front() == '!')
        checkRoundTrip(input);
    else
        checkFile(input);
    return 0;
}
