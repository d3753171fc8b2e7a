// Finding and replacing across the volumes of a three-volume book in the
// main window: F3 walks the hits of the first and third volumes in single
// and two-page display, skipping the second, then says "沒有找到！" and
// stays where it was; 替換所有冊 replaces and writes every volume; the book
// opened again has none left; a title clicked in the directory pane shows
// its page.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include "app/commands/CommandIds.h"
#include "app/find/FindDialog.h"
#include "app/navigation/VolumeNavigation.h"
#include "app/panes/DirectoryPane.h"
#include "app/panes/EditView.h"
#include "app/view/CollatorView.h"
#include "render/pipeline/ShownPages.h"
#include "support/FileSizeLimit.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchFiles.h"
#include "tests/app/FakeDialogs.h"
#include "tests/app/FindBookFixture.h"

using namespace Qt::StringLiterals;

namespace {

class FindAcrossVolumes : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        view = &window->View();
        find = &window->FindDialog();
    }

    // As opening the book's typeset file does, at the first page of its
    // first volume.
    void OpenBook()
    {
        OpenBookOnDisk(disk, view->Data, *window);
        window->FillBookTree();
    }
    void OpenFindWindow()
    {
        ASSERT_TRUE(window->Dispatch(Cmd::Find));
        ASSERT_TRUE(find->IsOpen());
        find->SetFindText(kFindKey);
        ChooseScope(*find, CDlgFind::AllVolumes);
    }
    void F3()
    {
        view->setFocus();
        QTest::keyClick(view, Qt::Key_F3);
    }
    // The shown volume and the hit's text page; the shown page is checked
    // against the hit's.
    std::string Hit() const
    {
        EXPECT_EQ(g_CurrentPage, TextPageToShownPage(g_PageTable.findPage));
        return std::to_string(g_CurrentVolume) + ":" + std::to_string(g_PageTable.findPage);
    }
    void WalkTheHits()
    {
        for (const char* expected : {"0:1", "0:3", "2:2"}) {
            F3();
            EXPECT_EQ(Hit(), expected);
        }
        const int32_t spread = g_CurrentPage;
        prompter.ExpectTell(u"沒有找到！"_s);
        F3();
        EXPECT_TRUE(prompter.Done());
        EXPECT_EQ(g_CurrentVolume, 2);
        EXPECT_EQ(g_CurrentPage, spread);
    }

    // Presses 替換所有冊, answers its question and expects the message.
    void ReplaceInAllVolumes(const QString& key, const QString& replacement, const QString& message)
    {
        OpenFindWindow();
        find->SetFindText(key);
        find->ReplaceEdit().setText(replacement);
        prompter.ExpectAsk(u"是否替換所有查找到的文字？"_s, Prompter::Answer::Yes).ExpectTell(message);
        // The progress window is gone when the message shows.
        QWidget* upAtTheMessage = nullptr;
        prompter.OnTell([&upAtTheMessage] { upAtTheMessage = QApplication::activeModalWidget(); });
        QTest::mouseClick(find->ButtonOf(CDlgFind::ReplaceAllVolumes), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(prompter.Done());
        EXPECT_EQ(upAtTheMessage, nullptr);
        prompter.OnTell({});
    }
    // The titles the directory pane shows under each volume, opened as a
    // click on its arrow does.
    QStringList VolumeTitles()
    {
        QStringList titles;
        CMViewTree& tree = window->FileView().Tree();
        const QAbstractItemModel& model = *tree.model();
        const QModelIndex top = model.index(0, 0);
        for (int v = 0; top.isValid() && v < model.rowCount(top); ++v) {
            const QModelIndex volume = model.index(v, 0, top);
            tree.expand(volume);
            QStringList under;
            AddTitles(model, volume, under);
            titles << volume.data().toString() + u':' + under.join(u',');
        }
        return titles;
    }
    static void AddTitles(const QAbstractItemModel& model, const QModelIndex& item, QStringList& titles)
    {
        for (int i = 0; i < model.rowCount(item); ++i) {
            titles << model.index(i, 0, item).data().toString();
            AddTitles(model, model.index(i, 0, item), titles);
        }
    }

    // The window as a user sees it: its title, the volume and page, the
    // page combo, the status, the directory tree's current item, the edit
    // pane's page, the current bookmark, the page view's scroll position
    // and the find cursor.
    QString Shown()
    {
        QApplication::processEvents();
        const QModelIndex item = window->FileView().Tree().currentIndex();
        const QComboBox& combo = window->PageCombo();
        return QStringList{window->windowTitle(),
                           QString::number(g_CurrentVolume),
                           QString::number(g_CurrentPage),
                           QString::number(combo.count()) + u'@' + QString::number(combo.currentIndex()),
                           window->StatusPane(2).text(),
                           item.isValid() ? item.data().toString() : u"-"_s,
                           QString::number(window->EditView().List().FirstPage()),
                           QString::number(g_CurrentBookmark),
                           QString::number(view->verticalScrollBar()->value()),
                           QString::number(g_PageTable.findPage) + u':' + QString::number(g_PageTable.findLine)}
            .join(u'|');
    }
    // The titles the window bore and the directory items made current
    // while work ran.
    struct SeenOnTheWay {
        explicit SeenOnTheWay(MainWindow& window)
        {
            titles = QObject::connect(&window, &QWidget::windowTitleChanged,
                                      [this](const QString& title) { seen << title; });
            items = QObject::connect(window.FileView().Tree().selectionModel(), &QItemSelectionModel::currentChanged,
                                     [this](const QModelIndex& item) {
                                         seen << (item.isValid() ? item.data().toString() : u"-"_s);
                                     });
        }
        ~SeenOnTheWay()
        {
            QObject::disconnect(titles);
            QObject::disconnect(items);
        }
        QStringList seen;
        QMetaObject::Connection titles, items;
    };

    FindBook disk;
    CollatorView* view = nullptr;
    CDlgFind* find = nullptr;
};

