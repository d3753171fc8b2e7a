// The edit pane's own menus and keys in the real window, over an open book:
// Alt with a letter inside an edited cell stays in the cell, and the sort
// menu of the grid's context menu records and ticks its choice.
#include <optional>
#include <vector>

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/commands/CommandIds.h"
#include "app/commands/ContextMenus.h"
#include "app/files/TypesetFile.h"
#include "app/frame/PersonalMenus.h"
#include "app/panes/EditViewToolBar.h"
#include "app/navigation/VolumeNavigation.h"
#include "app/panes/EditView.h"
#include "app/view/CollatorView.h"
#include "grid/InPlaceEdit.h"
#include "support/GridRows.h"
#include "support/MainWindowFixture.h"
#include "tests/app/BookFixture.h"

using namespace Qt::StringLiterals;

namespace {

class EditPaneMenus : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        {
            TBookList scratch;
            disk.WriteTypeset(disk.Scan(scratch));
        }
        ASSERT_TRUE(window->OpenFile(disk.TypesetPath()));
        window->EditDock().show();
        window->EditDock().raise();
        QApplication::processEvents();
    }
    TEditList& List() { return window->EditView().List(); }
    // Opens an editor on the first line's cell, its text kept.
    CInPlaceEdit* EditFirstLine()
    {
        const int row = GridRowOf(List(), List().FirstPage(), 0);
        EXPECT_GT(row, 0);
        List().setFocus();
        List().SetFocusCell({row, 0});
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&List(), &press);
        return List().InPlaceEditor();
    }
    // The menu the window has popped up, if any; closed on the way out.
    static QString PoppedUpMenu()
    {
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return {};
        const QString title = menu->title();
        menu->close();
        QApplication::processEvents();
        return title;
    }

    BookOnDisk disk{{4}};
};

