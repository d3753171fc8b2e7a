// The toolbars the user arranges, offscreen: the customise button of every
// bar, the dialog's bars (shown or hidden, made, renamed, deleted, reset),
// its commands and keys, a user image on a button, the combos put back by
// a reset, and all of it back after a restart; a damaged arrangement gives
// the default bars, told once. Dragging buttons needs a desktop (tests/
// desktop/ToolbarDrag).
#include <optional>

#include <QComboBox>
#include <QImage>
#include <QInputDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "app/commands/CommandIds.h"
#include "app/frame/CustomizeDialog.h"
#include "app/frame/MenuResource.h"
#include "app/frame/ToolbarCustomizer.h"
#include "foundation/Edition.h"
#include "foundation/FoundationGlobals.h"
#include "support/MainWindowFixture.h"
#include "tests/app/FakeDialogs.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kStandard = 129;
constexpr int kZoom = 32860;
constexpr int kUser = ToolbarArrangement::kFirstUserToolbar;

class ToolbarCustomizing : public MainWindowFixture {
protected:
    // The fake dialogs answer after the reset of the fixture's start.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        fake.emplace();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        fake.reset();
    }

    std::vector<int> Ids(int bar) const
    {
        std::vector<int> ids;
        for (const ToolButtonEntry& button : window->Toolbars().Arrangement().Find(bar)->buttons)
            ids.push_back(button.id);
        EXPECT_EQ(ids.size(), window->Toolbars().Buttons(bar).size());
        return ids;
    }
    int IndexOf(int bar, int id) const
    {
        const std::vector<int> ids = Ids(bar);
        return int(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
    // Where a combo's window stands: the bar that shows it.
    static QToolBar* BarOf(QComboBox& combo) { return qobject_cast<QToolBar*>(combo.parentWidget()); }
    void Restart()
    {
        window->close();
        window = std::make_unique<MainWindow>();
        window->resize(1200, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    template <class T>
    T& Find(QWidget& in, const QString& name)
    {
        T* found = in.findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return *found;
    }
    void SelectBar(QListWidget& bars, int id)
    {
        for (int row = 0; row < bars.count(); ++row)
            if (bars.item(row)->data(Qt::UserRole).toInt() == id)
                bars.setCurrentRow(row);
    }
    // The user images beside the program: red, green, blue.
    void WriteUserImages() const
    {
        QImage strip(48, 16, QImage::Format_RGB32);
        QPainter painter(&strip);
        painter.fillRect(0, 0, 16, 16, Qt::red);
        painter.fillRect(16, 0, 16, 16, Qt::green);
        painter.fillRect(32, 0, 16, 16, Qt::blue);
        painter.end();
        ASSERT_TRUE(strip.save(dir.filePath(u"UserImages.bmp"_s)));
    }

    std::optional<FakeDialogs> fake;
};

TEST_F(ToolbarCustomizing, EveryBarEndsWithItsCustomiseButton)
{
    for (const int bar : {kStandard, kZoom}) {
        auto* button = window->Toolbars().Bar(bar)->findChild<QToolButton*>(u"CustomizeButton"_s);
        ASSERT_TRUE(button) << bar;
        ASSERT_TRUE(button->defaultAction()->menu());
        QAction* customize = button->defaultAction()->menu()->actions().front();
        EXPECT_EQ(customize->data().toInt(), kCustomizeCommand);
        EXPECT_EQ(customize->text(), u"自定义..."_s);
        customize->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChild<CustomizeDialog*>(); }));
        EXPECT_TRUE(window->findChild<CustomizeDialog*>()->isVisible());
    }
    EXPECT_EQ(window->findChildren<CustomizeDialog*>().size(), 1);  // one dialog, raised again
}

