#pragma once
// A report written as a PDF file and shown in the desktop's viewer.

#include <string>

#include "catalogue/Language.h"
#include "ui/Platform.h"

namespace report {

// Writes the HTML document as a PDF to path, whole or not at all, and then
// hands the file to the desktop's viewer (openFile). When the file cannot be written,
// it keeps its former content, nothing is opened, and std::runtime_error
// names the file and says why, in the language.
void writeAndOpenPdf(ui::Platform& platform, catalogue::Language language, const std::string& html,
                     const std::string& path);

}  // namespace report
