#pragma once
// Talking to the user outside the window's own screens: the modal question
// that reports the pressed button, and handing an address to the desktop.

#include <string>
#include <vector>

#include "ui/Platform.h"

namespace ui {

// Shows a modal message dialog and waits until the user has answered;
// returns the code of the pressed button (modal::kYes for Yes).
int myMessageDialog(Platform& platform, const std::string& message, DialogType type,
                    const std::vector<DialogButton>& buttons, DialogButton defaultButton);
// The same with details the user opens on demand.
int myMessageDialog(Platform& platform, const std::string& message, const std::string& details, DialogType type,
                    const std::vector<DialogButton>& buttons, DialogButton defaultButton);

struct TMisc {
    // Opens a web address, a mailto: address or a file with the desktop's
    // default program; a failure stays silent.
    static void Open(Platform& platform, const std::string& target);
};

}  // namespace ui
