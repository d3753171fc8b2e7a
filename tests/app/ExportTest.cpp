/*
 * Tests the bookmark and parameter exports against files on disk. Each test installs FakeDialogs,
 * whose preset paths answer the file and folder choosers and which records the proposed folder and
 * name. A ScriptedPrompter holds the messages each export must show, in order. Output bytes are
 * compared with fixtures, and FileSizeLimit makes writes fail as on a full disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/export/BookmarkExport.h"
#include "app/export/ParamExport.h"
#include "FakeDialogs.h"
#include "foundation/params/Style.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFiles.h"
#include "support/ScriptedPrompter.h"

using namespace Qt::StringLiterals;

namespace {

// The messages expected after a successful export and after a file that could not be written.
const QString kDone = u"生成書籤文件成功！"_s;
const QString kWriteFailed = u"打開文件寫出錯！"_s;

// 卷一 on text page 0 with 本紀 on text page 3 below it.
TBookmarkTree ShiJi()
{
    TBookmarkTree tree;
    TBookmarkNode* volume = AddBookmarkNode(tree);
    volume->title = u"卷一"_s;
    volume->page = 0;
    TBookmarkNode* chapter = AddBookmarkNode(volume->children);
    chapter->title = u"本紀"_s;
    chapter->page = 3;
    return tree;
}

// Reads an expected output file from the test data's export folder.
QByteArray Fixture(const QString& name)
{
    return FileBytes(QStringLiteral(VELLUMOR_TEST_DATA "/export/") + name);
}

TEST(BookmarkExportTest, TextBookmarksAreWrittenByteExact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"史記TextMark.txt"_s);
    FakeDialogs fake;
    fake.ChooseFile(path);
    ScriptedPrompter prompter;
    prompter.ExpectTell(kDone);
    // The proposed name is the title followed by TextMark, in the given folder; the bytes are
    // compared through Hex on both sides.
    ExportTextBookmarks(u"史記"_s, ShiJi(), dir.path(), {});
    EXPECT_EQ(fake.lastName, u"史記TextMark"_s);
    EXPECT_EQ(fake.lastFolder, dir.path());
    EXPECT_EQ(Hex(FileBytes(path)), Hex(Fixture(u"shiji-bookmarks.txt"_s)));
}

TEST(BookmarkExportTest, ShownPageNumbersFollowTheDisplayMode)
{
    struct Case {
        int32_t textPage;
        TShownPageRule rule;
        int32_t number;
    };
    // Each case is a text page, a display rule and the page number expected; for example, text
    // page 3 gives 3 under {1, true, false} but 4 under {0, false, false}.
    const Case cases[] = {
        {3, {1, true, false}, 3}, {0, {1, true, false}, 1}, {3, {0, false, false}, 4},
        {9, {1, false, true}, 4}, {4, {0, true, false}, 3}, {1, {1, true, false}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BookmarkPageNumber(c.textPage, c.rule), c.number) << c.textPage;
}

TEST(BookmarkExportTest, CancelIsTold)
{
    // No path is preset, so every chooser returns an empty string, which both exports treat as a
    // cancel.
    FakeDialogs fake;
    ScriptedPrompter prompter;
    prompter.ExpectTell(u"用戶取消生成書籤文件！"_s);
    ExportTextBookmarks(u"史記"_s, ShiJi(), QString(), {});
    prompter.ExpectTell(u"用戶取消生成書籤文件！"_s);
    ExportBookBookmarks(QString(), {}, {});
}

TEST(BookmarkExportTest, BookWritesOneFilePerVolumeAndStopsAtAFailure)
{
    QTemporaryDir dir;
    const TBookmarkTree tree = ShiJi();
    // The third volume has no tree, yet it still gets a file holding only the BOM and its title.
    const std::vector<TVolumeBookmarks> volumes = {{u"卷一"_s, &tree}, {u"卷二"_s, &tree}, {u"卷三"_s, nullptr}};
    {
        FakeDialogs fake;
        fake.ChooseFile(dir.path());
        ScriptedPrompter prompter;
        prompter.ExpectTell(kDone);
        ExportBookBookmarks(u"/book"_s, volumes, {});
        // The folder chooser opens at the book path that was passed in.
        EXPECT_EQ(fake.lastFolder, u"/book"_s);
    }
    for (const QString& title : {u"卷一"_s, u"卷二"_s, u"卷三"_s})
        EXPECT_TRUE(QFile::exists(dir.filePath(BookmarkFileName(title))));
    EXPECT_EQ(FileBytes(dir.filePath(u"卷三TextMark.txt"_s)).size(), 2 + 2 * 2);  // BOM and the title

    // The second file cannot be created: the third is never written.
    QTemporaryDir other;
    // A directory with the second file's name makes creating that file fail.
    ASSERT_TRUE(QDir(other.path()).mkdir(BookmarkFileName(u"卷二"_s)));
    FakeDialogs fake;
    fake.ChooseFile(other.path());
    ScriptedPrompter prompter;
    prompter.ExpectTell(kWriteFailed);
    ExportBookBookmarks(QString(), volumes, {});
    EXPECT_TRUE(QFile::exists(other.filePath(u"卷一TextMark.txt"_s)));
    EXPECT_FALSE(QFile::exists(other.filePath(u"卷三TextMark.txt"_s)));
}

TEST(ParamExportTest, ProposesTheProjectNameOrAnEmptyNameInTheVolumeFolder)
{
    QTemporaryDir dir;
    TParaSet set;
    EnsureOneStyle(set.styles, {});
    {
        FakeDialogs fake;
        fake.ChooseFile(dir.filePath(u"out.pra"_s));
        ScriptedPrompter prompter;
        prompter.ExpectTell(u"参数保存结束！"_s);
        // With no project name, the chooser opens in the volume file's folder and proposes an
        // empty name.
        ExportParams(QString(), u"/books/史記/卷一.xvk"_s, set);
        EXPECT_EQ(fake.lastFolder, u"/books/史記"_s);
        EXPECT_EQ(fake.lastName, QString());
        EXPECT_TRUE(QFile::exists(dir.filePath(u"out.pra"_s)));
    }
    {
        FakeDialogs fake;
        fake.ChooseFile(dir.filePath(u"missing/out.pra"_s));
        ScriptedPrompter prompter;
        // The write fails because the chosen subfolder does not exist, and the message appends the
        // path.
        prompter.ExpectTell(kWriteFailed + u'\n' + dir.filePath(u"missing/out.pra"_s));
        ExportParams(u"/texts/史記"_s, QString(), set);
        EXPECT_EQ(fake.lastFolder, u"/texts"_s);
        EXPECT_EQ(fake.lastName, u"史記"_s);
    }
    FakeDialogs fake;
    // No folder can be derived, so no chooser runs and lastFolder stays empty.
    ExportParams(QString(), QString(), set);  // no folder: nothing asked
    EXPECT_EQ(fake.lastFolder, QString());
}

// A full disk fails the export over an earlier one: it says so, naming the
// file, and the earlier file is as it was.
TEST(ParamExportTest, AFailedExportNamesItsFileAndKeepsTheOldOne)
{
    QTemporaryDir dir;
    TParaSet set;
    EnsureOneStyle(set.styles, {});
    const QString path = dir.filePath(u"舊.pra"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old parameters");
    }
    FakeDialogs fake;
    fake.ChooseFile(path);
    ScriptedPrompter prompter;
    prompter.ExpectTell(kWriteFailed + u'\n' + path);
    {
        // The size limit lasts only for this block, so the checks after it read the files
        // normally.
        const FileSizeLimit full(64);
        ExportParams(u"/texts/舊"_s, QString(), set);
    }
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(FileBytes(path), QByteArray("old parameters"));
    // No other file is left in the folder beside the untouched old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"舊.pra"_s});
}

}  // namespace
