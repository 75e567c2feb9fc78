#pragma once
// Driving the real window as a user does, shared by the end-to-end tests:
// finding widgets by their control names, clicking, reading what the X
// server shows, and keeping screenshots.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace e2e {

// Where a screenshot of that name is kept (SCREENSHOT_FOLDER comes from
// the test's build).
inline QString screenshotPath(const char* name) { return QString(SCREENSHOT_FOLDER) + "/" + name + ".png"; }

inline void screenshot(QWidget& window, const char* name) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(screenshotPath(name))) << name;
}

// The widget of the control of that name.
template <class W = QWidget>
W& widget(QWidget& window, const QString& name) {
    auto* found = window.findChild<W*>(name);
    if (!found) throw std::runtime_error("no widget " + name.toStdString());
    return *found;
}

// A click with the left button, at the widget's centre or at a point of it.
inline void click(QWidget& target, QPoint at = {}) {
    QTest::mouseClick(&target, Qt::LeftButton, {}, at.isNull() ? target.rect().center() : at);
}

// A click on the tab of that caption.
inline void clickTab(QTabWidget& tabs, const QString& caption) {
    QTabBar& bar = *tabs.tabBar();
    for (int i = 0; i < bar.count(); ++i)
        if (bar.tabText(i) == caption) return click(bar, bar.tabRect(i).center());
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// The view column under that header caption.
inline int column(const QTableView& grid, const QString& header) {
    for (int col = 0; col < grid.model()->columnCount(); ++col)
        if (grid.model()->headerData(col, Qt::Horizontal).toString() == header) return col;
    throw std::runtime_error("no column " + header.toStdString());
}

// The colour the X server shows at a point of a widget of the window.
inline QRgb shownColour(QWidget& window, QWidget& target, QPoint at) {
    const QPoint inWindow = target.mapTo(&window, at);
    const QImage pixel = window.screen()->grabWindow(window.winId(), inWindow.x(), inWindow.y(), 1, 1).toImage();
    return pixel.isNull() ? 0 : pixel.pixel(0, 0);
}

}  // namespace e2e
