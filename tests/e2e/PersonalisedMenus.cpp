// The menus show their basic commands and those the user has used at once,
// the rest when expanded (its item chosen, or the menu rested on); a closed
// menu keeps every item and key; the use and the full-menus option are kept
// across a restart.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

#include "app/commands/CommandIds.h"
#include "app/frame/CustomizeDialog.h"
#include "app/frame/PersonalMenus.h"
#include "support/MainWindowFixture.h"

using namespace Qt::StringLiterals;

namespace {

class PersonalisedMenus : public MainWindowFixture {
protected:
    QMenu& Menu(const QString& title)
    {
        for (QAction* action : window->menuBar()->actions())
            if (action->text() == title)
                return *action->menu();
        ADD_FAILURE() << title.toStdString();
        return *window->menuBar()->actions().front()->menu();
    }
    // Opens a menu as a click on the bar would.
    QMenu& Open(const QString& title)
    {
        QMenu& menu = Menu(title);
        menu.popup(window->mapToGlobal(QPoint(10, 30)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
        return menu;
    }
    static std::vector<int> Shown(const QMenu& menu)
    {
        std::vector<int> ids;
        for (const QAction* action : menu.actions())
            if (action->isVisible() && !action->isSeparator() && action->data().toInt() != 0)
                ids.push_back(action->data().toInt());
        return ids;
    }
    void Restart()
    {
        window->close();
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

const std::vector<int> kFileBasic = {Cmd::FileNew,     Cmd::OpenText,   Cmd::OpenProject, Cmd::SaveProject,
                                     Cmd::MakeTypeset, Cmd::OpenTypeset, Cmd::SaveVolume,  Cmd::SaveLayout,
                                     Cmd::Print,       Cmd::PrintPreview, Cmd::PrintSetup, Cmd::Exit};
const std::vector<int> kFileWhole = {Cmd::FileNew,     Cmd::OpenText,     Cmd::OpenProject,     Cmd::SaveProject,
                                     Cmd::FileSave,    Cmd::MakeTypeset,  Cmd::OpenTypeset,     Cmd::SaveVolume,
                                     Cmd::SaveLayout,  Cmd::ExportBookmarks, Cmd::ExportParams, Cmd::Print,
                                     Cmd::PrintPreview, Cmd::PrintSetup,  Cmd::Exit};

TEST_F(PersonalisedMenus, BasicCommandsFirstTheRestOnTheExpandItem)
{
    window->Personal().SetDelay(60000);
    QMenu& file = Open(u"文件(&F)"_s);
    EXPECT_EQ(Shown(file), kFileBasic);
    QAction* expand = window->Personal().ExpandItem(&file);
    ASSERT_TRUE(expand);
    EXPECT_TRUE(expand->isVisible());
    // Chosen, the item shows the rest and the menu stays open.
    QTest::mouseClick(&file, Qt::LeftButton, {}, file.actionGeometry(expand).center());
    EXPECT_TRUE(file.isVisible());
    EXPECT_EQ(Shown(file), kFileWhole);
    EXPECT_FALSE(window->Personal().ExpandItem(&file));
    file.hide();

    QMenu& edit = Open(u"編輯(&E)"_s);
    EXPECT_EQ(Shown(edit), std::vector<int>{Cmd::Find});
    edit.hide();
    // Closed, a menu holds every item again, each with its keys.
    EXPECT_EQ(Shown(edit).size(), 8u);
    EXPECT_FALSE(window->Personal().ExpandItem(&edit));
    EXPECT_EQ(window->ActionsOf(Cmd::Cut).front()->shortcut(), QKeySequence(u"Ctrl+X"_s));
    // A menu none of whose commands is basic or used shows whole.
    QMenu& view = Open(u"視圖(&V)"_s);
    EXPECT_FALSE(window->Personal().ExpandItem(&view));
    EXPECT_TRUE(window->ActionsOf(Cmd::ZoomIn).front()->isVisible());
    view.hide();
}

TEST_F(PersonalisedMenus, ARestedOnMenuShowsWhole)
{
    window->Personal().SetDelay(50);
    QMenu& file = Open(u"文件(&F)"_s);
    EXPECT_EQ(Shown(file), kFileBasic);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(file) == kFileWhole; }));
    file.hide();
}

TEST_F(PersonalisedMenus, AUsedCommandShowsAtOnceAlsoAfterARestart)
{
    window->Personal().SetDelay(60000);
    // Ctrl+S: the save command, not basic; with nothing open it does nothing.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QMenu& file = Open(u"文件(&F)"_s);
    std::vector<int> shown = kFileBasic;
    shown.insert(shown.begin() + 4, Cmd::FileSave);
    EXPECT_EQ(Shown(file), shown);
    file.hide();

    Restart();
    window->Personal().SetDelay(60000);
    QMenu& again = Open(u"文件(&F)"_s);
    EXPECT_EQ(Shown(again), shown);
    again.hide();
}

TEST_F(PersonalisedMenus, TheFullMenusOptionTurnsItOffAndIsKept)
{
    CustomizeDialog& dialog = window->OpenCustomizeDialog();
    auto* full = dialog.findChild<QCheckBox*>(u"AlwaysFullMenus"_s);
    auto* delay = dialog.findChild<QCheckBox*>(u"FullMenusAfterDelay"_s);
    ASSERT_TRUE(full && delay);
    EXPECT_FALSE(full->isChecked());
    EXPECT_TRUE(delay->isChecked());
    full->click();
    EXPECT_FALSE(delay->isEnabled());
    dialog.close();
    QTest::qWait(10);  // the dialog goes before a menu can pop up
    QMenu& file = Open(u"文件(&F)"_s);
    EXPECT_EQ(Shown(file), kFileWhole);
    EXPECT_FALSE(window->Personal().ExpandItem(&file));
    file.hide();

    Restart();
    EXPECT_TRUE(window->Usage().alwaysFull);
    QMenu& again = Open(u"編輯(&E)"_s);
    EXPECT_EQ(Shown(again).size(), 8u);
    again.hide();
}

}  // namespace