TEST_F(ToolbarCustomizing, TheDialogMakesRenamesHidesAndDeletesUserBars)
{
    CustomizeDialog& dialog = window->OpenCustomizeDialog();
    auto& bars = Find<QListWidget>(dialog, u"Toolbars"_s);
    ASSERT_EQ(bars.count(), 2);
    EXPECT_EQ(bars.item(0)->text(), u"標準"_s);
    EXPECT_EQ(bars.item(1)->text(), u"縮放"_s);
    EXPECT_FALSE(Find<QPushButton>(dialog, u"DeleteToolbar"_s).isEnabled());  // a built-in bar

    fake->OnRun([](QDialog& ask) {
        auto& input = static_cast<QInputDialog&>(ask);
        EXPECT_EQ(input.textValue(), u"自定义 1"_s);
        input.setTextValue(u"我的工具欄"_s);
        return true;
    });
    Find<QPushButton>(dialog, u"NewToolbar"_s).click();
    QToolBar* mine = window->Toolbars().Bar(kUser);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->windowTitle(), u"我的工具欄"_s);
    EXPECT_TRUE(mine->findChild<QToolButton*>(u"CustomizeButton"_s));
    ASSERT_EQ(bars.count(), 3);
    EXPECT_EQ(bars.currentItem()->text(), u"我的工具欄"_s);
    EXPECT_EQ(bars.currentItem()->checkState(), Qt::Checked);
    EXPECT_TRUE(mine->isVisible());  // made while the window shows

    fake->OnRun([](QDialog& ask) {
        static_cast<QInputDialog&>(ask).setTextValue(u"排版"_s);
        return true;
    });
    Find<QPushButton>(dialog, u"RenameToolbar"_s).click();
    EXPECT_EQ(mine->windowTitle(), u"排版"_s);
    EXPECT_EQ(bars.currentItem()->text(), u"排版"_s);

    bars.currentItem()->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(mine->isHidden());
    bars.item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(window->Toolbars().Bar(kStandard)->isHidden());
    bars.item(0)->setCheckState(Qt::Checked);

    // Ten user bars at most.
    for (int i = 2; i <= 10; ++i) {
        fake->OnRun([](QDialog&) { return true; });
        Find<QPushButton>(dialog, u"NewToolbar"_s).click();
    }
    EXPECT_EQ(window->Toolbars().Arrangement().UserBarCount(), 10);
    EXPECT_FALSE(Find<QPushButton>(dialog, u"NewToolbar"_s).isEnabled());
    SelectBar(bars, kUser);
    Find<QPushButton>(dialog, u"DeleteToolbar"_s).click();
    EXPECT_FALSE(window->Toolbars().Bar(kUser));
    EXPECT_TRUE(Find<QPushButton>(dialog, u"NewToolbar"_s).isEnabled());
}

TEST_F(ToolbarCustomizing, TheCommandsPageListsTheMenusCommands)
{
    CustomizeDialog& dialog = window->OpenCustomizeDialog();
    auto& categories = Find<QListWidget>(dialog, u"Categories"_s);
    auto& commands = Find<QListWidget>(dialog, u"Commands"_s);
    QStringList names;
    for (int row = 0; row < categories.count(); ++row)
        names << categories.item(row)->text();
    EXPECT_EQ(names, QStringList({u"文件"_s, u"編輯"_s, u"視圖"_s, u"設置"_s, u"幫助"_s, u"其他"_s}));
    ASSERT_EQ(categories.currentRow(), 0);
    EXPECT_EQ(commands.count(), 15);
    EXPECT_EQ(commands.item(0)->text(), u"新建"_s);
    EXPECT_EQ(commands.item(0)->data(Qt::UserRole).toInt(), Cmd::FileNew);
    EXPECT_TRUE(commands.dragEnabled());
    categories.setCurrentRow(2);
    EXPECT_EQ(commands.item(commands.count() - 1)->data(Qt::UserRole).toInt(), Cmd::LookLast);  // the looks too
}

