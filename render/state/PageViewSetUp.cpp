// The page view's start: the working parameter set with one new style, and
// the check that it took it.
#include "foundation/params/Style.h"
#include "platform/Prompter.h"
#include "render/PageRenderer.h"
#include "render/RenderGlobals.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"

bool PageRenderer::SetUpAsPageView(TParaSet& workingSet, TPageTable& pages, const AddStyle& addStyle)
{
    Printing = false;
    g_CurrentParaSet = &workingSet;
    g_CurrentPages = &pages;
    ClearStyles(workingSet.styles);
    workingSet.covers.Clear();
    if (addStyle)
        addStyle(workingSet.styles);
    else
        AddNewStyle(workingSet.styles, {g_TwoPageMode != 0, g_FourInOneMode != 0});
    if (workingSet.styles.IsEmpty() || !workingSet.styles.First()) {
        // Nothing can be drawn without a style: the view goes on without zooms.
        ZoomTable.clear();
        TellUser(QStringLiteral("添加框架參數出錯！"));
        return false;
    }
    g_CurrentStyle = workingSet.styles.First();
    Border = 500;
    BuildZoomTable();
    g_ZoomIndex = 3;
    g_VolumeShown = false;
    g_CoverPages = 0;
    g_BackPages = 0;
    return true;
}
