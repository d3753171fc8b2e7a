// Each program's page view on a text of two pages, one page shown, at
// 400 %, where a page is taller than the window: the wheel turned far down
// stops with the last page's foot in view, and the page combo and the
// status text name the last page, never one past it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/view/CollatorView.h"
#include "render/RenderGlobals.h"
#include "render/pipeline/ShownPages.h"
#include "support/Editions.h"
#include "support/MainWindowFixture.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"

using namespace Qt::StringLiterals;

namespace {

class WheelStopsAtTheLastPage : public MainWindowFixture, public ::testing::WithParamInterface<EditionKind> {
protected:
    void SetUp() override
    {
        InstallEdition(&EditionFor(GetParam()));
        MainWindowFixture::SetUp();
    }
    // One notch of the wheel, down (toward the end of the text).
    void NotchDown(QWidget* viewport)
    {
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
};

TEST_P(WheelStopsAtTheLastPage, FortyNotchesDownAtFourHundredPercent)
{
    // Enough text for two pages and no more.
    QString text;
    for (int lines = 1; g_PageTable.pages.Size() < 2; ++lines) {
        text += u"天地玄黃宇宙洪荒日月盈昃辰宿列張寒來暑往秋收冬藏"_s.repeated(4) + u"\n"_s;
        ASSERT_TRUE(window->OpenText(WriteText(u"two%1.txt"_s.arg(lines), text)));
    }
    ASSERT_EQ(g_PageTable.pages.Size(), 2);
    CollatorView& view = window->View();
    if (g_TwoPageMode)
        QTest::keyClick(view.viewport(), Qt::Key_D);
    ASSERT_FALSE(g_TwoPageMode);
    window->ZoomCombo().setCurrentIndex(6);
    emit window->ZoomCombo().activated(6);
    ASSERT_EQ(g_ZoomIndex, 6);
    const int last = GetShownPageCount() - 1;
    ASSERT_EQ(last, 1);
    // A page taller than the window, as the fault needs.
    ASSERT_GT(view.Renderer().PagePitch() / 100, view.viewport()->height());

    // Forty notches, and on while the view still moves (a program whose
    // wheel steps are short needs more to reach the end).
    for (int i = 0; i < 40; ++i)
        NotchDown(view.viewport());
    for (int turned = 0, at = -1; at != view.verticalScrollBar()->value() && turned < 2000; ++turned) {
        at = view.verticalScrollBar()->value();
        NotchDown(view.viewport());
    }
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_EQ(g_CurrentPage, last);
    EXPECT_EQ(window->PageCombo().currentIndex(), last);
    EXPECT_FALSE(window->PageCombo().currentText().isEmpty());
    EXPECT_EQ(window->StatusPane(2).text(), ShownPageStatusText(g_TextName));
    EXPECT_TRUE(window->StatusPane(2).text().contains(u"第2頁"_s)) << window->StatusPane(2).text().toStdString();
    // The last page's foot is in view, and the view shows page, not blank:
    // the page's bottom edge is at or below the window's foot.
    const int pitch = view.Renderer().PagePitch() / 100;
    const int pageBottom = last * pitch + view.Renderer().ScaledExtent.Height() / 100;
    EXPECT_GE(pageBottom, view.verticalScrollBar()->value() + view.viewport()->height());
    EXPECT_LE(view.verticalScrollBar()->value(), last * pitch + pitch);
}

INSTANTIATE_TEST_SUITE_P(EachProgram, WheelStopsAtTheLastPage,
                         ::testing::Values(EditionKind::Woodblock, EditionKind::Vertical, EditionKind::Horizontal),
                         EditionName);

}  // namespace
