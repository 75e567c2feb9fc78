#pragma once
// The list as a table for spreadsheet programs: UTF-8 with a byte-order
// mark, fields separated by ";", lines ended by CR LF, so that LibreOffice
// Calc and spreadsheets set to German open it in columns as it is.

#include <string>
#include <string_view>

#include "storage/Connection.h"
#include "ui/Control.h"

namespace report {

// A header line, then one line per app in the order the list shows them:
// the list's columns 0 to 5 under their header texts, the five download
// links, "Uni", "Kiga", "Schule" (J or N), "Klasse von", "Klasse bis" (class
// numbers), and the value of each category (under its tab caption) by the
// rule of the overall value, or "–" where none of its criteria is weighted.
// An app whose criteria cannot be read (only a database changed by other
// means lacks them) leaves its category cells empty.
std::string csvTable(const ui::Grid& list, storage::Connection& connection);

// One field as the table writes it: in double quotes (a quote inside
// doubled) when it holds ";", a quote, CR or LF. A text that a spreadsheet
// would take for a formula (beginning with =, +, -, @, TAB or CR, and no
// plain whole number) gets a leading apostrophe, so that it is shown as text
// and never run.
std::string csvField(std::string_view text, bool userText);

}  // namespace report
