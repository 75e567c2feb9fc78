#pragma once
// The program's form with its window on Qt's offscreen platform, for tests
// that find widgets by their control names.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>
#include <string>

#include "app/main.h"
#include "desktop/QtPlatform.h"
#include "desktop/Window.h"

struct ProgramWindow : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + "/";
    desktop::QtPlatform platform{folder.toStdString()};
    app::TForm1 form1{platform};
    ui::Controls& c = form1.c;
    desktop::Window window{form1.form, folder};

    // Runs form creation and shows the window.
    void create() {
        ASSERT_TRUE(dir.isValid());
        form1.form.dispatch([&] { form1.create(); });
        window.show();
    }

    template <class W = QWidget>
    W& widget(const std::string& name) {
        auto* found = window.findChild<W*>(QString::fromStdString(name));
        if (!found) throw std::runtime_error("no widget " + name);
        return *found;
    }
};