// Resetting a bar puts its combo back as the bar first had it: the page
// combo from wherever it went, the zoom combo with its ten entries and the
// zoom in use selected.
TEST_F(ToolbarCustomizing, ResetPutsBackBothCombos)
{
    ToolbarCustomizer& bars = window->Toolbars();
    const std::vector<int> standard = Ids(kStandard);
    const std::vector<int> zoom = Ids(kZoom);
    ASSERT_TRUE(bars.Move(kStandard, IndexOf(kStandard, Cmd::PageCombo), kZoom, 0));
    EXPECT_EQ(BarOf(window->PageCombo()), bars.Bar(kZoom));
    ASSERT_TRUE(bars.Remove(kStandard, 0));
    ASSERT_TRUE(bars.Remove(kZoom, IndexOf(kZoom, Cmd::ZoomCombo)));
    EXPECT_FALSE(window->ZoomCombo().isVisible());
    window->ZoomCombo().clear();
    g_ZoomIndex = 5;

    CustomizeDialog& dialog = window->OpenCustomizeDialog();
    auto& list = Find<QListWidget>(dialog, u"Toolbars"_s);
    SelectBar(list, kStandard);
    Find<QPushButton>(dialog, u"ResetToolbar"_s).click();
    SelectBar(list, kZoom);
    Find<QPushButton>(dialog, u"ResetToolbar"_s).click();
    EXPECT_EQ(Ids(kStandard), standard);
    EXPECT_EQ(Ids(kZoom), zoom);
    EXPECT_EQ(BarOf(window->PageCombo()), bars.Bar(kStandard));
    EXPECT_EQ(BarOf(window->ZoomCombo()), bars.Bar(kZoom));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->PageCombo().isVisible(); }));  // once the bars are laid out
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->ZoomCombo().isVisible(); }));
    EXPECT_EQ(window->PageCombo().width(), 80);
    EXPECT_EQ(window->ZoomCombo().width(), 80);
    ASSERT_EQ(window->ZoomCombo().count(), 10);
    EXPECT_EQ(window->ZoomCombo().itemText(9), u"適合頁面"_s);
    EXPECT_EQ(window->ZoomCombo().currentIndex(), 5);
    // The combo still works: a choice zooms.
    window->ZoomCombo().activated(2);
    EXPECT_EQ(g_ZoomIndex, 2);
}