TEST_F(FindAcrossVolumes, FindReplaceReopenAndClickATitle)
{
    EXPECT_FALSE(window->Commands().IsEnabled(Cmd::Find)) << "searching needs a book";
    OpenBook();
    EXPECT_TRUE(window->Commands().IsEnabled(Cmd::Find));
    // The centre-column text of the shown page, added and removed; the seal
    // command is enabled as adding one is.
    EXPECT_TRUE(window->Commands().IsEnabled(Cmd::AddSeal));
    EXPECT_FALSE(window->Dispatch(Cmd::DeleteCentreText));
    ASSERT_TRUE(window->Dispatch(Cmd::AddCentreText));
    EXPECT_FALSE(g_PageTable.pages[0].centreText.isEmpty());
    ASSERT_TRUE(window->Dispatch(Cmd::DeleteCentreText));
    EXPECT_TRUE(g_PageTable.pages[0].centreText.isEmpty());
    EXPECT_TRUE(g_VolumeDirty);
    OpenFindWindow();
    // A search across volumes first asks about the changed volume.
    prompter.ExpectAsk(u"排版文字已修改，是否保存？"_s, Prompter::Answer::No);
    WalkTheHits();
    EXPECT_FALSE(g_VolumeDirty);

    // Two-page display, from the first volume's first spread again.
    ASSERT_TRUE(window->Dispatch(Cmd::TwoPage));
    ASSERT_TRUE(GoToVolumePage(0, view->Data, g_CurrentBook, 0));
    WalkTheHits();

    // The window's 向下查找 runs as F3 does: from the end, nothing again.
    prompter.ExpectTell(u"沒有找到！"_s);
    QTest::mouseClick(find->ButtonOf(CDlgFind::kFindDownCommand), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Done());

    const int32_t spread = g_CurrentPage;
    find->ReplaceEdit().setText(u"玄黃"_s);
    prompter.ExpectAsk(u"是否替換所有查找到的文字？"_s, Prompter::Answer::Yes).ExpectTell(u"共替換3處"_s);
    QTest::mouseClick(find->ButtonOf(CDlgFind::ReplaceAllVolumes), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(g_CurrentVolume, 2);
    EXPECT_EQ(g_CurrentPage, spread);
    EXPECT_FALSE(g_VolumeDirty);

    OpenBook();
    prompter.ExpectTell(u"沒有找到！"_s);
    F3();
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(g_CurrentVolume, 0);
    ASSERT_TRUE(GoToVolumePage(2, view->Data, g_CurrentBook, 2));
    EXPECT_EQ(g_PageTable.pages[2].lines[0].text, u"壬玄黃癸"_s);

    // The third volume's title in the directory pane: its volume, its page.
    ASSERT_TRUE(GoToVolumePage(0, view->Data, g_CurrentBook, 0));
    CMViewTree& tree = window->FileView().Tree();
    const QModelIndex third = tree.model()->index(2, 0, tree.model()->index(0, 0));
    tree.expand(third);
    QModelIndex title;
    for (const QModelIndex& item :
         tree.model()->match(tree.model()->index(0, 0, third), Qt::DisplayRole, u"題一"_s, -1,
                             Qt::MatchExactly | Qt::MatchRecursive))
        if (CMViewTree::DataOf(item) == ((2 + 1) << 16) + 1)
            title = item;
    ASSERT_TRUE(title.isValid());
    tree.setCurrentIndex(title);
    QApplication::processEvents();
    EXPECT_EQ(g_CurrentVolume, 2);
    EXPECT_EQ(g_CurrentPage, TextPageToShownPage(1));
}

// In a fresh find window 替换为 is grey and empty while 替換所有冊 is there
// to press: its question says that every hit of the book will be deleted,
// No leaves the book alone, 是 deletes them.
TEST_F(FindAcrossVolumes, AnEmptyReplacementAsksBeforeDeletingEveryHit)
{
    OpenBook();
    ASSERT_TRUE(window->Dispatch(Cmd::Find));
    ASSERT_TRUE(find->IsOpen());
    find->SetFindText(kFindKey);
    EXPECT_FALSE(find->ReplaceEdit().isEnabled());
    EXPECT_TRUE(find->ReplaceEdit().text().isEmpty());
    ASSERT_TRUE(find->ButtonOf(CDlgFind::ReplaceAllVolumes)->isEnabled());

    const QString question = u"替換爲空，將刪除所有冊中查找到的文字，是否繼續？"_s;
    prompter.ExpectAsk(question, Prompter::Answer::No);
    QTest::mouseClick(find->ButtonOf(CDlgFind::ReplaceAllVolumes), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Done());
    EXPECT_FALSE(g_VolumeDirty);

    prompter.ExpectAsk(question, Prompter::Answer::Yes).ExpectTell(u"共替換3處"_s);
    QTest::mouseClick(find->ButtonOf(CDlgFind::ReplaceAllVolumes), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Done());
    ASSERT_TRUE(GoToVolumePage(2, view->Data, g_CurrentBook, 2));
    EXPECT_EQ(g_PageTable.pages[2].lines[0].text, u"壬癸"_s);

    // With a replacement the question is the plain one.
    find->SetFindText(u"壬"_s);
    find->ReplaceEdit().setText(u"子"_s);
    prompter.ExpectAsk(u"是否替換所有查找到的文字？"_s, Prompter::Answer::No);
    QTest::mouseClick(find->ButtonOf(CDlgFind::ReplaceAllVolumes), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Done());
}

// The directory pane follows the shown volume, however it was reached:
// opening the book, F3 into another volume, the volume commands, 替換所有冊.
// The shown volume's titles are there and its current title (the volume
// when it has none) is the current item; a volume left gives back the
// titles only the following added.
TEST_F(FindAcrossVolumes, TheDirectoryTreeFollowsTheShownVolume)
{
    OpenBook();
    CMViewTree& tree = window->FileView().Tree();
    const QAbstractItemModel& model = *tree.model();
    const auto at = [&model](std::initializer_list<int> rows) {
        QModelIndex index;
        for (int row : rows)
            index = model.index(row, 0, index);
        return index;
    };
    // A volume open in the tree with its titles.
    const auto open = [&tree, &model, &at](int v) {
        return tree.isExpanded(at({0, v})) && model.rowCount(at({0, v})) > 0;
    };
    ASSERT_TRUE(at({0}).isValid());
    ASSERT_EQ(model.rowCount(at({0})), 3);
    const auto current = [&tree] {
        const QModelIndex item = tree.currentIndex();
        return item.isValid() ? item.data().toString() + u'@' + QString::number(CMViewTree::DataOf(item)) : u"none"_s;
    };
    const QString volume[] = {at({0, 0}).data().toString(), at({0, 1}).data().toString(),
                              at({0, 2}).data().toString()};
    const auto volumeItem = [&volume](int v) { return volume[v] + u'@' + QString::number((v + 1) << 16); };
    EXPECT_EQ(current(), volumeItem(0));
    EXPECT_TRUE(open(0));

    // A title clicked, then F3 walks on into the third volume.
    const QModelIndex title = at({0, 0, 0, 0});
    ASSERT_TRUE(title.isValid());
    tree.setCurrentIndex(title);
    QApplication::processEvents();
    EXPECT_EQ(current(), u"題一@"_s + QString::number((1 << 16) + 1));
    OpenFindWindow();
    for (const char* expected : {"0:1", "0:3", "2:2"}) {
        F3();
        EXPECT_EQ(Hit(), expected);
    }
    EXPECT_EQ(current(), volumeItem(2));
    EXPECT_TRUE(open(2));
    EXPECT_FALSE(open(1));

    struct Step {
        int command;
        QString item;
    };
    const Step steps[] = {
        {Cmd::PreviousVolume, volumeItem(1)},
        // The last page of the first volume: its last title.
        {Cmd::PreviousPage, u"題一@"_s + QString::number((1 << 16) + 1)},
        {Cmd::LastPage, u"題一@"_s + QString::number((3 << 16) + 1)},
        {Cmd::FirstPage, volumeItem(0)},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(window->Dispatch(step.command)) << step.command;
        EXPECT_EQ(current(), step.item) << step.command;
    }
    EXPECT_FALSE(open(1)) << "the second volume closed again";

    // 替換所有冊 that changes the titles rebuilds the tree, ends in the
    // third volume and comes back to the first: the first is the current
    // item again, with its new title under it.
    ReplaceInAllVolumes(u"題一"_s, u"題二"_s, u"共替換3處"_s);
    EXPECT_EQ(g_CurrentVolume, 0);
    EXPECT_EQ(current(), volumeItem(0));
    ASSERT_TRUE(open(0));
    EXPECT_EQ(at({0, 0, 0, 0}).data().toString(), u"題二"_s);
    EXPECT_FALSE(open(2));
}

// 取消 in the progress window stops between two volumes: the first is
// replaced and written, the others are untouched, and the message says how
// far it came; the view is back where it began.
TEST_F(FindAcrossVolumes, CancelStopsReplacingBetweenVolumes)
{
    OpenBook();
    const QByteArray third = FileBytes(disk.VolumePath(2));
    FakeDialogs dialogs;
    dialogs.CancelProgressAt(1);
    ReplaceInAllVolumes(kFindKey, u"玄黃"_s, u"替換已取消：已替換1冊，共3冊；共替換2處"_s);
    EXPECT_EQ(g_CurrentVolume, 0);
    EXPECT_EQ(g_PageTable.pages[1].lines[0].text, u"<BT1-題一>甲玄黃乙"_s);
    EXPECT_FALSE(g_VolumeDirty);
    EXPECT_EQ(FileBytes(disk.VolumePath(2)), third);
    ASSERT_TRUE(GoToVolumePage(2, view->Data, g_CurrentBook, 2));
    EXPECT_EQ(g_PageTable.pages[2].lines[0].text, u"壬天地癸"_s);
}

// While 替換所有冊 walks the volumes under its progress window, the page
// view paints nothing: the pages in memory are those of the volume being
// replaced, not of the one the window shows.
TEST_F(FindAcrossVolumes, ThePageIsNotPaintedWhileReplacingInAllVolumes)
{
    OpenBook();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    FakeDialogs dialogs;  // the progress window at once
    int paintsDuringTheWalk = -1;
    dialogs.OnProgress([this, &counter, &paintsDuringTheWalk](QDialog& progress) {
        if (ProgressStepOf(progress) == 0)
            view->viewport()->installEventFilter(&counter);
        // Whatever was asked of the page view is painted now, as the
        // window system would let it.
        QApplication::processEvents();
        view->viewport()->repaint();
        paintsDuringTheWalk = counter.paints;
    });
    ReplaceInAllVolumes(kFindKey, u"玄黃"_s, u"共替換3處"_s);
    view->viewport()->removeEventFilter(&counter);
    EXPECT_EQ(paintsDuringTheWalk, 0);
}

// A title replaced in every volume: the directory pane and the index, built
// once after the last volume, hold the new title of each.
TEST_F(FindAcrossVolumes, ReplacedTitlesReachTheTreeAndTheIndex)
{
    OpenBook();
    EXPECT_EQ(VolumeTitles(), (QStringList{u"卷1:卷1,題一"_s, u"卷2:卷2,題一"_s, u"卷3:卷3,題一"_s}));
    FakeDialogs dialogs;  // the progress window at once
    ReplaceInAllVolumes(u"題一"_s, u"題二"_s, u"共替換3處"_s);
    EXPECT_FALSE(g_IndexDirty);
    const QStringList replaced{u"卷1:卷1,題二"_s, u"卷2:卷2,題二"_s, u"卷3:卷3,題二"_s};
    EXPECT_EQ(VolumeTitles(), replaced);
    OpenBook();  // the index read again
    EXPECT_EQ(VolumeTitles(), replaced);
}

// 替換所有冊 onto a full disk: the first volume cannot be saved, so
// nothing is replaced. The directory tree, the page and the index keep the
// titles the files hold, nothing is left to save, and the book opened
// again shows the same; the message says where it stopped.
TEST_F(FindAcrossVolumes, ReplacingOntoAFullDiskKeepsTheTreeAndTheIndexAsTheFilesAre)
{
    OpenBook();
    const QStringList titles = VolumeTitles();
    const QByteArray index = FileBytes(disk.IndexPath());
    ASSERT_FALSE(index.isEmpty());
    OpenFindWindow();
    find->SetFindText(u"題一"_s);
    find->ReplaceEdit().setText(u"題二"_s);
    prompter.ExpectAsk(u"是否替換所有查找到的文字？"_s, Prompter::Answer::Yes)
        .ExpectTell(u"保存文件出錯！\n"_s + QDir::toNativeSeparators(disk.VolumePath(0)))
        .ExpectTell(u"替換未完成：第1冊未能保存；已替換並保存0冊，共3冊，其餘未替換、未保存；共替換0處"_s);
    {
        const FileSizeLimit full(64);  // less than any volume needs
        QTest::mouseClick(find->ButtonOf(CDlgFind::ReplaceAllVolumes), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(VolumeTitles(), titles);
    EXPECT_EQ(g_PageTable.pages[1].lines[0].text, u"<BT1-題一>甲天地乙"_s);
    EXPECT_EQ(FileBytes(disk.IndexPath()), index);
    EXPECT_FALSE(window->Dispatch(Cmd::SaveVolume));  // not offered: nothing changed
    OpenBook();
    EXPECT_EQ(VolumeTitles(), titles);
}

// F3 that walks into the third volume leaves the window as showing that
// volume by its command and finding there does; the second volume, passed
// on the way, never shows: neither in the title nor in the directory pane.
TEST_F(FindAcrossVolumes, AFindAcrossVolumesShowsOnlyTheVolumeOfItsHit)
{
    OpenBook();
    OpenFindWindow();
    ChooseScope(*find, CDlgFind::ThisVolume);
    ASSERT_TRUE(window->Dispatch(Cmd::NextVolume));
    ASSERT_TRUE(window->Dispatch(Cmd::NextVolume));
    F3();
    ASSERT_EQ(Hit(), "2:2");
    const QString reference = Shown();
    const QAbstractItemModel& model = *window->FileView().Tree().model();
    const QString second = model.index(1, 0, model.index(0, 0)).data().toString();

    OpenBook();
    ChooseScope(*find, CDlgFind::AllVolumes);
    F3();
    F3();
    ASSERT_EQ(Hit(), "0:3");
    {
        const SeenOnTheWay way(*window);
        F3();
        ASSERT_EQ(Hit(), "2:2");
        EXPECT_FALSE(way.seen.join(u',').contains(second)) << way.seen.join(u',').toStdString();
    }
    EXPECT_EQ(Shown(), reference);
}

// F3 across volumes shows its progress; 取消 stops between two volumes,
// says how many were searched and comes back to the hit it started from,
// from which F3 then goes on.
TEST_F(FindAcrossVolumes, CancelStopsAFindBetweenVolumes)
{
    OpenBook();
    OpenFindWindow();
    F3();
    F3();
    ASSERT_EQ(Hit(), "0:3");
    const QString title = window->windowTitle();
    {
        FakeDialogs dialogs;
        QStringList steps;
        dialogs.CancelProgressAt(1, &steps);
        prompter.ExpectTell(u"查找已取消：已查找1冊，共2冊"_s);
        F3();
        EXPECT_TRUE(prompter.Done());
        EXPECT_EQ(steps, (QStringList{u"卷2（1/2）"_s, u"卷3（2/2）"_s}));
    }
    EXPECT_EQ(Hit(), "0:3");
    EXPECT_EQ(window->windowTitle(), title);
    F3();
    EXPECT_EQ(Hit(), "2:2");
}

// 替換所有冊 writes the same files as showing each volume, 替换本冊 and
// 保存本冊 there; the window comes back to the page where it began, as it
// was, and shows no other volume on the way.
TEST_F(FindAcrossVolumes, ReplacingInAllVolumesWritesWhatReplacingEachShownVolumeWrites)
{
    FindBook each;
    OpenBookOnDisk(each, view->Data, *window);
    window->FillBookTree();
    OpenFindWindow();
    find->ReplaceEdit().setText(u"玄黃"_s);
    for (int32_t v = 0; v < 3; ++v) {
        if (v > 0) {
            ASSERT_TRUE(window->Dispatch(Cmd::NextVolume));
        }
        prompter.ExpectAsk(u"是否替換所有在當前冊查找到的文字？"_s, Prompter::Answer::Yes)
            .ExpectTell(QStringLiteral("共替換%1處").arg(v == 1 ? 0 : v == 0 ? 2 : 1));
        QTest::mouseClick(find->ButtonOf(CDlgFind::ReplaceVolume), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(prompter.Done());
        // 保存本冊 is offered for a changed volume only.
        ASSERT_EQ(window->Dispatch(Cmd::SaveVolume), v != 1);
    }

    OpenBook();
    ASSERT_TRUE(window->Dispatch(Cmd::NextVolume));
    ASSERT_TRUE(window->Dispatch(Cmd::NextPage));
    ASSERT_TRUE(window->Dispatch(Cmd::NextPage));
    const QString before = Shown();
    {
        const SeenOnTheWay way(*window);
        ReplaceInAllVolumes(kFindKey, u"玄黃"_s, u"共替換3處"_s);
        for (const QString& seen : way.seen)
            EXPECT_TRUE(before.startsWith(seen + u'|') || before.contains(u'|' + seen + u'|')) << seen.toStdString();
    }
    EXPECT_EQ(Shown(), before);
    for (int32_t v = 0; v < 3; ++v)
        EXPECT_EQ(FileBytes(disk.VolumePath(v)), FileBytes(each.VolumePath(v))) << v;
}

}  // namespace
