// Fuzzes the text rules: reading lang.txt, the one text-to-integer conversion
// and the UTF-16 helpers. Every result is checked against a reference written
// here from the rules alone, so that a wrong answer aborts like a crash.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/LangFile.h"
#include "ui/Text.h"

namespace {

// Prints the input as hex bytes so it can be read back even when it holds line breaks or control
// bytes, then aborts. The fuzzer takes the abort for a crash and keeps the input. Because it
// aborts rather than throws, a fail inside the try block below is never caught by the ConvertError
// handler.
[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "fuzz_text: %s, input of %zu bytes:", what, text.size());
    for (unsigned char ch : text) std::fprintf(stderr, " %02x", ch);
    std::fprintf(stderr, "\n");
    std::abort();
}

// --- integer reference -------------------------------------------------------

// Spaces, an optional sign, one or more decimal digits, within int32. The
// range is decided on the digit string itself, without any arithmetic that
// could overflow.
bool referenceInt(std::string_view text, std::int32_t& value) {
    // Only the space character counts as leading blank, not tabs. An empty or all-space text gives
    // npos and is refused.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    bool negative = false;
    // At most one sign is taken; text[i++] steps past it. "-" alone leaves no digits and is
    // refused. "+-1" leaves "-1", whose '-' is no digit.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    std::string_view digits = text.substr(i);
    if (digits.empty()) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // The negative side allows one more, because int32 runs from -2147483648 to 2147483647. For
    // digit strings of equal length, comparing them as text gives the numeric order. So
    // "2147483648" is refused without a sign and accepted after '-'.
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit)) return false;
    // After the range check there are at most ten digits, at most 2147483648, so int64 cannot
    // overflow here.
    std::int64_t magnitude = 0;
    for (char c : digits) magnitude = magnitude * 10 + (c - '0');
    // -2147483648 is computed in int64 and fits int32 exactly. "-0" gives 0.
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

// The program's two conversions must accept exactly the texts the reference accepts, give its
// value, and strToInt must throw ConvertError exactly where the reference refuses.
void checkConversion(std::string_view text) {
    std::int32_t expected = 0;
    const bool valid = referenceInt(text, expected);
    std::int32_t got = 0;
    if (ui::tryStrToInt(text, got) != valid) fail("tryStrToInt accepts differently", text);
    if (valid && got != expected) fail("tryStrToInt gives another value", text);
    try {
        const std::int32_t thrown = ui::strToInt(text);
        if (!valid) fail("strToInt accepts a text that is no number", text);
        if (thrown != expected) fail("strToInt gives another value", text);
    } catch (const ui::ConvertError&) {
        if (valid) fail("strToInt refuses a number", text);
    }
}

// --- lang.txt ------------------------------------------------------------------

const std::string& langFile() {
    // A function-local static, so the folder is made once per process however many inputs run.
    // mkdtemp rewrites the XXXXXX in place in pattern's own buffer.
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "appbewertung-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        // A static copy, because atexit takes a plain function pointer, so its lambda can capture
        // nothing and must reach the folder this way.
        static std::string folder = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return pattern + "/lang.txt";
    }();
    return path;
}

void checkLangFile(std::string_view content) {
    // Each input overwrites the same lang.txt in binary mode, so CR and LF bytes reach
    // readLanguageIndex unchanged.
    std::FILE* file = std::fopen(langFile().c_str(), "wb");
    if (!file || std::fwrite(content.data(), 1, content.size(), file) != content.size() || std::fclose(file) != 0) {
        std::perror("lang.txt");
        std::abort();
    }
    // The reference judges only the first line, up to the first CR or LF; without any line break
    // it is the whole content.
    const std::string_view line = content.substr(0, content.find_first_of("\r\n"));
    std::int32_t expected = 0;
    const bool valid = referenceInt(line, expected);
    std::int32_t got = 0;
    const bool read = app::readLanguageIndex(langFile(), got);
    // The check only forbids taking a first line that is no number, or reading another value. A
    // refusal of a valid number is allowed only past 64 bytes.
    if (read && (!valid || got != expected)) fail("readLanguageIndex takes a line that is no such number", content);
    // A first line longer than any number the program writes may be refused.
    if (!read && valid && line.size() <= 64) fail("readLanguageIndex refuses a number", content);
}

// --- UTF-16 reference -------------------------------------------------------

