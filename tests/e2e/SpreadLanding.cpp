// Switching between one page and spreads with 'D' in each program, after
// moving through the volume, at every zoom: the view lands on the spread
// that holds the page it showed (and back on that page), at the top of the
// unit, with the start of its first page in view across.
#include <gtest/gtest.h>

#include <optional>

#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include "app/view/CollatorView.h"
#include "platform/RecordingDc.h"
#include "render/PageRenderer.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/PagePipeline.h"
#include "render/pipeline/ShownPages.h"
#include "support/Editions.h"
#include "support/MainWindowFixture.h"

using namespace Qt::StringLiterals;

namespace {

QString LongText()
{
    QString text;
    for (int i = 0; i < 160; ++i)
        text += u"　　子曰：「學而時習之，不亦說乎？有朋自遠方來，不亦樂乎？人不知而不慍，不亦君子乎？」\n"_s;
    return text;
}

class SpreadLanding : public MainWindowFixture, public ::testing::WithParamInterface<EditionKind> {
protected:
    void SetUp() override
    {
        InstallEdition(&EditionFor(GetParam()));
        MainWindowFixture::SetUp();
    }
    void Zoom(int index)
    {
        window->ZoomCombo().setCurrentIndex(index);
        emit window->ZoomCombo().activated(index);
    }
    void Key(int key) { QTest::keyClick(window->View().viewport(), Qt::Key(key)); }
};

}  // namespace

TEST_P(SpreadLanding, DAfterMovingShowsTheSpreadOfThePage)
{
    ASSERT_TRUE(window->OpenText(WriteText(u"text.txt"_s, LongText())));
    CollatorView& view = window->View();
    PageRenderer& r = view.Renderer();
    for (int zoom = 0; zoom < window->ZoomCombo().count(); ++zoom) {
        Zoom(zoom);
        if (g_TwoPageMode)
            Key(Qt::Key_D);
        ASSERT_EQ(g_TwoPageMode, 0);
        for (const int page : {5, 11, 3}) {
            while (g_CurrentPage > page)
                Key(Qt::Key_PageUp);
            while (g_CurrentPage < page)
                Key(Qt::Key_PageDown);
            ASSERT_EQ(g_CurrentPage, page);
            const std::string where = "zoom " + std::to_string(zoom) + " page " + std::to_string(page);
            Key(Qt::Key_D);
            ASSERT_EQ(g_TwoPageMode, 1);
            const int spread = (page + g_CoverPages) / 2;
            EXPECT_EQ(g_CurrentPage, spread) << where;
            EXPECT_EQ(view.verticalScrollBar()->value(), spread * (r.PagePitch() / 100)) << where;
            Key(Qt::Key_D);
            EXPECT_EQ(g_TwoPageMode, 0);
            EXPECT_EQ(g_CurrentPage, 2 * spread - g_CoverPages) << where;
            EXPECT_EQ(view.verticalScrollBar()->value(), g_CurrentPage * (r.PagePitch() / 100)) << where;
        }
    }
}

// The first column (line) of the shown unit's first page begins in view
// across: at the right for columns read right to left, at the left for
// lines read left to right.
TEST_P(SpreadLanding, OpensAndTogglesOnTheStartOfTheFirstPage)
{
    const bool fromLeft = GetParam() == EditionKind::Horizontal;
    for (const int zoom : {3, 6}) {  // 100 % and 400 %
        if (zoom != 3) {  // a window of its own, the zoom chosen before the open
            TearDown();
            SetUp();
        }
        CollatorView& view = window->View();
        Zoom(zoom);
        ASSERT_TRUE(window->OpenText(WriteText(u"text.txt"_s, LongText())));
        for (int toggle = 0; toggle < 3; ++toggle) {
            if (toggle > 0)
                Key(Qt::Key_D);
            ASSERT_EQ(g_ZoomIndex, zoom);
            const std::string where = "zoom " + std::to_string(zoom) + (g_TwoPageMode ? " spread" : " page");
            RecordingDc dc;
            RenderPage(view.Renderer(), dc, g_CurrentPage, QPoint());
            std::optional<int> start;  // the x of the first column's 子
            for (const DcCall& call : dc.CallsOf(DcCall::TextOut))
                if (call.text == u"子"_s && (!start || (fromLeft ? call.args[0] < *start : call.args[0] > *start)))
                    start = call.args[0];
            ASSERT_TRUE(start) << where;
            const int x = *start - view.horizontalScrollBar()->value();
            EXPECT_GE(x, 0) << where;
            EXPECT_LT(x, view.viewport()->width()) << where;
        }
    }
}

VELLUMOR_ALL_EDITIONS(SpreadLanding);
