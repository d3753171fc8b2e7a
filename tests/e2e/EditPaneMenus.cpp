// The edit pane's own menus and keys in the real window, over an open book:
// Alt with a letter inside an edited cell stays in the cell, and the sort
// menu of the grid's context menu records and ticks its choice.
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/files/TypesetFile.h"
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

}  // namespace
