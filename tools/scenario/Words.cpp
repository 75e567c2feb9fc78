/*
 * Splits scenario lines into words and turns words into values and back: numbers, booleans,
 * 0xAARRGGBB colours, dialog button names and lists, and indexed property names. Every parser that
 * meets a word it cannot take calls fail, which throws a StepFailure with the offending word
 * quoted by shown, so the runner can report it with its line number. splitWords alone throws
 * std::runtime_error instead, for an unclosed quote. The text functions write values in the same
 * forms the parsers read.
 */
#include "Words.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

namespace scenario {

void fail(const std::string& message) { throw StepFailure{message}; }

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char ch = line[i++];
                if (ch == '"') {
                    closed = true;
                    break;
                }
                // A backslash at the very end of the line is kept as a plain character, and the
                // word then fails as unclosed.
                if (ch == '\\' && i < line.size()) {
                    const char e = line[i++];
                    switch (e) {
                        case 'n': word += '\n'; break;
                        case 'r': word += '\r'; break;
                        case 't': word += '\t'; break;
                        case '"': word += '"'; break;
                        case '\\': word += '\\'; break;
                        // An unknown escape stays as written, so \x gives the two characters
                        // backslash and x.
                        default:
                            word += '\\';
                            word += e;
                    }
                } else {
                    word += ch;
                }
            }
            if (!closed) throw std::runtime_error("a quoted word is not closed");
        } else {
            while (i < line.size() && !isBlank(line[i])) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Writes the same five escapes splitWords reads, so splitWords(shown(t)) gives t back as one word.
std::string shown(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += ch;
        }
    }
    return out + "\"";
}

double parseNumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The empty check is needed because strtod leaves end at the start, which is already the
    // terminator for an empty word.
    if (word.empty() || *end != '\0') fail("a number was expected, found " + shown(word));
    return value;
}

int parseInt(const std::string& word) {
    char* end = nullptr;
    // Base 10, so "010" is ten and "0x10" fails.
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') fail("a whole number was expected, found " + shown(word));
    return static_cast<int>(value);
}

bool parseBool(const std::string& word) {
    if (word == "true") return true;
    if (word == "false") return false;
    fail("true or false was expected, found " + shown(word));
}

ui::Color parseColor(const std::string& word) {
    // Ten characters are the 0x prefix and eight hexadecimal digits.
    if (word.size() != 10 || (word.rfind("0x", 0) != 0 && word.rfind("0X", 0) != 0))
        fail("a colour 0xAARRGGBB was expected, found " + shown(word));
    char* end = nullptr;
    const unsigned long value = std::strtoul(word.c_str() + 2, &end, 16);
    if (*end != '\0') fail("a colour 0xAARRGGBB was expected, found " + shown(word));
    return static_cast<ui::Color>(value);
}

std::string numberText(double value) {
    std::ostringstream out;
    // Ten significant digits hide rounding noise: 0.1 + 0.2 is written 0.3.
    out.precision(10);
    out << value;
    return out.str();
}

std::string colorText(ui::Color color) {
    char buffer[16];
    // Always eight upper-case digits after the prefix, so parseColor("0xff00ff00") comes back as
    // "0xFF00FF00".
    std::snprintf(buffer, sizeof buffer, "0x%08X", color);
    return buffer;
}

std::string boolText(bool value) { return value ? "true" : "false"; }

namespace {

const std::map<std::string, ui::DialogButton>& buttonNames() {
    static const std::map<std::string, ui::DialogButton> names = {
        {"Yes", ui::DialogButton::Yes},         {"No", ui::DialogButton::No},
        {"OK", ui::DialogButton::OK},           {"Cancel", ui::DialogButton::Cancel},
        {"Abort", ui::DialogButton::Abort},     {"Retry", ui::DialogButton::Retry},
        {"Ignore", ui::DialogButton::Ignore},   {"All", ui::DialogButton::All},
        {"NoToAll", ui::DialogButton::NoToAll}, {"YesToAll", ui::DialogButton::YesToAll},
        {"Help", ui::DialogButton::Help},       {"Close", ui::DialogButton::Close},
    };
    return names;
}

}  // namespace

bool isButtonName(const std::string& name) { return buttonNames().count(name) != 0; }

ui::DialogButton parseButton(const std::string& name) {
    const auto it = buttonNames().find(name);
    if (it == buttonNames().end()) fail("unknown dialog button " + shown(name));
    return it->second;
}

std::string buttonName(ui::DialogButton button) {
    // Each button has one name in the map, so the first match is the only one.
    for (const auto& [name, b] : buttonNames())
        if (b == button) return name;
    return "?";
}

std::vector<ui::DialogButton> parseButtons(const std::string& word) {
    std::vector<ui::DialogButton> buttons;
    std::stringstream in(word);
    // Empty items fail as an unknown button "", so "Yes,,No" fails; an empty word gives an empty
    // list.
    for (std::string name; std::getline(in, name, ',');) buttons.push_back(parseButton(name));
    return buttons;
}

std::string buttonsText(const std::vector<ui::DialogButton>& buttons) {
    std::string out;
    for (auto b : buttons) out += (out.empty() ? "" : ",") + buttonName(b);
    return out;
}

std::string typeName(ui::DialogType type) {
    switch (type) {
        case ui::DialogType::Warning: return "warning";
        case ui::DialogType::Error: return "error";
        case ui::DialogType::Information: return "information";
        case ui::DialogType::Confirmation: return "confirmation";
        case ui::DialogType::Custom: return "custom";
    }
    // "?" is for a value outside the cases listed above.
    return "?";
}

PropertyName parseProperty(const std::string& text) {
    PropertyName p;
    // "Cell[3,1]" gives base "Cell" and args {3, 1}; a name without '[' is all base with no args.
    const auto open = text.find('[');
    if (open == std::string::npos) {
        p.base = text;
        return p;
    }
    // Only the last character is checked, so "Cell[]" gives no args, while "Cell[1]x" fails here
    // and "Cell[1]]" fails in parseInt.
    if (text.back() != ']') fail("malformed property " + shown(text));
    p.base = text.substr(0, open);
    std::stringstream in(text.substr(open + 1, text.size() - open - 2));
    for (std::string part; std::getline(in, part, ',');) p.args.push_back(parseInt(part));
    return p;
}

}  // namespace scenario
