#pragma once
// The floor for the program's window: the same widgets, of the same kinds,
// nested, placed and shown as the program's window is at its first frame,
// written with plain Qt and nothing of the program.

#include <QString>
#include <map>
#include <string>

class QWidget;

namespace plain {

// Builds the window, not yet shown; pictureFolder holds logo/logo.png.
QWidget* build(const QString& pictureFolder);

// How many widgets of each kind build() makes, named as the form model
// names its kinds.
std::map<std::string, int> kinds();

}  // namespace plain
