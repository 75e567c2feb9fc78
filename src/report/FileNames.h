#pragma once
// The file name a chooser suggests for something of an app, and handing a
// file to the desktop to open.

#include <string>
#include <string_view>

#include "catalogue/language2.h"
#include "ui/Platform.h"

namespace report {

// The app's name with the ending (".pdf", ".appbewertung"): the characters
// / \ : * ? " < > | and control characters become "_", so that the name is
// a file name on every desktop; an empty name gives "App".
std::string fileNameFor(std::string_view appName, std::string_view ending);

// Whether the name ends with the ending, letter case aside (".CSV" too).
bool hasEnding(std::string_view name, std::string_view ending);

// The path as chosen, with the ending added where the user typed a name
// without it.
std::string withEnding(std::string path, std::string_view ending);

// Hands the file (a report just written, the tutorial page) to the desktop
// to open; when nothing there can open it, says so in a message that names
// the file and its folder.
void openFile(ui::Platform& platform, const std::string& path, catalogue::Language language);

}  // namespace report