TEST_F(EditPaneMenus, AltWithALetterInAnEditedCellStaysInTheCell)
{
    // Outside a cell, Alt+E opens the 編輯 menu.
    window->View().setFocus();
    QTest::keyClick(&window->View(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(PoppedUpMenu(), u"編輯(&E)"_s);

    CInPlaceEdit* editor = EditFirstLine();
    ASSERT_TRUE(editor);
    const QString text = editor->text();
    QTest::keyClick(editor, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(editor, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(PoppedUpMenu(), QString()) << "no menu while the cell is edited";
    ASSERT_EQ(List().InPlaceEditor(), editor) << "the edit goes on";
    EXPECT_EQ(editor->text(), text) << "and nothing was typed";
    EXPECT_TRUE(g_CellEditing);
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(g_CellEditing);
}

// A right click on the grid pops up the sort orders; the one chosen is
// ticked the next time, and the grid's rows stay as they were.
TEST_F(EditPaneMenus, TheGridsContextMenuTicksTheSortOrderChosen)
{
    EXPECT_EQ(ContextMenus().MenuIdOf(u"編輯"_s), kEditContextMenu);
    EXPECT_EQ(ContextMenus().MenuIdOf(u"資源管理器"_s), kExplorerContextMenu);

    TEditList& list = List();
    std::vector<QString> rows;
    for (int row = 0; row < list.GetRowCount(); ++row)
        rows.push_back(list.GetItemText(row, 0));
    // Clicked through the window, as the system delivers a click: that is
    // what turns a right press into a context-menu request.
    const QPoint onGrid = list.viewport()->mapTo(window.get(), list.viewport()->rect().center());

    // Right click, then the menu's item by the mouse; gives the items' ticks.
    auto rightClick = [&](const QString& choose) {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, onGrid);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        std::vector<int> ticked;
        EXPECT_TRUE(menu) << "a menu pops up";
        if (!menu)
            return ticked;
        EXPECT_EQ(menu->title(), u"排序"_s);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isChecked())
                ticked.push_back(action->data().toInt());
            if (action->text() == choose)
                chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
        else
            menu->close();
        QApplication::processEvents();
        return ticked;
    };
    EXPECT_EQ(rightClick(u"按類型排序(&T)"_s), std::vector<int>{});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window->EditView().SortChoice(), Cmd::SortByType);
    EXPECT_EQ(rightClick(u"按類型分组(&Y)"_s), std::vector<int>{Cmd::SortByType});
    EXPECT_EQ(rightClick(QString()), std::vector<int>{Cmd::GroupByType});
    ASSERT_EQ(list.GetRowCount(), int(rows.size()));
    for (int row = 0; row < list.GetRowCount(); ++row)
        EXPECT_EQ(list.GetItemText(row, 0), rows[size_t(row)]) << "no sorting";
    // The same commands through the window, as the table of commands has them.
    ASSERT_TRUE(window->Dispatch(Cmd::SortAlphabetic));
    window->UpdateCommandUI();
    EXPECT_EQ(window->Commands().IsChecked(Cmd::SortAlphabetic), std::optional<bool>(true));
    EXPECT_EQ(rightClick(QString()), std::vector<int>{Cmd::SortAlphabetic});
}

// 當前頁增加印章, chosen from the 編輯 menu on a book's page, is there to be
// chosen and leaves the page and the volume as they were.
TEST_F(EditPaneMenus, TheSealCommandFromItsMenuChangesNothing)
{
    // Each page's centre text, seal count and lines.
    auto pages = [] {
        QStringList texts;
        for (const TPageRec& page : g_PageTable.pages) {
            texts << page.centreText << QString::number(page.seals.Size());
            for (const TPageLine& line : page.lines)
                texts << line.text;
        }
        return texts;
    };
    const QStringList before = pages();
    ASSERT_FALSE(before.isEmpty());
    window->View().setFocus();
    QTest::keyClick(&window->View(), Qt::Key_E, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // The menu shows its basic commands first; its expand item, the rest.
    QAction* expand = window->Personal().ExpandItem(menu);
    ASSERT_TRUE(expand);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(expand).center());
    QAction* seal = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == u"當前頁增加印章"_s)
            seal = action;
    ASSERT_TRUE(seal);
    EXPECT_TRUE(seal->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(seal).center());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "chosen";
    EXPECT_FALSE(g_VolumeDirty);
    EXPECT_EQ(pages(), before);
    // With a centre text on the page it is disabled, as adding one is.
    ASSERT_TRUE(window->Dispatch(Cmd::AddCentreText));
    window->UpdateCommandUI();
    EXPECT_FALSE(seal->isEnabled());
}

// The pane's toolbar sits empty and locked across the top; the grid fills
// the rest inset by one pixel, framed; the menu-button class shows the
// pane's images.
TEST_F(EditPaneMenus, ThePaneHoldsAnEmptyToolbarAboveTheFramedGrid)
{
    TEditView& pane = window->EditView();
    const TEditToolBar& bar = pane.ToolBar();
    EXPECT_TRUE(bar.actions().isEmpty());
    EXPECT_FALSE(bar.isMovable());
    EXPECT_EQ(bar.geometry().top(), 0);
    EXPECT_EQ(bar.width(), pane.width());
    const QRect grid = pane.List().geometry();
    EXPECT_EQ(grid.top(), bar.geometry().bottom() + 2);
    EXPECT_EQ(grid.left(), 1);
    EXPECT_EQ(grid.right(), pane.width() - 2);
    const QImage shot = pane.grab().toImage();
    EXPECT_EQ(shot.pixel(0, grid.center().y()), pane.palette().color(QPalette::Dark).rgb()) << "the frame";

    ASSERT_EQ(pane.Images().GetImageCount(), 4);
    EXPECT_EQ(pane.Images().ImageSize(), QSize(16, 16));
    TEditViewMenuButton button(pane.Images());
    button.SetImage(Cmd::GroupByType - Cmd::SortFirst);
    EXPECT_EQ(button.Image(), 3);
    EXPECT_FALSE(button.icon().isNull());
}

}  // namespace
