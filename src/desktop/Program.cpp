#include "desktop/Program.h"

#include <QScreen>

namespace desktop {

Program::Program(const std::string& folder, app::Options options)
    : platform_(folder),
      form1_(platform_, ui::kDesignClientWidth, ui::kDesignClientHeight, std::move(options)),
      window_(form1_.form, QString::fromStdString(app::resourceFolder(folder))) {}

bool Program::start() {
    form1_.form.dispatch([this] { form1_.create(); });
    if (form1_.form.closed()) return false;
    // The resize that follows raises the form's resize event. Without a
    // window manager to maximise it, the window takes the screen itself.
    if (QScreen* screen = window_.screen()) window_.setGeometry(screen->availableGeometry());
    window_.showMaximized();
    return true;
}

}  // namespace desktop
