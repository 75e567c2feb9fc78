#pragma once
// Handing a file to the desktop to open.

#include <string>

#include "catalogue/Language.h"
#include "ui/Platform.h"

namespace report {

// Hands the file (a report just written, the tutorial page) to the desktop
// to open; when nothing there can open it, says so in a message that names
// the file and its folder.
void openFile(ui::Platform& platform, const std::string& path, catalogue::Language language);

}  // namespace report