// Strict UTF-8 to UTF-16; false for any malformed, overlong or surrogate
// sequence and for code points beyond U+10FFFF.
bool strictUtf16(std::string_view text, std::u16string& out) {
    // Only a true result leaves out complete; on false it may hold the units converted so far.
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        char32_t cp = 0;
        char32_t least = 0;
        // Lead bytes C0 and C1 are left out, since they could only start overlong two-byte forms.
        // F5 to FF are left out, since they would pass U+10FFFF. Continuation bytes 80 to BF fall
        // to the else branch.
        if (b < 0x80) {
            n = 1;
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
            cp = b & 0x1F;
            least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            cp = b & 0x0F;
            least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            cp = b & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is malformed.
        if (i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // least catches overlong forms: E0 80 80 gives 0, below 0x800. F4 90 80 80 gives 0x110000,
        // past the limit. ED A0 80 gives 0xD800, a surrogate.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        if (cp >= 0x10000) {
            // Example U+1F600: less 0x10000 is 0xF600; 0xF600 >> 10 is 0x3D, giving D83D; 0xF600 &
            // 0x3FF is 0x200, giving DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return true;
}

// Results are compared by sign only, since neither compareUtf16 nor u16string::compare promises a
// magnitude.
int sign(int v) { return (v > 0) - (v < 0); }

void checkLength(std::string_view text) {
    // utf16Length takes any bytes, malformed ones too. Its count is checked against the reference
    // only where the text is strict UTF-8, but it must never exceed the byte count.
    const std::size_t length = ui::utf16Length(text);
    std::u16string units;
    if (strictUtf16(text, units) && units.size() != length) fail("utf16Length differs from the UTF-16 form", text);
    if (length > text.size()) fail("utf16Length counts more units than bytes", text);

    // The limits cover the edges around 0 and around length. The last one, 0 to 15 from the first
    // byte, lets the fuzzer steer the limit. length - 1 is guarded because it would wrap at length
    // 0.
    const std::size_t limits[] = {0, 1, 2, length / 2, length > 0 ? length - 1 : 0, length, length + 1,
                                  text.empty() ? 0 : static_cast<std::size_t>(static_cast<unsigned char>(text[0]) % 16)};
    for (std::size_t limit : limits) {
        const std::string left = ui::utf16Left(text, limit);
        if (text.substr(0, left.size()) != left) fail("utf16Left is no prefix", text);
        const std::size_t leftLength = ui::utf16Length(left);
        if (leftLength > limit) fail("utf16Left exceeds the limit", text);
        // Cut between characters, the two parts count as much as the whole.
        if (leftLength + ui::utf16Length(text.substr(left.size())) != length)
            fail("utf16Left splits a character", text);
        // Only a character of two units may keep the cut one unit short.
        if (left.size() < text.size() && leftLength + 1 < limit) fail("utf16Left stops too early", text);
        if (limit >= length && left.size() != text.size()) fail("utf16Left cuts a text within the limit", text);
        const std::string wider = ui::utf16Left(text, limit + 1);
        // A higher limit must never take back what a lower one kept: its result starts with the
        // lower one's.
        if (wider.compare(0, left.size(), left) != 0) fail("utf16Left of a higher limit is no extension", text);
    }
}

// UTF-8 byte order follows code points, but UTF-16 unit order puts characters above U+FFFF, as
// surrogates, before U+E000 to U+FFFF. So for valid texts the reference order is the u16string
// compare, not the byte compare.
void checkCompare(std::string_view a, std::string_view b, std::string_view input) {
    const int ab = ui::compareUtf16(a, b);
    const int ba = ui::compareUtf16(b, a);
    if (sign(ab) != -sign(ba)) fail("compareUtf16 is not antisymmetric", input);
    if (ab == 0 && a != b) fail("compareUtf16 takes two different texts for equal", input);
    if (ui::compareUtf16(a, a) != 0) fail("compareUtf16 of a text with itself is not 0", input);
    std::u16string ua;
    std::u16string ub;
    if (strictUtf16(a, ua) && strictUtf16(b, ub) && sign(ab) != sign(ua.compare(ub)))
        fail("compareUtf16 orders unlike the UTF-16 code units", input);
}

void checkOrder(std::string_view a, std::string_view b, std::string_view c, std::string_view input) {
    // A sort relies on transitivity: a <= b and b <= c give a <= c.
    const int ab = ui::compareUtf16(a, b);
    const int bc = ui::compareUtf16(b, c);
    const int ac = ui::compareUtf16(a, c);
    // Checked in both directions, so a comparison that breaks either the <= or the >= chain is
    // caught.
    if (ab <= 0 && bc <= 0 && ac > 0) fail("compareUtf16 is not transitive", input);
    if (ab >= 0 && bc >= 0 && ac < 0) fail("compareUtf16 is not transitive", input);
}

}  // namespace

// Every check runs on each whole input; any disagreement aborts through fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    checkLangFile(input);
    checkConversion(input);
    checkLength(input);

    // Up to three texts, separated by line breaks, to compare with each other.
    std::vector<std::string_view> parts;
    // The input is split at its first two '\n' at most; everything after the second, further line
    // breaks included, is the third part.
    std::size_t start = 0;
    for (int k = 0; k < 2; ++k) {
        const std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) break;
        parts.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(input.substr(start));
    while (parts.size() < 3) parts.push_back(parts.back().substr(0, parts.back().size() / 2));
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) checkCompare(parts[i], parts[j], input);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            if (i != j) checkOrder(parts[i], parts[j], parts[3 - i - j], input);
    return 0;
}
