#include "app/find/FindReplace.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/AppGlobals.h"
#include "app/FrameServices.h"
#include "app/dialogs/ProgressReporter.h"
#include "app/files/FileFrame.h"
#include "app/files/IndexFile.h"
#include "app/files/SavePrompts.h"
#include "app/files/VolumeDataFile.h"
#include "app/find/FindDialog.h"
#include "app/navigation/PageNavigation.h"
#include "app/navigation/ViewData.h"
#include "app/navigation/VolumeNavigation.h"
#include "app/state/WorkingState.h"
#include "app/view/ViewContents.h"
#include "foundation/io/Paths.h"
#include "foundation/text/StringUtils.h"
#include "platform/Prompter.h"
#include "platform/SafeWriteBatch.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/FourInOne.h"
#include "typeset/pages/PageRecord.h"
#include "typeset/search/Find.h"
#include "typeset/search/GridPositions.h"
#include "typeset/search/HitTables.h"
#include "typeset/search/Replace.h"
#include "typeset/search/SearchCursor.h"
#include "typeset/search/SearchSections.h"

namespace {

const QString kNotFound = QStringLiteral("沒有找到！");

QString ReplacedCount(int32_t n) { return QStringLiteral("共替換%1處").arg(n); }

// Where a search across volumes began, to come back to: the volume, the
// shown page kept as its text page (which every display mode can show
// again), the cursor and the current hit it steps from.
struct StartPoint {
    int32_t volume = -1;
    int32_t textPage = 0;
    int32_t findPage = 0;
    int32_t findLine = 0;
    int32_t findColumn = -1;
    OwningList<THitRecord> gridHits;
    OwningList<THitRecord> cellHits;
};

// The first text page of the shown page; in 4-in-1 display the page of the
// shown volume its sheet holds.
int32_t ShownTextPage()
{
    const int32_t first = std::max(ShownPageToTextPages(g_CurrentPage).first, 0);
    if (!g_FourInOneMode)
        return first;
    int32_t volume = 0, page = 0;
    return Decode4in1Entry(first, volume, page) && volume == g_CurrentVolume ? page : 0;
}

StartPoint Remember()
{
    StartPoint start{g_CurrentVolume, ShownTextPage()};
    if (g_CurrentPages) {
        start.findPage = g_CurrentPages->findPage;
        start.findLine = g_CurrentPages->findLine;
        start.findColumn = g_CurrentPages->findColumn;
        start.gridHits = g_CurrentPages->gridHits;
        start.cellHits = g_CurrentPages->cellHits;
    }
    return start;
}

void SetCursor(int32_t page, int32_t line, int32_t column)
{
    if (!g_CurrentPages)
        return;
    g_CurrentPages->findPage = page;
    g_CurrentPages->findLine = line;
    g_CurrentPages->findColumn = column;
}

// Back to the volume and page where a search began, its cursor and hit
// list again in the shown table.
void ReturnTo(ViewData& view, const StartPoint& start)
{
    GoToVolumePage(start.volume, view, g_CurrentBook, start.textPage);
    // Also when the way back was refused: the volume in memory is shown.
    ShowLoadedVolume(view);
    SetCursor(start.findPage, start.findLine, start.findColumn);
    if (g_CurrentPages && g_CurrentVolume == start.volume) {
        g_CurrentPages->gridHits = start.gridHits;
        g_CurrentPages->cellHits = start.cellHits;
    }
}

// The last text page of the shown page.
int32_t ShownLastTextPage()
{
    const TextPages shown = ShownPageToTextPages(g_CurrentPage);
    const bool hasSecond = g_CurrentPages && shown.second >= 0 && shown.second < g_CurrentPages->pages.Size();
    return hasSecond ? shown.second : shown.first;
}

// Volume v shown for a search walking down (its start) or up (its end).
bool EnterVolume(ViewData& view, int32_t v, bool down)
{
    if (!GoToVolumePage(v, view, g_CurrentBook, down ? 0 : kLastTextPage) || g_CurrentVolume != v)
        return false;
    if (down)
        SetCursor(g_CoverPages, 0, -1);
    else
        SetCursor(std::max(g_CurrentPages->pages.Size() - 1, 0), 0, 0);
    return true;
}

// One search step from the cursor of the shown pages without showing the
// hit: the cursor is on it.
bool SearchStep(const CDlgFind& dialog, bool down)
{
    if (!g_CurrentPages)
        return false;
    TPageTable& table = *g_CurrentPages;
    const bool moved = down ? StepCursorForward(table, std::max(ShownPageToTextPages(g_CurrentPage).first, 0))
                            : StepCursorBackward(table, ShownLastTextPage());
    if (!moved)
        return false;
    g_SearchMode = 2;
    return FindNextHit(table, dialog.FindText(), down);
}

// The hit under the cursor shown; the first after the window was opened
// sets its match flag and puts the focus on its replacement edit.
void ShowHit(ViewData& view, CDlgFind& dialog)
{
    if (dialog.IsOpen() && !dialog.Matched()) {
        dialog.SetMatched(true);
        dialog.FocusReplaceEdit();
    }
    ShowPage(view, TextPageToShownPage(g_CurrentPages->findPage));
}

// How far a search across the book came before 取消.
QString SearchStoppedAt(int32_t done, int32_t volumes)
{
    return QStringLiteral("查找已取消：已查找%1冊，共%2冊").arg(done).arg(volumes);
}

// How many volumes follow (down) or precede the volume from.
int32_t VolumesBeyond(int32_t from, bool down) { return down ? g_CurrentBook->volumes.Size() - 1 - from : from; }

// The following (down) or preceding volumes searched in turn, read but not
// shown until one has the text; false when none has it or after 取消
// (cancelled then says how many were searched).
bool FindInOtherVolumes(ViewData& view, CDlgFind& dialog, bool down, int32_t from, int32_t& searched)
{
    const int32_t step = down ? 1 : -1;
    ProgressReporter progress(QStringLiteral("查找"), VolumesBeyond(from, down));
    QuietVolumeLoads quiet(view);
    searched = 0;
    for (int32_t v = from + step; v >= 0 && v < g_CurrentBook->volumes.Size(); v += step, ++searched) {
        if (!progress.Step(searched, GetFileTitlePart(g_CurrentBook->volumes[v].name)))
            return false;
        if (EnterVolume(view, v, down) && SearchStep(dialog, down))
            return true;
    }
    searched = -1;
    return false;
}

void Find(ViewData& view, CDlgFind& dialog, bool down)
{
    if (dialog.FindText().isEmpty())
        return;
    if (dialog.CurrentScope() == CDlgFind::ThisVolume || !g_CurrentBook) {
        if (!FindStep(view, dialog, down))
            TellUser(kNotFound);
        return;
    }
    if (!AskSaveText())
        return;
    const StartPoint start = Remember();
    if (FindStep(view, dialog, down))
        return;
    int32_t searched = -1;
    if (FindInOtherVolumes(view, dialog, down, start.volume, searched)) {
        ShowLoadedVolume(view);
        ShowHit(view, dialog);
        return;
    }
    ReturnTo(view, start);
    TellUser(searched < 0 ? kNotFound : SearchStoppedAt(searched, VolumesBeyond(start.volume, down)));
}

// The characters at the hit's places in the lines read the key: the lines
// were not edited since the find, nor the find text changed.
bool HitStillReads(const TPageTable& table, const THitRecord& hit, const QString& key)
{
    QString read;
    for (const THitPosition& at : hit.positions) {
        const TPageRec* page = table.pages.GetAtOrNull(at.page);
        if (!page || at.line < 0 || size_t(at.line) >= page->lines.size())
            return false;
        read += MidByCodePoints(page->lines[size_t(at.line)].text, at.column, 1);
    }
    return !key.isEmpty() && read == key;
}

// A replaced volume-name or title changes the contents and the index.
void AfterReplacing(bool titlesChanged)
{
    if (!titlesChanged)
        return;
    g_IndexDirty = true;
    Frame().RefreshPageTree();
}

// Every occurrence in the shown volume replaced; the count. titlesChanged:
// a volume name or title was among them.
int32_t ReplaceShownVolume(const CDlgFind& dialog, bool& titlesChanged)
{
    titlesChanged = false;
    if (!g_CurrentPages)
        return 0;
    const int32_t n = ReplaceHits(*g_CurrentPages, dialog.FindText(), dialog.ReplaceText(), &titlesChanged);
    if (n > 0)
        g_VolumeDirty = true;
    return n;
}

// A volume replaced and written aside, waiting to take its file's place:
// what was replaced in it and, when its titles changed, its contents as
// the file on disk has them.
struct WrittenAside {
    int32_t volume = 0;
    int32_t replaced = 0;
    bool titlesChanged = false;
    TBookmarkTree contents;
};

// How a replacement across the book ended.
struct ReplaceRun {
    int32_t reached = 0;   // volumes gone through (all of them unless stopped)
    int32_t saved = 0;     // of those, the volumes now as replaced on disk
    int32_t total = 0;     // replacements in them
    bool failed = false;   // a volume could not be saved
    bool titlesChanged = false;  // in a saved volume: the index is to be written
};

// One volume of a replacement across the book, written aside: its new
// titles go into the book's contents at once (the old ones kept until the
// file takes its place), the index and the directory tree wait for the
// last volume (rebuilding them per volume made the whole run grow with the
// square of the book). False when the volume could not be written.
bool SaveReplacedVolume(ViewData& view, WrittenAside& volume, SafeWriteBatch& saves)
{
    if (volume.titlesChanged) {
        RebuildViewContents(*view.pages);
        if (TFile* file = GetVolume(g_CurrentBook, g_CurrentVolume)) {
            volume.contents = std::move(file->Contents());
            CopyBookmarkTree(file->Contents(), g_VolumeContents);
        }
    }
    if (!g_VolumeDirty)
        return true;
    if (!WriteVolumeDataFile(view.volumeDataPath, nullptr, &saves))
        return false;
    g_VolumeDirty = false;
    return true;
}

// The volume's contents in the book as its file has them again.
void RestoreContents(WrittenAside& volume)
{
    TFile* file = GetVolume(g_CurrentBook, volume.volume);
    if (file && volume.titlesChanged)
        file->Contents() = std::move(volume.contents);
}

// The volumes written aside put in their files' places together; those
// that could not be keep their files, and the book's contents say so.
void CommitReplacedVolumes(SafeWriteBatch& saves, std::vector<WrittenAside>& aside, ReplaceRun& run)
{
    if (!CommitSaves(saves))
        run.failed = true;
    const size_t committed = saves.Committed().size();
    run.saved = committed < aside.size() ? aside[committed].volume : run.reached;
    for (size_t i = 0; i < aside.size(); ++i) {
        if (i >= committed) {
            RestoreContents(aside[i]);
            continue;
        }
        run.total += aside[i].replaced;
        run.titlesChanged = run.titlesChanged || aside[i].titlesChanged;
    }
}

// Every volume of the open book from the first, replaced and written, read
// but not shown; the files take their places together after the last one
// (or where 取消 or a failed write stopped the walk), so that the disk
// syncs once for the command, not once a volume.
ReplaceRun ReplaceEveryVolume(ViewData& view, const CDlgFind& dialog, ProgressReporter& progress)
{
    TBook& book = *g_CurrentBook;
    ReplaceRun run;
    std::vector<WrittenAside> aside;
    QuietVolumeLoads quiet(view);
    SafeWriteBatch saves;
    for (; run.reached < book.volumes.Size(); ++run.reached) {
        const int32_t v = run.reached;
        if (!progress.Step(v, GetFileTitlePart(book.volumes[v].name)))
            break;
        if (!GoToVolumePage(v, view, &book, 0) || g_CurrentVolume != v)
            continue;
        WrittenAside volume{v};
        volume.replaced = ReplaceShownVolume(dialog, volume.titlesChanged);
        const bool changed = g_VolumeDirty;
        if (!SaveReplacedVolume(view, volume, saves)) {
            RestoreContents(volume);
            run.failed = true;
            break;
        }
        if (changed)
            aside.push_back(std::move(volume));
    }
    progress.Finish(QStringLiteral("保存已替換的各冊"));
    CommitReplacedVolumes(saves, aside, run);
    if (run.failed) {
        // The pages in memory may be replaced ones that never reached their
        // file: the way back reads the volume again.
        g_VolumeDirty = false;
        g_CurrentVolume = -1;
    }
    return run;
}

// How far a replacement across the book came before 取消.
QString StoppedAt(int32_t done, int32_t volumes, int32_t total)
{
    return QStringLiteral("替換已取消：已替換%1冊，共%2冊；共替換%3處").arg(done).arg(volumes).arg(total);
}

// What a replacement across the book says at its end.
QString ReplaceEnding(const ReplaceRun& run, bool cancelled, int32_t volumes)
{
    if (run.failed)
        return QStringLiteral("替換未完成：第%1冊未能保存；已替換並保存%2冊，共%3冊，其餘未替換、未保存；共替換%4處")
            .arg(run.saved + 1)
            .arg(run.saved)
            .arg(volumes)
            .arg(run.total);
    return cancelled ? StoppedAt(run.reached, volumes, run.total) : ReplacedCount(run.total);
}

using DialogHandler = void (*)(ViewData&, CDlgFind&);

struct DialogCommand {
    int32_t button;
    DialogHandler run;
};

const DialogCommand kDialogCommands[] = {
    {CDlgFind::FindUp, OnFindUp},
    {CDlgFind::ReplaceChar, [](ViewData& view, CDlgFind& dialog) { ReplaceOne(view, dialog); }},
    {CDlgFind::ReplaceVolume, [](ViewData& view, CDlgFind& dialog) { ReplaceInVolume(view, dialog); }},
    {CDlgFind::ReplaceAllVolumes, [](ViewData& view, CDlgFind& dialog) { ReplaceInAllVolumes(view, dialog); }},
};

}  // namespace

