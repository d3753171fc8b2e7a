/*
 * Writes bookmark text files from contents trees, turning each node's text page into the shown
 * page under the display rule in force. Without an open book the shown text's contents go through
 * a save dialog. With one, each volume's title and tree go into a chosen folder through a
 * SafeWriteBatch committed once at the end, with a ProgressReporter stepped before each volume.
 */
#include "app/export/BookmarkExport.h"

#include "app/AppGlobals.h"
#include "app/dialogs/DialogServices.h"
#include "app/dialogs/ProgressReporter.h"
#include "foundation/FoundationGlobals.h"
#include "foundation/io/Paths.h"
#include "foundation/io/TextFile.h"
#include "platform/Chooser.h"
#include "platform/Prompter.h"
#include "platform/SafeWriteBatch.h"
#include "render/RenderGlobals.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/Book.h"

using namespace Qt::StringLiterals;

namespace {

const QString kCancelled = u"用戶取消生成書籤文件！"_s;
const QString kWriteFailed = u"打開文件寫出錯！"_s;
const QString kDone = u"生成書籤文件成功！"_s;

// Read from the globals at each export, so the numbering follows the display mode set at that
// moment.
TShownPageRule RuleInForce() { return {g_CoverPages, g_TwoPageMode != 0, g_FourInOneMode != 0}; }

}  // namespace

int32_t BookmarkPageNumber(int32_t textPage, const TShownPageRule& rule)
{
    const int32_t a = rule.coverPages;
    // Text page 0 is always shown page 1; later pages after the a cover pages share a shown page
    // two or four at a time, so with a = 1 text page 5 gives 1 + 4/2 + 1 = 4 in two-page mode, and
    // text page 9 gives 1 + 8/4 + 1 = 4 in four-in-one mode.
    if (textPage == 0)
        return 1;
    if (rule.fourInOne)
        return a + (textPage - a) / 4 + 1;
    if (rule.twoPage)
        return a + (textPage - a) / 2 + 1;
    return textPage + 1;
}

void WriteBookmarkLine(const TBookmarkNode& node, TTextFile& file, int32_t depth, const TShownPageRule& rule)
{
    // Top-level nodes come in at depth 1, so a node titled X on text page 0 is written as TAB, X,
    // TAB, 1.
    file.WriteLine(QString(depth, u'\t') + node.title + u'\t' + QString::number(BookmarkPageNumber(node.page, rule)));
    for (const TBookmarkNode& child : node.children)
        WriteBookmarkLine(child, file, depth + 1, rule);
}

bool WriteBookmarkFile(const QString& path, const QString& title, const TBookmarkTree& contents,
                       const TShownPageRule& rule, SafeWriteBatch* batch)
{
    TTextFile file;
    if (!file.OpenWrite(path, batch))
        return false;
    file.WriteLine(title);
    for (const TBookmarkNode& node : contents)
        WriteBookmarkLine(node, file, 1, rule);
    return file.Close();
}

QString BookmarkFileName(const QString& title) { return title + u"Text"_s + u"Mark.txt"_s; }

void ExportTextBookmarks(const QString& textName, const TBookmarkTree& contents, const QString& startFolder,
                         const TShownPageRule& rule)
{
    const QString path =
        CurrentChooser().SaveFile(u"書籤文件 (*.txt)"_s, u"txt"_s, textName + u"TextMark"_s, startFolder);
    if (path.isEmpty()) {
        TellUser(kCancelled);
        return;
    }
    TellUser(WriteBookmarkFile(path, textName, contents, rule) ? kDone : kWriteFailed);
}

void ExportBookBookmarks(const QString& bookFolder, const std::vector<TVolumeBookmarks>& volumes,
                         const TShownPageRule& rule)
{
    const QString folder = CurrentChooser().Folder(bookFolder, u"選擇目録："_s);
    if (folder.isEmpty()) {
        TellUser(kCancelled);
        return;
    }
    const TBookmarkTree none;
    const int32_t count = int32_t(volumes.size());
    ProgressReporter progress(u"導出書籤"_s, count);
    // Written aside and synced together at the end: a sync per file made
    // the export of a large book wait on the disk for each volume.
    SafeWriteBatch saves;
    bool written = true;
    int32_t v = 0;
    for (; v < count && written; ++v) {
        const TVolumeBookmarks& volume = volumes[size_t(v)];
        // Step turns false once 取消 was pressed; breaking before ++v leaves v at the count of
        // volumes written, which the message reports.
        if (!progress.Step(v, volume.title))
            break;
        const QString path = folder + u'/' + BookmarkFileName(volume.title);
        // A volume without a tree gets a file holding only its title line; a failed write ends the
        // loop.
        written = WriteBookmarkFile(path, volume.title, volume.contents ? *volume.contents : none, rule, &saves);
    }
    // What was written whole stays written, also when the export stopped.
    written = saves.Commit() && written;
    progress.Close();
    if (!written)
        TellUser(kWriteFailed);
    else if (progress.Cancelled())
        TellUser(u"導出書籤已取消：已導出%1冊，共%2冊"_s.arg(v).arg(count));
    else
        TellUser(kDone);
}

void ExportBookmarkFiles()
{
    // Nothing happens without shown pages or while a cell is being edited.
    if (!g_VolumeShown || g_CellEditing)
        return;
    if (!g_CurrentBook) {
        ExportTextBookmarks(g_TextName, g_VolumeContents, GetAppFolder(), RuleInForce());
        return;
    }
    std::vector<TVolumeBookmarks> volumes;
    for (const TFile& volume : g_CurrentBook->volumes)
        volumes.push_back({GetFileTitlePart(volume.name), &volume.Contents()});
    ExportBookBookmarks(g_CurrentBook->bookFolder, volumes, RuleInForce());
}
