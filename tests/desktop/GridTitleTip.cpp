// The grid's title tip under the real pointer: the tip is a window of its
// own that appears under the pointer, and it stays while the pointer rests
// on the cell; it goes when the pointer moves to another cell or out of the
// grid.
#include <QCursor>
#include <QFontMetrics>

#include "desktop/Desktop.h"
#include "grid/TitleTip.h"
#include "tests/grid/GridFixture.h"

namespace {

// Counts the times a widget is shown.
struct ShowCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Show;
        return false;
    }
};

class GridTitleTip : public GridFixture {
protected:
    void SetUp() override
    {
        // The window manager activates a window on request; a request made
        // while it still starts up (a loaded machine) is asked again.
        ASSERT_TRUE(desktop::WindowManagerRuns());
        grid.move(200, 200);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        for (int attempt = 0; attempt < 3 && !grid.isActiveWindow(); ++attempt) {
            grid.activateWindow();
            (void)QTest::qWaitForWindowActive(&grid, 2000);
        }
        ASSERT_TRUE(grid.isActiveWindow());
        Build(4, 2, 1, 0, 300, 100);
        Fill();
        const QString text = QStringLiteral("a rather long cell text");
        grid.SetItemText(2, 1, text);
        grid.SetColumnWidth(1, QFontMetrics(grid.GridQFont()).horizontalAdvance(text) / 2);
        grid.SetFocusCell({1, 0});
        grid.TitleTip()->installEventFilter(&shows);
        QTest::qWait(100);
    }
    // Puts the real pointer on a point of the viewport and lets the events
    // of the move arrive.
    void PointAt(QPoint viewportPoint, int settle = 200)
    {
        QCursor::setPos(vp()->mapToGlobal(viewportPoint));
        QTest::qWait(settle);
    }
    bool TipShown() const { return grid.TitleTip()->isVisible(); }

    ShowCounter shows;
};

TEST_F(GridTitleTip, StaysUnderThePointerAndGoesWhenItLeaves)
{
    PointAt(CentreOf(3, 1));
    ASSERT_FALSE(TipShown());

    // Approach the cut cell from the left, as a hand would.
    PointAt(CentreOf(2, 0), 50);
    PointAt(CentreOf(2, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return TipShown(); }, 1000))
        << (shows.count > 0 ? "the tip went as soon as it showed" : "the tip never showed");
    QTest::qWait(1000);
    EXPECT_TRUE(TipShown()) << "the tip did not stay a second";

    // Another cell of the grid: the tip goes.
    PointAt(CentreOf(3, 1));
    EXPECT_FALSE(TipShown());

    // Out of the grid from the cut cell: the tip goes too.
    PointAt(CentreOf(2, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return TipShown(); }, 1000));
    QCursor::setPos(grid.mapToGlobal(QPoint(grid.width() + 150, grid.height() + 150)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !TipShown(); }, 1000)) << "the tip stayed after the pointer left";
}

TEST_F(GridTitleTip, AtTheScreensRightEdgeIsMovedOntoTheScreen)
{
    const QString text = grid.GetItemText(2, 1).repeated(4);
    grid.SetItemText(2, 1, text);
    const int width = QFontMetrics(grid.GridQFont()).horizontalAdvance(u' ' + text + u' ');
    const QRect room = grid.screen()->availableGeometry();
    grid.move(room.right() + 1 - grid.frameGeometry().width(), 200);
    QTest::qWait(300);
    WinRect cell;
    ASSERT_TRUE(grid.GetCellRect(2, 1, &cell));
    const QPoint corner = vp()->mapToGlobal(QPoint(cell.left, cell.top));
    ASSERT_GT(corner.x() + width - 1, room.right()) << "the tip would fit the screen where it stands";

    PointAt(CentreOf(2, 0), 50);
    PointAt(CentreOf(2, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return TipShown(); }, 1000));
    EXPECT_EQ(grid.TitleTip()->geometry(), QRect(QPoint(room.right() + 1 - width, corner.y()), QSize(width, cell.Height())));
}

}  // namespace
