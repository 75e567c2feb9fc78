/*
 * Case folding and a language-aware order of texts, both built on ICU. foldCase takes a fast path
 * for pure ASCII; for any other text it composes to NFC, folds case, then composes again.
 * Collation wraps one ICU collator for each language, which of() builds once and keeps in a static
 * map. compare orders two texts directly, and key makes byte strings that sort the same way, for
 * sorting many texts. Every ICU failure becomes a std::runtime_error that names the step and the
 * ICU error.
 */
#include "ui/Unicode.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <map>
#include <stdexcept>

namespace ui {
namespace {

icu::UnicodeString utf16Of(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Callers see which step failed, such as normalizing or sorting, together with ICU's own name for
// the error.
void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

}  // namespace

std::string foldCase(std::string_view text) {
    // Plain ASCII, the most of what is typed, folds to its small letters and
    // is composed already.
    std::string out(text);
    bool ascii = true;
    // The loop lowercases the copy while it scans. At the first byte of 0x80 or above it stops,
    // and the partly lowered copy is thrown away, because the ICU path starts again from text.
    for (char& ch : out) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + ('a' - 'A'));
    }
    if (ascii) return out;

    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    check(status, "Unicode-Normalform");
    icu::UnicodeString folded = nfc->normalize(utf16Of(text), status);
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    // Folding may leave a letter and its mark apart (ǰ to j and a caron).
    folded = nfc->normalize(folded, status);
    // ICU calls do nothing once status holds a failure, so this one check covers the first
    // normalization, the fold and the second normalization.
    check(status, "Unicode-Normalform");
    out.clear();
    folded.toUTF8String(out);
    return out;
}

struct Collation::Impl {
    std::unique_ptr<icu::Collator> collator;
};

Collation::Collation(const std::string& language) : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    impl_->collator.reset(icu::Collator::createInstance(icu::Locale(language.c_str()), status));
    check(status, "Sortierung");
    // Secondary strength: accents count, letter case does not.
    impl_->collator->setStrength(icu::Collator::SECONDARY);
    // Numeric collation compares runs of digits by their value, so "zahl 9" sorts before "zahl 10"
    // even though '1' sorts before '9'.
    impl_->collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    check(status, "Sortierung");
}

Collation::~Collation() = default;

const Collation& Collation::of(std::string_view language) {
    // The transparent comparator lets a string_view be looked up without building a std::string.
    // Entries are never removed, so the references of() returns stay valid. new is used because
    // make_unique cannot reach the private constructor.
    static std::map<std::string, std::unique_ptr<Collation>, std::less<>> made;
    auto found = made.find(language);
    if (found == made.end()) {
        const std::string code(language);
        found = made.emplace(code, std::unique_ptr<Collation>(new Collation(code))).first;
    }
    return *found->second;
}

int Collation::compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = impl_->collator->compareUTF8(
        icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    check(status, "Sortierung");
    // Maps ICU's three results onto -1, 0 and 1.
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::string Collation::key(std::string_view text) const {
    const icu::UnicodeString s = utf16Of(text);
    // When the buffer is too small, ICU returns the length it needs, so the loop grows the buffer
    // once and calls again. Example: a key that needs 100 bytes with its closing zero returns 100,
    // which is more than 64, so the buffer grows to 100. The second call returns 100, and the
    // result is trimmed to 99 bytes without the zero.
    std::string key(64, '\0');
    for (;;) {
        // The length counts the key's closing zero byte.
        const int32_t length = impl_->collator->getSortKey(s, reinterpret_cast<uint8_t*>(key.data()),
                                                           static_cast<int32_t>(key.size()));
        if (length <= 0) throw std::runtime_error("ICU gave no sort key");
        if (static_cast<std::size_t>(length) <= key.size()) {
            key.resize(static_cast<std::size_t>(length) - 1);
            return key;
        }
        key.resize(static_cast<std::size_t>(length));
    }
}

}  // namespace ui
