#pragma once
// The whole program as main() starts it: the Qt platform services, the form
// with its logic, and the window over it. Tests and benchmarks start it the
// same way.

#include <string>

#include "app/main.h"
#include "desktop/QtPlatform.h"
#include "desktop/Window.h"

namespace desktop {

class Program {
public:
    // folder plays the executable's folder: the program's files and pictures
    // are found there. Needs the QApplication.
    explicit Program(const std::string& folder = QtPlatform::applicationFolder(), app::Options options = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs form creation and shows the window over the whole screen; false
    // when the form closed during creation, and then nothing is shown.
    bool start();

    app::TForm1& form1() { return form1_; }
    QtPlatform& platform() { return platform_; }
    Window& window() { return window_; }

private:
    QtPlatform platform_;
    app::TForm1 form1_;
    Window window_;
};

}  // namespace desktop
