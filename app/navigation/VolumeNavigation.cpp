#include "app/navigation/VolumeNavigation.h"

#include <algorithm>

#include "app/AppGlobals.h"
#include "app/FrameServices.h"
#include "app/files/SavePrompts.h"
#include "app/files/VolumeDataFile.h"
#include "app/navigation/PageNavigation.h"
#include "app/navigation/ViewData.h"
#include "app/view/PageView.h"
#include "app/view/ViewContents.h"
#include "foundation/io/Paths.h"
#include "platform/Prompter.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/book/FourInOne.h"
#include "typeset/search/SearchSections.h"

namespace {

// In 4-in-1 display the text page becomes its place in its group; groupChanged
// tells that the combo must offer the new group's pages.
int32_t PlaceInGroup(int32_t n, bool& groupChanged)
{
    int32_t group = 0, slot = 0;
    Locate4in1Page(g_CurrentVolume, n, group, slot);
    groupChanged = group != g_Current4in1Group;
    g_Current4in1Group = group;
    return slot;
}

// The flat bookmark list of the shown volume, its current entry the one for
// text page n.
void PlaceBookmark(int32_t n, const QString& title)
{
    const TFile* volume = g_CurrentBook->volumes.GetAtOrNull(g_CurrentVolume);
    ClearFlatBookmarkList();
    g_CurrentBookmark = -2;
    if (volume)
        FlattenBookmarkTree(volume->Contents());
    int32_t bookmark = -1;
    if (!title.isEmpty())
        bookmark = FindBookmark({title, n});
    else if (n >= 1)
        bookmark = FindBookmarkByPage(n);
    if (bookmark >= -g_CoverPages)
        g_CurrentBookmark = bookmark;
}

// The part of LoadAndShowVolume that shows the volume loaded at text page n.
void ShowVolume(ViewData& view, int32_t n, const QString& bookmarkTitle, bool groupChanged)
{
    view.unshown = {};
    if (groupChanged)
        Frame().FillPageCombo(g_CurrentPages->pages.Size());
    const int32_t shown = g_CurrentPage;
    view.pages->Refresh();
    if (g_ProjectName.isEmpty() && g_CurrentBook) {
        if (!g_FourInOneMode)
            Frame().FillPageCombo(g_PageTable.pages.Size());
        PlaceBookmark(n, bookmarkTitle);
        Frame().MarkShownVolume();
    }
    ShowPage(view, shown);
}

}  // namespace

void ActivateBook(TBook& book, ViewData& view)
{
    g_CurrentBook = &book;
    g_CurrentParaSet = &book.parameters;
    g_CurrentStyle = book.parameters.styles.First();
    g_CurrentCover = nullptr;
    g_CoverPages = book.coverPages;
    g_BackPages = book.backPages;
    const TDisplayMode display{g_TwoPageMode != 0, g_FourInOneMode != 0};
    for (TStyle& style : book.parameters.styles)
        ComputeStylePageSize(style, display);
    ApplyCoverSizes(book.parameters);
    view.pages->Refresh();
}

bool GoToVolumePage(int32_t i, ViewData& view, TBook* book, int32_t p, QString* name, const QString& bookmarkTitle)
{
    if (!book)
        return false;
    if (book != g_CurrentBook) {
        ActivateBook(*book, view);
        g_CurrentVolume = -1;
    }
    if (i == g_CurrentVolume) {
        if (view.quietLoads > 0 && view.unshown.pending) {
            // Still unshown: the page it will be shown at.
            const int32_t s = TextPageToShownPage(p);
            g_CurrentPage = g_FourInOneMode ? s : std::min(s, GetShownPageCount() - 1);
            return true;
        }
        ShowLoadedVolume(view);
        ShowPage(view, TextPageToShownPage(p));
        return true;
    }
    if (!AskSaveText())
        return false;
    const TFile* volume = book->volumes.GetAtOrNull(i);
    const int32_t previous = g_CurrentVolume;
    g_CurrentVolume = i;
    QString shownName;
    if (!LoadAndShowVolume(p, volume ? volume->name : QString(), view, bookmarkTitle, &shownName)) {
        // The pages in memory are still the previous volume's: a later save
        // must not write them into this volume's file.
        g_CurrentVolume = previous;
        return false;
    }
    if (view.unshown.pending)
        view.unshown.name = shownName;
    else
        Frame().SetDocumentTitle(shownName);
    if (name)
        *name = shownName;
    return true;
}

bool LoadAndShowVolume(int32_t n, const QString& path, ViewData& view, const QString& bookmarkTitle, QString* name)
{
    if (n < 0)
        return false;
    if (!OpenVolumeDataFile(path))
        return false;
    view.volumeDataPath = path;
    g_VolumeShown = true;
    g_CurrentPages = &g_PageTable;
    // The hits of a find lie in the pages read over.
    ClearSearchResults();
    n = std::max(0, std::min(n, g_PageTable.pages.Size() - 1));
    bool groupChanged = false;
    if (g_FourInOneMode)
        n = PlaceInGroup(n, groupChanged);
    g_CurrentPage = TextPageToShownPage(n);

    RebuildViewContents(*view.pages);
    // Most volumes shown are never searched.
    ForgetSectionIndex(g_PageTable);
    if (name)
        *name = GetFileTitlePart(path);
    if (view.quietLoads > 0) {
        // A volume loaded quietly before and passed over keeps its group
        // change for the combo.
        view.unshown = {true, n, bookmarkTitle, {}, groupChanged || (view.unshown.pending && view.unshown.groupChanged)};
        return true;
    }
    ShowVolume(view, n, bookmarkTitle, groupChanged);
    return true;
}

QuietVolumeLoads::QuietVolumeLoads(ViewData& view) : view_(view), viewUpdates_(view.pages->updatesEnabled())
{
    ++view_.quietLoads;
    // The pages in memory become those of the volumes passed: the page
    // view, which draws them, waits (a window moved over it or the progress
    // window coming up would have it paint them).
    view_.pages->setUpdatesEnabled(false);
}

QuietVolumeLoads::~QuietVolumeLoads()
{
    --view_.quietLoads;
    view_.pages->setUpdatesEnabled(viewUpdates_);
}

void ShowLoadedVolume(ViewData& view)
{
    if (!view.unshown.pending)
        return;
    const ViewData::UnshownVolume unshown = view.unshown;
    ShowVolume(view, unshown.textPage, unshown.bookmarkTitle, unshown.groupChanged);
    Frame().SetDocumentTitle(unshown.name);
}
