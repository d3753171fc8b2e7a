// The About box: its title fits in its title bar.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "FakeDialogs.h"
#include "app/commands/CommandIds.h"
#include "app/frame/MainWindow.h"

using namespace Qt::StringLiterals;

namespace {

TEST(AboutBox, IsWideEnoughForItsTitle)
{
    FakeDialogs fake;
    bool ran = false;
    fake.OnRun([&ran](QDialog& box) {
        ran = true;
        EXPECT_EQ(box.windowTitle(), u"関於Vellumor"_s);
        box.adjustSize();
        QFont bold = box.font();
        bold.setBold(true);
        // The title, bold, and the title bar's icon and buttons beside it.
        EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 120);
        return true;
    });
    MainWindow window;
    window.Dispatch(Cmd::About);
    EXPECT_TRUE(ran);
}

}  // namespace
