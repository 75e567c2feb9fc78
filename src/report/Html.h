#pragma once
// Writing HTML documents: every text from the user goes in escaped, so that
// an app named <b>Test & "x"</b> shows exactly that.

#include <string>
#include <string_view>

namespace report {

// The text with & < > " ' written as character references.
std::string escaped(std::string_view text);

}  // namespace report
