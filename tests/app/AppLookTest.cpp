// Each look draws menus, the menu bar, tabs and dock titles through copies
// of their options recoloured; a copy must go with the drawing. A copy kept
// (or freed as the wrong type) would hold the option's texts and images for
// good, one more with every paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "app/AppGlobals.h"
#include "app/commands/CommandIds.h"
#include "app/frame/AppLook.h"

namespace {

// Draws element with an option whose text is a string of its own: once the
// drawing is done, nothing else may hold that string.
template <class Option>
testing::AssertionResult DrawnWithNoCopyKept(QStyle::ControlElement element, QString Option::*text)
{
    Option option;
    option.*text = QString(12, QChar(0x5929));
    option.rect = QRect(0, 0, 160, 28);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QApplication::style()->drawControl(element, &option, &painter);
    painter.end();
    if ((option.*text).isDetached())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a copy of the option outlived its drawing";
}

TEST(AppLook, EveryLookDrawsMenusTabsAndDockTitlesWithNoCopyKept)
{
    struct Case {
        const char* what;
        testing::AssertionResult (*draw)();
    } const cases[] = {
        {"menu item", [] { return DrawnWithNoCopyKept(QStyle::CE_MenuItem, &QStyleOptionMenuItem::text); }},
        {"menu bar item", [] { return DrawnWithNoCopyKept(QStyle::CE_MenuBarItem, &QStyleOptionMenuItem::text); }},
        {"tab label", [] { return DrawnWithNoCopyKept(QStyle::CE_TabBarTabLabel, &QStyleOptionTab::text); }},
        {"dock title",
         [] { return DrawnWithNoCopyKept(QStyle::CE_DockWidgetTitle, &QStyleOptionDockWidget::title); }},
    };
    for (int look = Cmd::LookFirst; look <= Cmd::LookLast; ++look) {
        ApplyAppLook(look);
        for (const Case& c : cases)
            EXPECT_TRUE(c.draw()) << "look " << look << ", " << c.what;
    }
    ApplyAppLook(g_AppLook);
}

}  // namespace
