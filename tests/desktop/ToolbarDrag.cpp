// Toolbar buttons dragged on a desktop, with the pointer moved by the X
// server's test input: while the customise dialog is open a plain drag
// moves a button within its bar or to another, and off every bar removes
// it; a command dragged from the dialog's list lands on a bar; and Alt with
// a press begins the same drag with the dialog closed.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QToolBar>

#include "app/commands/CommandIds.h"
#include "app/frame/CustomizeDialog.h"
#include "app/frame/ToolbarCustomizer.h"
#include "app/view/CollatorView.h"
#include "desktop/Desktop.h"
#include "support/MainWindowFixture.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kStandard = 129;
constexpr int kZoom = 32860;

class ToolbarDrag : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop::WindowManagerRuns());
        MainWindowFixture::SetUp();
    }
    std::vector<int> Ids(int bar) const
    {
        std::vector<int> ids;
        for (const ToolButtonEntry& button : window->Toolbars().Arrangement().Find(bar)->buttons)
            ids.push_back(button.id);
        return ids;
    }
    QWidget* ButtonOf(int bar, int index) const
    {
        return window->Toolbars().Bar(bar)->widgetForAction(window->Toolbars().Buttons(bar)[size_t(index)]);
    }
    static QPoint Centre(const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }
    // The pointer as a hand moves it: xdotool's steps, run while the
    // program's event loop turns (a drag runs its own loop inside).
    static void Pointer(const QStringList& steps)
    {
        ASSERT_TRUE(desktop::XDoTool(steps));
        QTest::qWait(100);
    }
    static QStringList Move(QPoint to)
    {
        return {u"mousemove"_s, u"--sync"_s, QString::number(to.x()), QString::number(to.y()), u"sleep"_s, u"0.1"_s};
    }
    static void Drag(QPoint from, QPoint to)
    {
        Pointer(Move(from) + QStringList{u"mousedown"_s, u"1"_s, u"sleep"_s, u"0.1"_s} + Move(from + QPoint(12, 6)) +
                Move((from + to) / 2) + Move(to) + QStringList{u"mouseup"_s, u"1"_s});
    }
    // The dialog open, out of the bars' way.
    CustomizeDialog& OpenDialog()
    {
        CustomizeDialog& dialog = window->OpenCustomizeDialog();
        dialog.move(window->mapToGlobal(QPoint(700, 450)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        return dialog;
    }
};

TEST_F(ToolbarDrag, WhileCustomisingAButtonMovesOrGoes)
{
    OpenDialog();
    // 新建 to just before 縮小 on the zoom bar.
    QWidget* zoomOut = ButtonOf(kZoom, 0);
    Drag(Centre(ButtonOf(kStandard, 0)), zoomOut->mapToGlobal(QPoint(3, zoomOut->height() / 2)));
    EXPECT_EQ(Ids(kZoom), (std::vector<int>{Cmd::FileNew, Cmd::ZoomOut, Cmd::ZoomCombo, Cmd::ZoomIn}));
    EXPECT_EQ(Ids(kStandard).front(), Cmd::OpenProject);
    // Within its bar: 打開項目 after 保存項目.
    QWidget* save = ButtonOf(kStandard, 1);
    Drag(Centre(ButtonOf(kStandard, 0)), save->mapToGlobal(QPoint(save->width() - 3, save->height() / 2)));
    const std::vector<int> standard = Ids(kStandard);
    EXPECT_EQ(std::vector<int>(standard.begin(), standard.begin() + 2),
              (std::vector<int>{Cmd::SaveProject, Cmd::OpenProject}));
    // Off every bar, onto the page: gone.
    Drag(Centre(ButtonOf(kZoom, 0)), Centre(&window->View()));
    EXPECT_EQ(Ids(kZoom), (std::vector<int>{Cmd::ZoomOut, Cmd::ZoomCombo, Cmd::ZoomIn}));
}

TEST_F(ToolbarDrag, ACommandFromTheDialogLandsOnAUserBar)
{
    CustomizeDialog& dialog = OpenDialog();
    const int user = window->Toolbars().AddUserBar(u"我的"_s);
    QToolBar* bar = window->Toolbars().Bar(user);
    window->removeToolBar(bar);
    window->addToolBar(Qt::BottomToolBarArea, bar);
    bar->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && bar->width() > 0; }));
    QTest::qWait(300);  // the window lays its bars out anew
    auto* commands = dialog.findChild<QListWidget*>(u"Commands"_s);
    ASSERT_TRUE(commands);
    QListWidgetItem* saveItem = nullptr;
    for (int row = 0; row < commands->count(); ++row)
        if (commands->item(row)->data(Qt::UserRole).toInt() == Cmd::FileSave)
            saveItem = commands->item(row);
    ASSERT_TRUE(saveItem);
    const QRect itemRect = commands->visualItemRect(saveItem);
    Drag(commands->viewport()->mapToGlobal(itemRect.center()), bar->mapToGlobal(QPoint(4, bar->height() / 2)));
    EXPECT_EQ(Ids(user), std::vector<int>{Cmd::FileSave});
    ASSERT_EQ(window->Toolbars().Buttons(user).size(), 1u);
    // The new button is the command's: it runs it and follows its state.
    EXPECT_EQ(window->Toolbars().Buttons(user).front()->data().toInt(), Cmd::FileSave);
}

// With the dialog closed, Alt with a press and a move begins the drag. The
// window manager keeps a real Alt+press for moving windows, so the press
// and the first move come as the program's own events; the drag then
// follows the real pointer to where the button is let go.
TEST_F(ToolbarDrag, AltAndAPressBeginTheDrag)
{
    QWidget* first = ButtonOf(kStandard, 0);
    QWidget* zoomIn = ButtonOf(kZoom, 2);
    const QPoint to = zoomIn->mapToGlobal(QPoint(zoomIn->width() - 2, zoomIn->height() / 2));
    QProcess xdotool;
    xdotool.start(u"xdotool"_s, QStringList{u"sleep"_s, u"0.3"_s} + Move(to + QPoint(-6, 0)) + Move(to) +
                                    QStringList{u"mousedown"_s, u"1"_s, u"mouseup"_s, u"1"_s});
    ASSERT_TRUE(xdotool.waitForStarted(15000)) << "xdotool did not start";
    const QPoint centre = first->rect().center();
    QTest::mousePress(first, Qt::LeftButton, Qt::AltModifier, centre);
    const QPoint beyond = centre + QPoint(20, 0);
    QMouseEvent move(QEvent::MouseMove, beyond, first->mapToGlobal(beyond), Qt::NoButton, Qt::LeftButton,
                     Qt::AltModifier);
    QApplication::sendEvent(first, &move);  // the drag runs until the button is let go
    if (!QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 15000)) {
        xdotool.kill();
        xdotool.waitForFinished(1000);
        FAIL() << "xdotool did not let the button go within 15 s";
    }
    ASSERT_EQ(xdotool.exitCode(), 0) << "xdotool: " << xdotool.readAllStandardError().toStdString();
    EXPECT_EQ(Ids(kZoom), (std::vector<int>{Cmd::ZoomOut, Cmd::ZoomCombo, Cmd::ZoomIn, Cmd::FileNew}));
    EXPECT_EQ(Ids(kStandard).front(), Cmd::OpenProject);
    // A plain press clicks: 縮小 zooms out.
    ASSERT_EQ(g_ZoomIndex, 3);
    QTest::mouseClick(ButtonOf(kZoom, 0), Qt::LeftButton);
    EXPECT_EQ(g_ZoomIndex, 2);
}

}  // namespace
