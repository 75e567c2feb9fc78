#pragma once

#include "ui/Controls.h"

namespace app {

// Places and sizes the list screen and the editor from the client size.
void groesseanpassen(ui::Controls& c);

}  // namespace app
