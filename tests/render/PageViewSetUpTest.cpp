// The page view's start: the working set emptied and given one style that
// becomes current, the zoom table built; a set that cannot take the style
// is reported and leaves the view without zooms.
#include <gtest/gtest.h>

#include "foundation/params/Style.h"
#include "render/PageRenderer.h"
#include "render/RenderGlobals.h"
#include "support/ScriptedPrompter.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"

namespace {

class PageViewSetUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRenderGlobals();
        ResetTypesetGlobals();
        // A set in use before: two styles and a cover.
        AddNewStyle(set.styles, {})->NAME = QStringLiteral("甲");
        AddNewStyle(set.styles, {})->NAME = QStringLiteral("乙");
        set.covers.AddNew();
        g_ZoomIndex = 6;
        g_VolumeShown = true;
        g_CoverPages = 2;
    }
    void TearDown() override
    {
        ResetRenderGlobals();
        ResetTypesetGlobals();
    }

    TParaSet set;
    TPageTable pages;
    PageRenderer view;
    ScriptedPrompter prompter;
};

TEST_F(PageViewSetUp, TheWorkingSetGetsOneNewStyleThatBecomesCurrent)
{
    view.Border = 0;
    ASSERT_TRUE(view.SetUpAsPageView(set, pages));
    EXPECT_TRUE(prompter.Done());
    ASSERT_EQ(set.styles.Size(), 1);
    EXPECT_TRUE(set.covers.IsEmpty());
    EXPECT_EQ(g_CurrentStyle, set.styles.First());
    EXPECT_EQ(g_CurrentParaSet, &set);
    EXPECT_EQ(g_CurrentPages, &pages);
    EXPECT_EQ(view.Border, 500);
    EXPECT_EQ(view.ZoomTable.size(), 10u);
    EXPECT_EQ(g_ZoomIndex, 3);
    EXPECT_EQ(view.GetZoomFactor(), 1.0);
    EXPECT_FALSE(g_VolumeShown);
    EXPECT_EQ(g_CoverPages, 0);
}

TEST_F(PageViewSetUp, ASetThatCannotTakeTheStyleIsReportedAndLeavesNoZooms)
{
    prompter.ExpectTell(QStringLiteral("添加框架參數出錯！"));
    EXPECT_FALSE(view.SetUpAsPageView(set, pages, [](TStyleList&) {}));
    EXPECT_TRUE(prompter.Done());
    EXPECT_TRUE(view.ZoomTable.empty());
    EXPECT_EQ(g_CurrentStyle, nullptr);
    EXPECT_EQ(g_ZoomIndex, 6) << "the rest of the start is not done";
    EXPECT_TRUE(g_VolumeShown);
}

}  // namespace