// The arrangement, the user bars with their titles, places and user images,
// the keys given and the shown states come back after a restart.
TEST_F(ToolbarCustomizing, EverythingIsKeptAcrossARestart)
{
    WriteUserImages();
    CustomizeDialog& dialog = window->OpenCustomizeDialog();
    ToolbarCustomizer& bars = window->Toolbars();
    ASSERT_EQ(bars.UserImages().size(), 3u);
    const int user = bars.AddUserBar(u"我的"_s);
    ASSERT_EQ(user, kUser);
    ASSERT_TRUE(bars.Insert(user, 0, Cmd::FileSave));
    ASSERT_TRUE(bars.Insert(user, 1, Cmd::Find));
    ASSERT_TRUE(bars.SetImage(user, 1, 2));
    ASSERT_TRUE(bars.Move(kStandard, 0, kStandard, 3));
    window->removeToolBar(bars.Bar(user));
    window->addToolBar(Qt::LeftToolBarArea, bars.Bar(user));
    bars.Bar(user)->show();
    ASSERT_TRUE(bars.SetVisible(kZoom, false));
    const std::vector<int> standard = Ids(kStandard);
    // The save command gets Ctrl+Shift+S on the keyboard page.
    auto& category = Find<QComboBox>(dialog, u"KeyCategory"_s);
    auto& commands = Find<QListWidget>(dialog, u"KeyCommands"_s);
    category.setCurrentIndex(0);
    for (int row = 0; row < commands.count(); ++row)
        if (commands.item(row)->data(Qt::UserRole).toInt() == Cmd::FileSave)
            commands.setCurrentRow(row);
    EXPECT_EQ(Find<QListWidget>(dialog, u"CurrentKeys"_s).item(0)->text(),
              QKeySequence(u"Ctrl+S"_s).toString(QKeySequence::NativeText));
    Find<QKeySequenceEdit>(dialog, u"NewKey"_s).setKeySequence(QKeySequence(u"Ctrl+N"_s));
    EXPECT_EQ(Find<QLabel>(dialog, u"AssignedTo"_s).text(), u"当前分配给: 新建"_s);
    Find<QPushButton>(dialog, u"AssignKey"_s).click();
    EXPECT_TRUE(window->ActionsOf(Cmd::FileNew).front()->shortcuts().isEmpty());  // taken from 新建
    EXPECT_EQ(Find<QListWidget>(dialog, u"CurrentKeys"_s).count(), 2);

    // The program's folder found afresh at the start, as a program's is.
    g_ProgramFolder.clear();
    qputenv("VELLUMOR_HOME", dir.path().toLocal8Bit());
    Restart();
    qunsetenv("VELLUMOR_HOME");
    ToolbarCustomizer& again = window->Toolbars();
    EXPECT_EQ(Ids(kStandard), standard);
    EXPECT_EQ(Ids(kUser), (std::vector<int>{Cmd::FileSave, Cmd::Find}));
    ASSERT_TRUE(again.Bar(kUser));
    EXPECT_EQ(again.Bar(kUser)->windowTitle(), u"我的"_s);
    EXPECT_EQ(window->toolBarArea(again.Bar(kUser)), Qt::LeftToolBarArea);
    EXPECT_TRUE(again.Bar(kZoom)->isHidden());
    EXPECT_EQ(again.UserImages().size(), 3u);  // loaded for the button that shows one
    EXPECT_EQ(again.Buttons(kUser)[1]->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    QAction* save = nullptr;
    for (QAction* action : window->ActionsOf(Cmd::FileSave))
        if (!action->shortcuts().isEmpty())
            save = action;
    ASSERT_TRUE(save);
    EXPECT_EQ(save->shortcuts(), (QList<QKeySequence>{QKeySequence(u"Ctrl+S"_s), QKeySequence(u"Ctrl+N"_s)}));
    EXPECT_TRUE(window->ActionsOf(Cmd::FileNew).front()->shortcuts().isEmpty());

    // 全部重置 gives the keys of the accelerator table back.
    CustomizeDialog& dialog2 = window->OpenCustomizeDialog();
    Find<QPushButton>(dialog2, u"ResetKeys"_s).click();
    EXPECT_EQ(window->ActionsOf(Cmd::FileNew).front()->shortcut(), QKeySequence(u"Ctrl+N"_s));
    EXPECT_EQ(save->shortcuts(), QList<QKeySequence>{QKeySequence(u"Ctrl+S"_s)});
}

TEST_F(ToolbarCustomizing, ADamagedArrangementOrKeyTableGivesTheDefaultsToldOnce)
{
    const std::vector<int> standard = Ids(kStandard);
    window->close();
    window.reset();
    QSettings profile(u"raze"_s, g_Edition->ProgramName());
    profile.setValue(u"Customization/Toolbars"_s, QByteArray("[{\"id\":129"));
    // Ctrl+N given to two commands
    profile.setValue(u"Customization/Keys"_s, QByteArray(R"({"57603":["Ctrl+N"],"57600":["Ctrl+N"]})"));
    profile.sync();
    prompter.ExpectTell(u"鍵盤的設置已損壞，已恢復默認按鍵。"_s);
    prompter.ExpectTell(u"工具欄的佈置已損壞，已恢復默認佈置。"_s);
    window = std::make_unique<MainWindow>();
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(Ids(kStandard), standard);
    EXPECT_TRUE(window->Toolbars().Bar(kZoom));
    EXPECT_EQ(window->ActionsOf(Cmd::FileNew).front()->shortcut(), QKeySequence(u"Ctrl+N"_s));
    // The next start finds nothing damaged and says nothing.
    window.reset();
    window = std::make_unique<MainWindow>();
    EXPECT_EQ(Ids(kStandard), standard);
}

// The window goes while the dialog is open: the window's children go in the
// order they were made, so the dialog ends after the bars' customizer.
TEST_F(ToolbarCustomizing, TheWindowGoesWithTheDialogOpen)
{
    QPointer<CustomizeDialog> dialog = &window->OpenCustomizeDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    window.reset();
    EXPECT_TRUE(dialog.isNull());
}

}  // namespace
