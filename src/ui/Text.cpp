#include "ui/Text.h"

#include <algorithm>

namespace ui {
namespace {

// Decodes one character at text[pos], advancing pos. Only well-formed UTF-8
// is decoded (no overlong forms, no surrogates, nothing above U+10FFFF); a
// byte that does not start a well-formed character stands for itself as a
// lone low surrogate U+DC80..U+DCFF, which well-formed text never yields.
// So different byte strings always decode differently.
char32_t decode(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        smallest = 0x10000;
    }
    const auto escaped = [&] {
        ++pos;
        return static_cast<char32_t>(0xDC00 + lead);
    };
    if (extra == 0 || pos + extra >= text.size()) return escaped();
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return escaped();
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return escaped();
    pos += 1 + extra;
    return cp;
}

int unitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

// First UTF-16 code unit of a code point; enough to order two different
// code points, since their earlier units are all equal.
char16_t firstUnit(char32_t cp) {
    if (cp < 0x10000) return static_cast<char16_t>(cp);
    return static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) units += unitsOf(decode(text, pos));
    return units;
}

std::string utf16Left(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const int u = unitsOf(decode(text, next));
        if (units + u > maxUnits) break;
        units += u;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}

int compareUtf16(std::string_view a, std::string_view b) {
    // Equal code points give equal units; only the first differing code
    // point decides, and within the same plane code point order is unit order.
    std::size_t pa = 0;
    std::size_t pb = 0;
    while (pa < a.size() && pb < b.size()) {
        if (a[pa] == b[pb] && static_cast<unsigned char>(a[pa]) < 0x80) {
            ++pa;
            ++pb;
            continue;
        }
        const char32_t ca = decode(a, pa);
        const char32_t cb = decode(b, pb);
        if (ca == cb) continue;
        const char16_t ua = firstUnit(ca);
        const char16_t ub = firstUnit(cb);
        if (ua != ub) return ua < ub ? -1 : 1;
        return ca < cb ? -1 : 1;  // same first unit: the second decides
    }
    if (pa < a.size()) return 1;
    if (pb < b.size()) return -1;
    return 0;
}

bool tryStrToInt(std::string_view text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 2147483648LL) return false;
    }
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > 2147483647LL) return false;
    value = static_cast<std::int32_t>(result);
    return true;
}

std::int32_t strToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!tryStrToInt(text, value))
        throw ConvertError(std::string(text));
    return value;
}

}  // namespace ui
