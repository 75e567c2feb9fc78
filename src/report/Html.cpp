/*
 * Escapes the five characters that carry meaning in HTML, so user text lands in a report as text;
 * every other byte, including UTF-8, passes through unchanged.
 */
#include "report/Html.h"

namespace report {

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += ch;
        }
    }
    return out;
}

}  // namespace report
