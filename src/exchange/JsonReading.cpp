#include "exchange/JsonReading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace exchange::json {
namespace {

// What a value of the file is to the reader, by where it stands.
enum class Shape {
    File,          // the whole file: an object
    AppList,       // "apps": a list of App
    App,           // an object
    Platforms,     // "platforms": an object of Platform
    Platform,      // an object
    CriteriaList,  // "criteria": a list of Criterion
    Criterion,     // an object
    Value,         // a text, flag or number
    Ignored,       // under a key the reader does not read
};

// A key the reader reads: what stands under it, and its number among the
// keys of its object (for telling a key given twice without comparing texts).
struct Known {
    Shape shape;
    int number;
    std::string_view key;  // lasting: one of the texts below
};

// Equal texts, the cheap differences looked at first: keys are short.
bool same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}

Known known(std::string_view key, Shape shape, std::initializer_list<std::string_view> keys, int offset = 0) {
    int n = offset;
    for (const std::string_view k : keys) {
        if (same(k, key)) return {shape, n, k};
        ++n;
    }
    return {Shape::Ignored, -1, {}};
}

// The keys the reader reads, and what stands under them.
Known underKey(Shape object, std::string_view key) {
    switch (object) {
        case Shape::File:
            if (key == "apps") return {Shape::AppList, 0, "apps"};
            return known(key, Shape::Value, {"format", "version"}, 1);
        case Shape::App:
            if (key == "platforms") return {Shape::Platforms, 0, "platforms"};
            if (key == "criteria") return {Shape::CriteriaList, 1, "criteria"};
            return known(key, Shape::Value,
                         {"name", "content", "goals", "university", "kindergarten", "school", "classFrom", "classTo",
                          "value"},
                         2);
        case Shape::Platforms: return known(key, Shape::Platform, {"android", "ios", "online", "windows", "linux"});
        case Shape::Platform: return known(key, Shape::Value, {"runs", "link"});
        case Shape::Criterion: return known(key, Shape::Value, {"category", "slot", "weight", "rating", "question"});
        default: return {Shape::Ignored, -1, {}};
    }
}

bool isObjectShape(Shape shape) {
    return shape == Shape::File || shape == Shape::App || shape == Shape::Platforms || shape == Shape::Platform ||
           shape == Shape::Criterion;
}

bool isListShape(Shape shape) { return shape == Shape::AppList || shape == Shape::CriteriaList; }

