// The directory pane: the contents of a text, the book tree with folders or
// 4-in-1 groups, and where a selected item goes.
#include <gtest/gtest.h>

#include <limits>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppGlobals.h"
#include "app/panes/DirectoryPane.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "support/ScratchFiles.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/FourInOne.h"

using namespace Qt::StringLiterals;

namespace {

TBookmarkNode* AddNode(TBookmarkTree& tree, const QString& title, int32_t page)
{
    TBookmarkNode* node = tree.AddNew();
    node->title = title;
    node->page = page;
    return node;
}

class DirectoryPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRenderGlobals();
        ResetTypesetGlobals();
        pane.Tree().SetNavigation(
            {.goToVolumePage =
                 [this](int32_t volume, int32_t book, int32_t page, const QString&) {
                     volumeVisits.push_back({volume, book, page});
                     return volumeShown;
                 },
             .goToShownPage = [this](int32_t shown) { shownVisits.push_back(shown); }});
    }
    void TearDown() override
    {
        ResetRenderGlobals();
        ResetTypesetGlobals();
    }
    CMViewTree& Tree() { return pane.Tree(); }
    // The item at the path of rows from the top.
    QModelIndex At(std::initializer_list<int> rows)
    {
        QModelIndex index;
        for (int row : rows)
            index = Tree().model()->index(row, 0, index);
        return index;
    }
    int Children(const QModelIndex& index) { return Tree().model()->rowCount(index); }
    // Selects the item and lets the queued navigation run.
    void Select(const QModelIndex& index)
    {
        Tree().setCurrentIndex(index);
        QTest::qWait(1);
    }
    // A book folder with volumes a/1.txt, a/2.txt and 3.txt.
    TBook& MakeBook()
    {
        for (const QString& name : {u"a/1.txt"_s, u"a/2.txt"_s, u"3.txt"_s}) {
            QDir().mkpath(QFileInfo(dir.filePath(u"書/"_s + name)).path());
            PutFile(dir.filePath(u"書/"_s + name), "x");
        }
        TBook& book = *AddNewBook(books);
        book.LoadFolder(dir.filePath(u"書"_s), u"txt"_s);
        AddNode(book.volumes[1].Contents(), u"學而"_s, 3);
        Tree().SetBookList(&books);
        return book;
    }

    CMFileView pane;
    QTemporaryDir dir;
    TBookList books;
    std::vector<std::array<int32_t, 3>> volumeVisits;
    std::vector<int32_t> shownVisits;
    bool volumeShown = true;
};

}  // namespace

