// Each of the nine looks is its own: the menu bar, a toolbar, a dock's
// title, a dock tab and an open menu's items each show colours that no
// other look shows all alike.
#include <set>

#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>

#include "app/commands/CommandIds.h"
#include "support/MainWindowFixture.h"

using namespace Qt::StringLiterals;

namespace {

using AppLooks = MainWindowFixture;

// The colour of a widget at a point, as it is drawn.
QRgb ColourAt(QWidget& widget, QPoint at) { return widget.grab().toImage().pixel(at); }

TEST_F(AppLooks, EachLookColoursTheBarsDocksTabsAndMenusItsOwnWay)
{
    window->Dispatch(Cmd::EditPane);  // the edit and text panes as two tabs
    QTabBar* tabs = nullptr;
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        if (bar->isVisible() && bar->count() == 2)
            tabs = bar;
    ASSERT_TRUE(tabs);
    QMenu* file = window->menuBar()->actions().front()->menu();
    std::vector<std::vector<QRgb>> seen;
    for (int look = Cmd::LookFirst; look <= Cmd::LookLast; ++look) {
        ASSERT_TRUE(window->Dispatch(look));
        QApplication::processEvents();
        QMenuBar& bar = *window->menuBar();
        auto* zoom = window->findChild<QToolBar*>(u"ZoomToolbar"_s);  // last in its row: room at its end
        QDockWidget& dock = window->DirectoryDock();
        file->popup(window->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
        const std::vector<QRgb> colours = {
            ColourAt(bar, QPoint(bar.width() - 3, bar.height() / 2)),
            ColourAt(*zoom, QPoint(zoom->width() - 3, zoom->height() / 2)),
            ColourAt(dock, QPoint(dock.width() / 2, 4)),
            ColourAt(*tabs, tabs->tabRect(tabs->currentIndex() == 0 ? 1 : 0).topLeft() + QPoint(6, 4)),
            ColourAt(*file, QPoint(file->width() - 6, file->actionGeometry(file->actions().front()).center().y())),
        };
        file->hide();
        for (size_t other = 0; other < seen.size(); ++other)
            EXPECT_NE(colours, seen[other]) << "look " << look << " looks as " << Cmd::LookFirst + int(other);
        seen.push_back(colours);
    }
    // Each part alone tells most looks apart, not only the whole.
    for (size_t part = 0; part < seen.front().size(); ++part) {
        std::set<QRgb> distinct;
        for (const std::vector<QRgb>& colours : seen)
            distinct.insert(colours[part]);
        EXPECT_GE(distinct.size(), 7u) << "part " << part;
    }
}

}  // namespace
