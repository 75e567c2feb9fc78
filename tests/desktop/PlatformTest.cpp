// The Qt platform's services that are no message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include "desktop/QtPlatform.h"

namespace {

TEST(WaitingForData, ShowsTheBusyCursorAndKeepsPaintingUntilTheWaitEnds) {
    desktop::QtPlatform platform("/tmp/");
    bool timerRan = false;
    // Something the window has to do meanwhile, such as painting.
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    platform.waitingForData(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(timerRan) << "the window's events wait for the database";
    platform.waitingForData(true);  // again and again while it waits: one cursor
    platform.waitingForData(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Busy, ShowsTheBusyCursorForAsLongAsItLasts) {
    desktop::QtPlatform platform("/tmp/");
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        const ui::Busy busy(platform);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