// Room for what the reader looks at, made at once.
std::size_t roomFor(Shape shape) {
    switch (shape) {
        case Shape::File: return 3;
        case Shape::App: return 11;
        case Shape::Platforms: return 5;
        case Shape::Platform: return 2;
        case Shape::Criterion: return 5;
        case Shape::CriteriaList: return 90;
        default: return 0;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The characters that stand for themselves in a text: ASCII from the blank
// on, except the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reading stops: the file is no JSON, or nested too deep.
struct Stop {
    Parsed::Outcome outcome;
    std::size_t byte;
};

// A recursive descent over the file's tokens, as RFC 8259 has them, building
// the nodes the reader looks at. Where reading stops is told as nlohmann's
// parser tells it: at the character that cannot be, or at the last
// character of a whole token that cannot stand there.
class Reader {
public:
    Reader(std::string_view content, Shape top, std::size_t keptApps, std::size_t criteriaKept)
        : begin_(content.data()), p_(content.data()), end_(content.data() + content.size()),
          top_(top), keptApps_(keptApps), criteriaKept_(criteriaKept) {}

    Parsed read() {
        Parsed parsed;
        // Decoding never makes a text longer than it stands in the file.
        parsed.texts = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(end_ - begin_));
        texts_ = parsed.texts.get();
        try {
            skipByteOrderMark();
            value(scan(), &parsed.file, top_, 0);
            const Token last = scan();
            if (last.kind != Tok::End) stopAt(last.last);
            parsed.appCount = appCount_;
        } catch (const Stop& stop) {
            parsed.file = Node();
            parsed.outcome = stop.outcome;
            parsed.errorByte = stop.byte;
        }
        return parsed;
    }

private:
    enum class Tok { BeginObject, EndObject, BeginList, EndList, Colon, Comma, Text, Number, True, False, Null, End };
    struct Token {
        Tok kind;
        std::size_t last;  // the byte of its last character, counted from 1
    };

    // The byte at q, counted from 1.
    std::size_t byteAt(const char* q) const { return static_cast<std::size_t>(q - begin_) + 1; }
    std::size_t pastTheEnd() const { return byteAt(end_); }
    [[noreturn]] void stopAt(std::size_t byte) const { throw Stop{Parsed::Outcome::NotJson, byte}; }
    // The character at p_ cannot be (or the file ends there).
    [[noreturn]] void stopHere() const { stopAt(p_ == end_ ? pastTheEnd() : byteAt(p_)); }

    unsigned char next() const { return static_cast<unsigned char>(*p_); }

    void skipByteOrderMark() {
        if (p_ == end_ || next() != 0xEF) return;
        ++p_;
        for (const unsigned char expected : {0xBB, 0xBF}) {
            if (p_ == end_ || next() != expected) stopHere();
            ++p_;
        }
    }

    // --- tokens -----------------------------------------------------------------

    Token scan() {
        // Blanks come in runs where a file is indented: eight at a time.
        constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;
        const char* q = p_;
        for (;;) {
            std::uint64_t eight = 0;
            while (end_ - q >= 8 && (std::memcpy(&eight, q, 8), eight == kEightBlanks)) q += 8;
            if (q == end_ || (*q != ' ' && *q != '\n' && *q != '\r' && *q != '\t')) break;
            ++q;
        }
        p_ = q;
        if (p_ == end_) return {Tok::End, pastTheEnd()};
        const char* at = p_;
        switch (*p_) {
            // nlohmann's parser ends the input at a zero byte outside a text.
            case '\0': return {Tok::End, byteAt(at)};
            case '{': ++p_; return {Tok::BeginObject, byteAt(at)};
            case '}': ++p_; return {Tok::EndObject, byteAt(at)};
            case '[': ++p_; return {Tok::BeginList, byteAt(at)};
            case ']': ++p_; return {Tok::EndList, byteAt(at)};
            case ':': ++p_; return {Tok::Colon, byteAt(at)};
            case ',': ++p_; return {Tok::Comma, byteAt(at)};
            case '"': return scanText();
            case 't': return literal("true", Tok::True);
            case 'f': return literal("false", Tok::False);
            case 'n': return literal("null", Tok::Null);
            default:
                if (*p_ == '-' || isDigit(*p_)) return scanNumber();
                stopHere();
        }
    }

    Token literal(std::string_view word, Tok kind) {
        for (const char c : word) {
            if (p_ == end_ || *p_ != c) stopHere();
            ++p_;
        }
        return {kind, byteAt(p_ - 1)};
    }

    void needDigit() const {
        if (p_ == end_ || !isDigit(*p_)) stopHere();
    }

    Token scanNumber() {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        needDigit();
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && isDigit(*p_)) ++p_;
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            needDigit();
            while (p_ != end_ && isDigit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            needDigit();
            while (p_ != end_ && isDigit(*p_)) ++p_;
        }
        number_ = Node::Kind::Fraction;
        // A whole number beyond 64 bits counts as a fraction, as nlohmann
        // reads it as a floating-point number.
        if (whole && negative && std::from_chars(start, p_, negative_).ec == std::errc())
            number_ = Node::Kind::Negative;
        if (whole && !negative && std::from_chars(start, p_, whole_).ec == std::errc()) number_ = Node::Kind::Whole;
        return {Tok::Number, byteAt(p_ - 1)};
    }

    // Four hex digits of a \u escape.
    std::uint32_t codeUnit() {
        std::uint32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = p_ == end_ ? -1 : hexValue(*p_);
            if (digit < 0) stopHere();
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
            ++p_;
        }
        return unit;
    }

    void escape() {
        ++p_;  // the backslash
        if (p_ == end_) stopHere();
        const char c = *p_;
        const char* simple = "\"\\/bfnrt";
        const char* meaning = "\"\\/\b\f\n\r\t";
        if (const char* found = c != '\0' ? std::strchr(simple, c) : nullptr) {
            text_ += meaning[found - simple];
            ++p_;
            return;
        }
        if (c != 'u') stopHere();
        ++p_;
        std::uint32_t code = codeUnit();
        if (code >= 0xD800 && code <= 0xDBFF) {
            for (const char expected : {'\\', 'u'}) {
                if (p_ == end_ || *p_ != expected) stopHere();
                ++p_;
            }
            const std::uint32_t low = codeUnit();
            if (low < 0xDC00 || low > 0xDFFF) stopAt(byteAt(p_ - 1));
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            stopAt(byteAt(p_ - 1));
        }
        appendUtf8(text_, code);
    }

    // One character of UTF-8 beyond ASCII, as RFC 3629 allows it.
    void multiByte() {
        const char* start = p_;
        const unsigned char lead = next();
        int following = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the first following byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            stopHere();
        }
        ++p_;
        for (int i = 0; i < following; ++i) {
            if (p_ == end_ || next() < low || next() > high) stopHere();
            low = 0x80;
            high = 0xBF;
            ++p_;
        }
        if (escaped_) text_.append(start, p_);
    }

    // A text token. Its text is text() until the next one: the file's own
    // bytes while it holds no escape, else decoded into text_.
    Token scanText() {
        ++p_;  // the opening quote
        const char* start = p_;
        escaped_ = false;
        for (;;) {
            const char* run = p_;
            const char* q = p_;
            while (q != end_ && kPlain[static_cast<unsigned char>(*q)]) ++q;
            p_ = q;
            if (escaped_) text_.append(run, p_);
            if (p_ == end_) stopHere();
            if (*p_ == '"') {
                textView_ = escaped_ ? std::string_view(text_) : std::string_view(start, static_cast<std::size_t>(p_ - start));
                ++p_;
                return {Tok::Text, byteAt(p_ - 1)};
            }
            if (*p_ == '\\') {
                if (!escaped_) text_.assign(start, p_);
                escaped_ = true;
                escape();
            } else if (next() < 0x20) {
                stopHere();
            } else {
                multiByte();
            }
        }
    }

    // --- values -----------------------------------------------------------------

    // The last text, kept: the file's own bytes where they are the text.
    std::string_view keepText() {
        if (!escaped_) return textView_;
        char* kept = texts_ + textsUsed_;
        std::copy(text_.begin(), text_.end(), kept);
        textsUsed_ += text_.size();
        return {kept, text_.size()};
    }

    // The value that begins with the token, put into slot (nothing kept when
    // slot is nullptr), where the reader expects the shape.
    void value(Token token, Node* slot, Shape shape, std::size_t depth) {
        switch (token.kind) {
            case Tok::BeginObject: return object(slot, shape, depth + 1);
            case Tok::BeginList: return list(slot, shape, depth + 1);
            case Tok::Text:
                if (slot) {
                    slot->kind = Node::Kind::Text;
                    slot->text = keepText();
                }
                return;
            case Tok::Number:
                if (slot) {
                    slot->kind = number_;
                    slot->negative = negative_;
                    slot->whole = whole_;
                }
                return;
            case Tok::True:
            case Tok::False:
                if (slot) {
                    slot->kind = Node::Kind::Flag;
                    slot->flag = token.kind == Tok::True;
                }
                return;
            case Tok::Null:
                if (slot) slot->kind = Node::Kind::Null;
                return;
            default: stopAt(token.last);
        }
    }

    void enter(std::size_t depth) const {
        if (depth > kMaxDepth) throw Stop{Parsed::Outcome::TooDeep, byteAt(p_ - 1)};
    }

    void object(Node* slot, Shape shape, std::size_t depth) {
        enter(depth);
        Node* node = nullptr;
        if (slot) {
            *slot = Node();
            slot->kind = Node::Kind::Object;
            if (isObjectShape(shape)) {
                node = slot;
                node->children.reserve(roomFor(shape));
            }
        }
        // The keys given so far, by their numbers.
        std::uint32_t given = 0;
        Token token = scan();
        if (token.kind == Tok::EndObject) return;
        for (;;) {
            if (token.kind != Tok::Text) stopAt(token.last);
            const Known key = node ? underKey(shape, textView_) : Known{Shape::Ignored, -1, {}};
            const Shape inner = key.shape;
            Node* target = nullptr;
            if (inner != Shape::Ignored) {
                const std::uint32_t bit = 1u << key.number;
                target = given & bit ? &member(*node, key.key) : &node->children.emplace_back(Member{key.key, Node()}).value;
                given |= bit;
            }
            token = scan();
            if (token.kind != Tok::Colon) stopAt(token.last);
            value(scan(), target, inner, depth);
            token = scan();
            if (token.kind == Tok::EndObject) return;
            if (token.kind != Tok::Comma) stopAt(token.last);
            token = scan();
        }
    }

    // The member of a key given again, emptied: its value replaces the earlier.
    static Node& member(Node& object, std::string_view key) {
        Member& m = *std::find_if(object.children.begin(), object.children.end(),
                                  [&](const Member& m) { return m.key == key; });
        return m.value = Node();
    }

    void list(Node* slot, Shape shape, std::size_t depth) {
        enter(depth);
        Node* node = nullptr;
        if (slot) {
            *slot = Node();
            slot->kind = Node::Kind::List;
            if (isListShape(shape)) {
                node = slot;
                node->children.reserve(roomFor(shape));
            }
        }
        const Shape inner = shape == Shape::AppList ? Shape::App : Shape::Criterion;
        const std::size_t kept = shape == Shape::AppList ? keptApps_ : criteriaKept_;
        std::size_t entries = 0;
        Token token = scan();
        if (token.kind != Tok::EndList) {
            for (;;) {
                Node* target = node && entries < kept ? &node->children.emplace_back().value : nullptr;
                ++entries;
                value(token, target, target ? inner : Shape::Ignored, depth);
                token = scan();
                if (token.kind == Tok::EndList) break;
                if (token.kind != Tok::Comma) stopAt(token.last);
                token = scan();
            }
        }
        // The last "apps" of the file counts, as its value is the one kept.
        if (node && shape == Shape::AppList) appCount_ = entries;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    Shape top_;
    std::size_t keptApps_;
    std::size_t criteriaKept_;
    std::size_t appCount_ = 0;
    char* texts_ = nullptr;
    std::size_t textsUsed_ = 0;
    // The last text and number scanned.
    std::string text_;
    std::string_view textView_;
    bool escaped_ = false;
    Node::Kind number_ = Node::Kind::Fraction;
    std::int64_t negative_ = 0;
    std::uint64_t whole_ = 0;
};

}  // namespace

const Node* Node::find(std::string_view key) const {
    for (const Member& m : children)
        if (same(m.key, key)) return &m.value;
    return nullptr;
}

std::string Node::shown() const {
    switch (kind) {
        case Kind::Negative: return std::to_string(negative);
        case Kind::Whole: return std::to_string(whole);
        case Kind::Text: {
            std::string out = "\"";
            for (const char c : text) {
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                    continue;
                }
                if (c == '"' || c == '\\') out += '\\';
                out += c;
            }
            return out + "\"";
        }
        default: return {};
    }
}

Parsed parse(std::string_view content, std::size_t keptApps, std::size_t criteriaKept) {
    return Reader(content, Shape::File, keptApps, criteriaKept).read();
}

Parsed parseApp(std::string_view content, std::size_t criteriaKept) {
    return Reader(content, Shape::App, 0, criteriaKept).read();
}

}  // namespace exchange::json