bool FindStep(ViewData& view, CDlgFind& dialog, bool down)
{
    if (!SearchStep(dialog, down))
        return false;
    ShowHit(view, dialog);
    return true;
}

void OnFindDown(ViewData& view, CDlgFind& dialog) { Find(view, dialog, true); }

void OnFindUp(ViewData& view, CDlgFind& dialog) { Find(view, dialog, false); }

void ReplaceOne(ViewData& view, const CDlgFind& dialog)
{
    if (!g_CurrentPages)
        return;
    TPageTable& table = *g_CurrentPages;
    g_VolumeDirty = true;
    const THitRecord* hit = table.gridHits.First();
    if (!hit || !HitStillReads(table, *hit, dialog.FindText()))
        return;
    bool titlesChanged = false;
    const bool replaced = ReplaceInLine(table, dialog.FindText(), dialog.ReplaceText(), *hit, &titlesChanged);
    // The hit is used up: the next press waits for another find.
    ClearCurrentHitList(table);
    ClearHitTables();
    BuildSectionIndex(table);
    AfterReplacing(titlesChanged);
    if (replaced)
        ShowPage(view, g_CurrentPage);
}

void ReplaceInVolume(ViewData& view, const CDlgFind& dialog)
{
    if (AskUser(QStringLiteral("是否替換所有在當前冊查找到的文字？")) != Prompter::Answer::Yes)
        return;
    bool titlesChanged = false;
    const int32_t n = ReplaceShownVolume(dialog, titlesChanged);
    AfterReplacing(titlesChanged);
    ShowPage(view, g_CurrentPage);
    TellUser(ReplacedCount(n));
}

