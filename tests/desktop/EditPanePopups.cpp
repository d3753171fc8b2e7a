// Popups over the edit pane on a desktop, where a popup takes the keyboard:
// a menu of the menu bar or the grid's context menu opened while a cell is
// edited leaves the edit open, and a right click on a row of the grid pops
// the grid's context menu up as one below the rows does.
#include <QApplication>
#include <QCursor>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>

#include "app/panes/EditView.h"
#include "app/view/CollatorView.h"
#include "desktop/Desktop.h"
#include "grid/InPlaceEdit.h"
#include "support/GridRows.h"
#include "support/MainWindowFixture.h"
#include "grid/TitleTip.h"
#include "tests/app/BookFixture.h"
#include "typeset/TypesetGlobals.h"

using namespace Qt::StringLiterals;

namespace {

class EditPanePopups : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop::WindowManagerRuns());
        MainWindowFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        OpenBookInWindow(disk, *window);
        if (HasFatalFailure())
            return;
        row = GridRowOf(List(), List().FirstPage(), 0);
        ASSERT_GT(row, 0);
    }
    TEditList& List() { return window->EditView().List(); }
    // The centre of a cell in the main window's coordinates.
    QPoint InWindow(int cellRow)
    {
        WinRect rect;
        EXPECT_TRUE(List().GetCellRect(cellRow, 0, &rect));
        const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        return List().viewport()->mapTo(window.get(), centre);
    }
    // A click through the window, as the system delivers one: a right press
    // becomes a context-menu request there.
    void Click(Qt::MouseButton button, QPoint inWindow)
    {
        QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, inWindow);
        QApplication::processEvents();
    }
    // Opens an editor on the first line's cell by a click on the focus cell.
    CInPlaceEdit* EditFirstLine()
    {
        Click(Qt::LeftButton, InWindow(row));
        Click(Qt::LeftButton, InWindow(row));
        EXPECT_TRUE(QTest::qWaitFor([&] { return List().InPlaceEditor() && List().InPlaceEditor()->hasFocus(); }, 5000));
        if (CInPlaceEdit* editor = List().InPlaceEditor())
            editor->installEventFilter(&focusOuts);
        return List().InPlaceEditor();
    }
    // The popup menu shown, waited for; null when none comes.
    static QMenu* ShownPopup()
    {
        (void)QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, 5000);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static void CloseWithEscape(QMenu* menu)
    {
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
        QTest::qWait(100);
    }
    // A popup over the edit left it open: first the focus-out that would
    // end the edit has come (a popup that never took the keyboard would
    // leave the edit open too), then the edit is still there after it.
    void ExpectTheEditOutlives(const std::string& popup, CInPlaceEdit* editor)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusOuts.count > 0; }, 5000))
            << popup << " never took the keyboard from the editor";
        QTest::qWait(200);
        EXPECT_EQ(List().InPlaceEditor(), editor) << popup << " ended the edit";
        EXPECT_TRUE(g_CellEditing) << popup;
        focusOuts.count = 0;
    }

    // Counts the focus-outs of the widget it watches.
    struct FocusOutCounter : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::FocusOut;
            return false;
        }
    } focusOuts;

    BookOnDisk disk{{4}};
    int row = 0;
};

TEST_F(EditPanePopups, AMenuOverAnEditedCellLeavesTheEditOpen)
{
    CInPlaceEdit* editor = EditFirstLine();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, u"xy"_s);
    const QString typed = editor->text();

    // A menu of the menu bar, opened by the mouse.
    QMenuBar* bar = window->menuBar();
    QAction* first = bar->actions().front();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(first).center());
    QMenu* menu = ShownPopup();
    ASSERT_TRUE(menu) << "the menu bar's menu did not open";
    ExpectTheEditOutlives("the menu bar's menu", editor);
    CloseWithEscape(menu);
    ASSERT_EQ(List().InPlaceEditor(), editor);
    EXPECT_EQ(editor->text(), typed);
    // The menu bar, walked by the keys now, gives them back to the cell
    // on a second Escape.
    if (QWidget* walking = QApplication::focusWidget(); walking != editor)
        QTest::keyClick(walking, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 5000));
    ASSERT_EQ(List().InPlaceEditor(), editor);
    focusOuts.count = 0;

    // The grid's own context menu, by a right click on another row, and the
    // editor's, by one on the edited row.
    for (const int on : {row + 1, row}) {
        Click(Qt::RightButton, InWindow(on));
        menu = ShownPopup();
        ASSERT_TRUE(menu) << "no context menu over row " << on;
        ExpectTheEditOutlives("the context menu over row " + std::to_string(on), editor);
        CloseWithEscape(menu);
        ASSERT_EQ(List().InPlaceEditor(), editor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 5000));
        focusOuts.count = 0;
    }
    QTest::keyClick(QGuiApplication::focusWindow(), 'z');
    EXPECT_EQ(editor->text(), typed + u'z');
    const QString stored = editor->text();

    // The edit still ends and stores its text when the focus goes elsewhere.
    window->View().setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return List().InPlaceEditor() == nullptr; }, 5000));
    EXPECT_FALSE(g_CellEditing);
    EXPECT_EQ(List().GetItemText(row, 0), stored);
}

TEST_F(EditPanePopups, ARightClickOnARowShowsTheGridsMenu)
{
    // A real click of the X server at a point of the grid's viewport.
    auto rightClickAt = [&](QPoint viewportPoint) {
        const QPoint at = List().viewport()->mapToGlobal(viewportPoint);
        EXPECT_TRUE(desktop::XDoTool(
            {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"3"_s}));
        QMenu* menu = ShownPopup();
        const QString title = menu ? menu->title() : QString();
        if (menu)
            CloseWithEscape(menu);
        return title;
    };
    // The first line too long for its row: its title tip shows over it.
    g_PageTable.pages[0].lines[0].text = QString(60, QChar(0x6587));
    List().LoadPage();
    WinRect cell;
    ASSERT_TRUE(List().GetCellRect(row, 0, &cell));
    QCursor::setPos(List().viewport()->mapToGlobal(QPoint(cell.left + 3, cell.top - 4)));
    QTest::qWait(100);
    const QPoint onLine(cell.left + 10, (cell.top + cell.bottom) / 2);
    QCursor::setPos(List().viewport()->mapToGlobal(onLine));
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().TitleTip()->isVisible(); }, 1000));
    QTest::qWait(300);
    // The tip stays under the resting pointer, and the click goes through
    // it to the grid.
    ASSERT_TRUE(List().TitleTip()->isVisible());
    EXPECT_EQ(rightClickAt(onLine), u"排序"_s) << "no menu over the row under its tip";

    // A row whose line fits, and below the rows.
    const int last = List().GetRowCount() - 1;
    ASSERT_TRUE(List().GetCellRect(last, 0, &cell));
    EXPECT_EQ(rightClickAt(QPoint(cell.left + 10, (cell.top + cell.bottom) / 2)), u"排序"_s) << "no menu over a row";
    ASSERT_LT(cell.bottom + 10, List().viewport()->height())
        << "the grid is full: no room below its rows (" << List().GetRowCount() << " rows)";
    EXPECT_EQ(rightClickAt(QPoint(10, List().viewport()->height() - 5)), u"排序"_s) << "no menu below the rows";
}

}  // namespace
