// The program: the form model, shown in its Qt window.
#include <QApplication>
#include <QScreen>

#include "app/main.h"
#include "desktop/QtPlatform.h"
#include "desktop/Window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    desktop::QtPlatform platform;
    app::TForm1 form1(platform);
    desktop::Window window(form1.form, QString::fromStdString(platform.executableFolder()));

    form1.form.dispatch([&] { form1.create(); });
    if (form1.form.closed()) return 0;
    // The resize that follows raises the form's resize event. Without a
    // window manager to maximise it, the window takes the screen itself.
    if (QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return application.exec();
}
