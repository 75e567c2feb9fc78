#pragma once
// Text rules of the program. Texts are UTF-8 std::string; where a rule counts
// characters or orders texts it works on UTF-16 code units, as the window
// toolkit does. Everything that counts or compares text goes through here.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/Failure.h"

namespace ui {

// Number of UTF-16 code units of a UTF-8 text (a character outside the Basic
// Multilingual Plane counts two). Malformed bytes count one unit each.
std::size_t utf16Length(std::string_view text);

// The longest prefix of text that holds at most maxUnits UTF-16 code units,
// never splitting a character.
std::string utf16Left(std::string_view text, std::size_t maxUnits);

// Ordinal comparison by UTF-16 code units (unsigned 16-bit), case-sensitive,
// without locale; a prefix sorts before the longer text. Returns <0, 0, >0.
int compareUtf16(std::string_view a, std::string_view b);

// Raised when a text is not a whole number (NotANumber, the text as its
// detail); the user is told it.
class ConvertError : public FailureError {
public:
    explicit ConvertError(std::string text) : FailureError({Failure::Kind::NotANumber, "", std::move(text)}) {}
};

// The one text-to-integer conversion: optional leading blanks, an optional
// sign, then decimal digits only, within the signed 32-bit range. Anything
// else (empty text, trailing characters, trailing blanks) is not a number.
bool tryStrToInt(std::string_view text, std::int32_t& value);
std::int32_t strToInt(std::string_view text);  // throws ConvertError

}  // namespace ui
