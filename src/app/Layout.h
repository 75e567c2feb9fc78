#pragma once

#include "ui/Controls.h"

namespace app {

// Places and sizes the list screen and the editor from the client size.
void groesseanpassen(ui::Controls& c);

// Keeps the start panel, given its place (x, y), inside the client area:
// there while the client area is at least the form's design size in both
// directions; on a smaller one moved up and left just as far as it must be
// to lie inside, but never above or left of the client area's origin.
void fitStartPanel(ui::Controls& c, double x, double y);

}  // namespace app
