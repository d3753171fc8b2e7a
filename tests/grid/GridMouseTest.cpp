/*
 * These tests drive the grid's viewport with QTest mouse and wheel events and check the cursor,
 * the mouse mode, column widths, scroll positions, selection and focus. They cover sizing a column
 * from its divider, drag-selecting below the grid with row-by-row auto-scroll, stopping that
 * scroll when a menu or modal dialog takes the mouse, and wheel scrolling. Each test sets up its
 * grid through the fixture's Build.
 */
#include "GridFixture.h"

#include <functional>
#include <memory>

#include <QDialog>
#include <QMenu>
#include <QScrollBar>

namespace {

class GridMouse : public GridFixture {};

TEST_F(GridMouse, ADividerSetsTheCursorAndADragSizesTheColumn)
{
    // Five rows, three columns and one fixed row; columns start 50 wide, so column 0 spans x
    // 0..49.
    Build(5, 3, 1, 0);
    const QPoint divider(49, 10);  // column 0's right edge, in the fixed row
    QTest::mouseMove(vp(), QPoint(25, 10));
    EXPECT_EQ(vp()->cursor().shape(), Qt::ArrowCursor);
    // Hovering alone changes the cursor and the mode, before any press.
    QTest::mouseMove(vp(), divider);
    EXPECT_EQ(vp()->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(grid.GetMouseMode(), kMouseOverColumnDivider);

    // Released where it was pressed: nothing changes.
    QTest::mousePress(vp(), Qt::LeftButton, Qt::NoModifier, divider);
    EXPECT_EQ(grid.GetMouseMode(), kMouseSizingColumn);
    QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, divider);
    // A press and release at the same point is a zero drag, so the width stays 50.
    EXPECT_EQ(grid.GetColumnWidth(0), 50);
    EXPECT_EQ(grid.GetMouseMode(), kMouseNothing);

    QTest::mouseMove(vp(), QPoint(25, 10));  // a move to the same point is no move
    QTest::mouseMove(vp(), divider);
    QTest::mousePress(vp(), Qt::LeftButton, Qt::NoModifier, divider);
    // Dragging the divider to x 70 makes column 0 70 wide; column 1 keeps its 50.
    QTest::mouseMove(vp(), QPoint(70, 10));
    QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 10));
    EXPECT_EQ(grid.GetColumnWidth(0), 70);
    EXPECT_EQ(grid.GetColumnWidth(1), 50);

    // Just inside a column's left edge sizes the column before it.
    QTest::mouseMove(vp(), QPoint(72, 10));
    // Column 1 now starts at x 70, so x 72 grabs column 0's divider, and dragging it to 40 leaves
    // column 0 40 wide.
    QTest::mousePress(vp(), Qt::LeftButton, Qt::NoModifier, QPoint(72, 10));
    QTest::mouseMove(vp(), QPoint(40, 10));
    QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    EXPECT_EQ(grid.GetColumnWidth(0), 40);
}

TEST_F(GridMouse, DragSelectingBelowTheGridScrollsRowByRow)
{
    Build(12, 2, 1, 0, 100, 100);  // 11 rows of 20 under a page of 80
    QTest::mousePress(vp(), Qt::LeftButton, Qt::NoModifier, CentreOf(1, 0));
    // y 130 lies below the 100-pixel-high grid, so holding the button here starts auto-scroll.
    QTest::mouseMove(vp(), QPoint(20, 130));
    int last = grid.GetScrollPos(true);
    EXPECT_EQ(last, 0);
    // Samples every 30 ms for up to 60 ticks and stops early at the bottom; each position must not
    // go back and must be a multiple of the 20-pixel row.
    for (int tick = 0; tick < 60 && last < grid.GetScrollMax(true); ++tick) {
        QTest::qWait(30);
        const int pos = grid.GetScrollPos(true);
        EXPECT_GE(pos, last);
        EXPECT_EQ(pos % 20, 0) << "whole rows";
        last = pos;
    }
    QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 130));
    EXPECT_EQ(last, grid.GetScrollMax(true));
    // The selection runs from the pressed row 1 to the last row 11 in column 0, and focus follows
    // its far end.
    EXPECT_EQ(grid.GetSelectedCellRange(), (CCellRange{1, 0, 11, 0}));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{11, 0}));
}

// A popup menu or a modal window opened mid-drag takes the mouse: the grid
// never sees the button go up, so the auto-scroll stops at once.
TEST_F(GridMouse, ADragSelectStopsScrollingWhenAnotherWindowTakesTheMouse)
{
    const std::function<QWidget*(QWidget*)> takers[] = {
        [](QWidget* parent) {
            auto* menu = new QMenu(parent);
            menu->addAction(QStringLiteral("x"));
            menu->popup(parent->mapToGlobal(QPoint(10, 10)));
            return static_cast<QWidget*>(menu);
        },
        [](QWidget* parent) {
            auto* box = new QDialog(parent);
            box->setModal(true);
            box->show();
            QApplication::setActiveWindow(box);
            return static_cast<QWidget*>(box);
        },
    };
    Build(12, 2, 1, 0, 100, 100);
    for (const auto& take : takers) {
        grid.OnVScroll(kScrollToStart);
        grid.SetFocusCell({});  // a press on the focus cell would start an edit
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
        QTest::mousePress(vp(), Qt::LeftButton, Qt::NoModifier, CentreOf(1, 0));
        QTest::mouseMove(vp(), QPoint(20, 130));
        ASSERT_TRUE(grid.IsAutoScrolling());
        // The unique_ptr deletes the taker before the release that ends the round.
        std::unique_ptr<QWidget> taker(take(&grid));
        QTest::qWait(20);
        EXPECT_FALSE(grid.IsAutoScrolling());
        const int pos = grid.GetScrollPos(true);
        QTest::qWait(100);
        EXPECT_EQ(grid.GetScrollPos(true), pos) << "no row scrolled after the mouse went";
        taker.reset();
        QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 130));
    }
}

TEST_F(GridMouse, TheWheelScrollsLinesOfRows)
{
    Build(12, 2, 1, 0, 100, 100);
    QWheelEvent down(QPointF(20, 40), vp()->mapToGlobal(QPointF(20, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp(), &down);
    // One notch scrolls the platform's wheel-lines setting in 20-pixel rows, capped at the
    // maximum; with 3 lines that is 60.
    EXPECT_EQ(grid.GetScrollPos(true), std::min(20 * QApplication::wheelScrollLines(), grid.GetScrollMax(true)));
}

}  // namespace
