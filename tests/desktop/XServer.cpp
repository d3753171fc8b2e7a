// The desktop tests run where a user's program runs: on an X server with a
// window manager, where nobody owns the clipboard at first and a shown
// window is activated by the manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include "desktop/Desktop.h"

TEST(XServer, IsARealDesktopWithAnEmptyClipboard)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data == nullptr || !data->hasText());
}

TEST(XServer, TheWindowManagerActivatesAShownWindow)
{
    ASSERT_TRUE(desktop::WindowManagerRuns());
    QWidget window;
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
}