// An empty replacement deletes every hit of the book: the question says so,
// so that 是 is an informed choice.
QString ReplaceAllQuestion(const CDlgFind& dialog)
{
    return dialog.ReplaceText().isEmpty() ? QStringLiteral("替換爲空，將刪除所有冊中查找到的文字，是否繼續？")
                                          : QStringLiteral("是否替換所有查找到的文字？");
}

void ReplaceInAllVolumes(ViewData& view, const CDlgFind& dialog)
{
    if (AskUser(ReplaceAllQuestion(dialog)) != Prompter::Answer::Yes)
        return;
    if (!g_CurrentBook || !AskSaveText() || !AskSaveLayoutParams())
        return;
    ClearSearchResults();
    const StartPoint start = Remember();
    TBook& book = *g_CurrentBook;
    const int32_t volumes = book.volumes.Size();
    ProgressReporter progress(QStringLiteral("替換所有冊"), volumes);
    const ReplaceRun run = ReplaceEveryVolume(view, dialog, progress);
    progress.Close();
    // The index, written last, describes the volume files as they are now;
    // one that cannot be written is removed, so that the next opening
    // builds it again from the volumes.
    if (run.titlesChanged) {
        g_IndexDirty = !WriteIndexFile(book);
        if (g_IndexDirty)
            DropIndexFile(book);
    }
    if (run.titlesChanged || run.failed)
        Frame().FillBookTree();
    ReturnTo(view, start);
    TellUser(ReplaceEnding(run, progress.Cancelled(), volumes));
}

void OnFindDialogCommand(ViewData& view, CDlgFind& dialog, int32_t button)
{
    for (const DialogCommand& command : kDialogCommands)
        if (command.button == button)
            command.run(view, dialog);
}