TEST_F(DirectoryPane, ContentsNodesGoToTheirShownPageAndTheRootGoesNowhere)
{
    g_TwoPageMode = 1;
    g_CoverPages = 1;
    TBookmarkNode* volume = AddNode(g_VolumeContents, u"論語卷第一"_s, 1);
    AddNode(volume->children, u"學而第一"_s, 4);
    pane.SetContentsTree(u"論語"_s, 3);
    ASSERT_EQ(Children({}), 1);
    const QModelIndex root = At({0});
    EXPECT_EQ(root.data().toString(), u"論語"_s);
    EXPECT_TRUE(root.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(Tree().isExpanded(root));
    EXPECT_TRUE(Tree().isExpanded(At({0, 0})));
    const QModelIndex chapter = At({0, 0, 0});
    EXPECT_EQ(chapter.data().toString(), u"學而第一"_s);
    EXPECT_EQ(CMViewTree::DataOf(chapter), 4);
    EXPECT_FALSE(chapter.data(Qt::FontRole).value<QFont>().bold());

    Select(root);
    EXPECT_TRUE(shownVisits.empty());
    Select(chapter);
    EXPECT_EQ(shownVisits, (std::vector<int32_t>{TextPageToShownPage(4)}));

    // The pane keeps its own contents: the next volume's may be built
    // before they are shown.
    ClearBookmarkTree(g_VolumeContents);
    EXPECT_EQ(At({0, 0, 0}).data().toString(), u"學而第一"_s);
}

// A text's contents of hundreds of thousands of titles: each one a row,
// every level open, found by the view at its place.
TEST_F(DirectoryPane, ALongTextsContentsAreRowsAtUniformHeight)
{
    constexpr int kVolumes = 40, kChapters = 50, kSections = 100;
    for (int v = 0; v < kVolumes; ++v) {
        TBookmarkNode* volume = AddNode(g_VolumeContents, u"卷%1"_s.arg(v), v * 1000);
        for (int c = 0; c < kChapters; ++c) {
            TBookmarkNode* chapter = AddNode(volume->children, u"章%1"_s.arg(c), v * 1000 + c);
            for (int s = 0; s < kSections; ++s)
                AddNode(chapter->children, u"節%1"_s.arg(s), v * 1000 + c);
        }
    }
    pane.resize(300, 400);
    pane.show();
    pane.SetContentsTree(u"長"_s, 40000);
    EXPECT_TRUE(Tree().uniformRowHeights());
    const QModelIndex last = At({0, kVolumes - 1, kChapters - 1, kSections - 1});
    EXPECT_EQ(last.data().toString(), u"節%1"_s.arg(kSections - 1));
    EXPECT_TRUE(Tree().isExpanded(At({0, kVolumes - 1, kChapters - 1})));
    Tree().scrollTo(last);
    EXPECT_TRUE(Tree().viewport()->rect().contains(Tree().visualRect(last).center()));
}

TEST_F(DirectoryPane, TheBookTreeListsFoldersVolumesAndTheirTitles)
{
    AddNode(MakeBook().volumes[1].Contents().First()->children, u"有子"_s, 4);
    books.First()->folders.First()->ticked = 0;
    Tree().FillBookTree();
    ASSERT_EQ(Children({}), 1);
    const QModelIndex top = At({0});
    EXPECT_EQ(top.data().toString(), u"書"_s);
    EXPECT_TRUE(top.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(top.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    ASSERT_EQ(Children(top), 2);
    const QModelIndex folder = At({0, 0});
    EXPECT_EQ(folder.data().toString(), u"a"_s);
    EXPECT_TRUE(Tree().isExpanded(folder));
    EXPECT_FALSE(folder.data(Qt::CheckStateRole).isValid());
    const QModelIndex second = At({0, 0, 1});
    EXPECT_EQ(second.data().toString(), u"2"_s);
    EXPECT_EQ(CMViewTree::DataOf(second), 2 << 16);
    // Its titles come when it is opened; until then it shows it has some.
    EXPECT_FALSE(DirectoryModel::RowOf(second)->made);
    EXPECT_TRUE(Tree().model()->hasChildren(second));
    EXPECT_FALSE(Tree().model()->hasChildren(At({0, 0, 0})));
    Tree().expand(second);
    ASSERT_EQ(Children(second), 1);
    const QModelIndex title = At({0, 0, 1, 0});
    EXPECT_EQ(CMViewTree::DataOf(title), (2 << 16) + 3);
    ASSERT_EQ(Children(title), 1);
    EXPECT_EQ(At({0, 0, 1, 0, 0}).data().toString(), u"有子"_s);
    EXPECT_EQ(CMViewTree::DataOf(At({0, 0, 1, 0, 0})), (2 << 16) + 4);
    EXPECT_TRUE(Tree().isExpanded(title));
    EXPECT_EQ(At({0, 1}).data().toString(), u"3"_s);

    Select(title);
    ASSERT_EQ(volumeVisits.size(), 1u);
    EXPECT_EQ(volumeVisits[0], (std::array<int32_t, 3>{1, 0, 3}));
}

// A page past the item's 16 bits (a book made elsewhere, or a damaged one)
// stays within its volume's data instead of carrying into it.
TEST_F(DirectoryPane, ATitlePagePastSixteenBitsStaysInItsVolume)
{
    AddNode(MakeBook().volumes[1].Contents().First()->children, u"遠"_s, std::numeric_limits<int32_t>::max());
    Tree().FillBookTree();
    Tree().expand(At({0, 0, 1}));
    ASSERT_EQ(Children(At({0, 0, 1})), 1);
    ASSERT_EQ(Children(At({0, 0, 1, 0})), 1);
    EXPECT_EQ(CMViewTree::DataOf(At({0, 0, 1, 0, 0})), (2 << 16) + 0xFFFF);
}

TEST_F(DirectoryPane, AVolumeThatCouldNotBeShownKeepsTheCurrentTitle)
{
    MakeBook();
    Tree().FillBookTree();
    g_BookmarkList = {{u"學而"_s, 3}};
    g_CurrentBookmark = -2;
    volumeShown = false;
    Tree().expand(At({0, 0, 1}));
    Select(At({0, 0, 1, 0}));
    EXPECT_EQ(g_CurrentBookmark, -2);
    volumeShown = true;
    Select(At({0, 0, 1}));
    Select(At({0, 0, 1, 0}));
    EXPECT_EQ(g_CurrentBookmark, 0);
}

// A volume of the book replaced after the tree was filled (a replace in
// every volume) shows the titles it has when it is first opened, and the
// tree never reads a volume the book no longer has.
TEST_F(DirectoryPane, AVolumeOpenedLaterShowsTheTitlesItHasThen)
{
    TBook& book = MakeBook();
    Tree().FillBookTree();
    ClearBookmarkTree(book.volumes[1].Contents());
    AddNode(book.volumes[1].Contents(), u"為政"_s, 5);
    Tree().expand(At({0, 0, 1}));
    ASSERT_EQ(Children(At({0, 0, 1})), 1);
    EXPECT_EQ(At({0, 0, 1, 0}).data().toString(), u"為政"_s);

    Tree().FillBookTree();
    TBookList none;
    Tree().SetBookList(&none);
    ClearBooks(books);
    Tree().expand(At({0, 1}));
    EXPECT_EQ(Children(At({0, 1})), 0);
}

TEST_F(DirectoryPane, FourInOneGroupsHoldEachVolumeOnce)
{
    MakeBook();
    g_FourInOneMode = 1;
    g_4in1Data.groupEnds = {1, 2};
    Tree().FillBookTree();
    const QModelIndex top = At({0});
    ASSERT_EQ(Children(top), 2);
    EXPECT_EQ(At({0, 0}).data().toString(), u"第1册"_s);
    EXPECT_EQ(At({0, 1}).data().toString(), u"第2册"_s);
    EXPECT_EQ(Children(At({0, 0})), 2);
    EXPECT_EQ(Children(At({0, 1})), 1);
    EXPECT_EQ(CMViewTree::DataOf(At({0, 1, 0})), 3 << 16);
    EXPECT_FALSE(top.data(Qt::CheckStateRole).isValid());
}

TEST_F(DirectoryPane, FillingTheTreeNeverNavigates)
{
    MakeBook();
    Tree().FillBookTree();
    Select(At({0, 1}));
    volumeVisits.clear();
    Tree().FillBookTree();
    QTest::qWait(1);
    EXPECT_TRUE(volumeVisits.empty());
}

// What the user opened stays open: a volume opened again by the user after
// being shown is not closed when another volume is shown, and a rebuilt
// tree keeps the volumes and folders the user opened or closed.
TEST_F(DirectoryPane, WhatTheUserExpandedStaysExpanded)
{
    TBook& book = MakeBook();
    Tree().FillBookTree();
    g_CurrentBook = &book;
    g_CurrentVolume = 1;
    Tree().MarkShownVolume();
    QModelIndex second = At({0, 0, 1});
    ASSERT_TRUE(Tree().isExpanded(second));
    EXPECT_EQ(Tree().currentIndex(), second);
    Tree().collapse(second);
    Tree().expand(second);  // the user's now
    g_CurrentVolume = 2;
    Tree().MarkShownVolume();
    EXPECT_TRUE(Tree().isExpanded(second));
    EXPECT_EQ(Children(second), 1);
    EXPECT_EQ(Tree().currentIndex(), At({0, 1}));

    Tree().collapse(At({0, 0}));  // the folder closed by hand
    Tree().FillBookTree();
    EXPECT_FALSE(Tree().isExpanded(At({0, 0})));
    second = At({0, 0, 1});
    EXPECT_TRUE(Tree().isExpanded(second));
    ASSERT_EQ(Children(second), 1);
    EXPECT_EQ(At({0, 0, 1, 0}).data().toString(), u"學而"_s);
}

// A volume opened only because it was shown is closed when another is
// shown; the shown volume's current title is the current item.
TEST_F(DirectoryPane, AShownVolumeIsClosedWhenAnotherIsShown)
{
    TBook& book = MakeBook();
    Tree().FillBookTree();
    g_CurrentBook = &book;
    g_CurrentVolume = 1;
    g_CurrentBookmark = 0;
    Tree().MarkShownVolume();
    EXPECT_EQ(Tree().currentIndex(), At({0, 0, 1, 0}));
    g_CurrentVolume = 2;
    g_CurrentBookmark = -2;
    Tree().MarkShownVolume();
    EXPECT_FALSE(Tree().isExpanded(At({0, 0, 1})));
    EXPECT_EQ(Tree().currentIndex(), At({0, 1}));
    EXPECT_TRUE(volumeVisits.empty());
}
