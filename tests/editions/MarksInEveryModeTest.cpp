// Every punctuation mode of each edition, with the installed faces placing
// the marks: each Han character and each mark the mode draws is drawn once,
// whole, inside its page; nothing shows outside the page.
#include <gtest/gtest.h>

#include "foundation/FoundationGlobals.h"
#include "foundation/params/LayoutRanges.h"
#include "foundation/params/Style.h"
#include "support/Editions.h"
#include "support/PipelineRun.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TBiaoDianType kModes[] = {TBiaoDianType::NO, TBiaoDianType::JUDOU, TBiaoDianType::JUDIAN,
                                    TBiaoDianType::PUTONG, TBiaoDianType::ZHINENG};

TPipelineRun RunInMode(const QString& text, TBiaoDianType mode, bool twoPage = false)
{
    TParaSet set;
    EnsureOneStyle(set.styles, TDisplayMode{twoPage, false});
    set.styles.First()->BIAO_DIAN.BIAODIAN_TYPE = mode;
    return RunPipeline(text, set, twoPage);
}

class MarksInEveryMode : public EditionTest {};

TEST_P(MarksInEveryMode, EveryMarkTheModeDrawsIsOnThePageOnce)
{
    // The left half of the note ends its column at 生; the comma after it
    // is pulled onto the full half.
    const QString fullNote = u"【ZW】天地玄黃宇宙洪荒日月盈昃辰宿列張寒來暑往秋收冬藏閏餘成歲律呂調陽雲騰致雨露結為霜金生，麗水玉出【-ZW】"_s;
    const QString texts[] = {
        fullNote,
        u"正文"_s + fullNote,
        u"」甲乙丙"_s,
        u"。甲乙丙，丁戊。"_s,
        u"甲乙\n」丙丁"_s,
        u"天地玄黃，宇宙洪荒。「日月盈昃」，辰宿列張：寒來暑往；秋收冬藏？閏餘成歲！"_s,
        u"《千字文》曰：「天地玄黃。」〈序〉、（注）［按］"_s,
        QString(38, u'天') + u"」。皆"_s,
        // Dots and these quotes take no room in the typesetting; drawn,
        // each takes a cell of the column.
        QString(18, u'天') + u"〝·〞－地玄黃"_s,
        QString(36, u'天') + u"〝·〞－地玄黃"_s,
    };
    for (const QString& text : texts)
        for (const TBiaoDianType mode : kModes)
            for (const bool twoPage : {false, true}) {
                const TPipelineRun run = RunInMode(text, mode, twoPage);
                EXPECT_EQ(PipelineFault(run).toStdString(), "")
                    << text.toStdString() << " mode " << int(mode) << " two-page " << twoPage;
            }
}

// A note's right half ends its run with 。 and its left half opens with a
// bracket: the half-cell lift the 。 defers belongs to the right half, so
// the bracket takes its own half cell beside it instead of being drawn over
// the character after it. The same with 乙 in place of 。, and with the
// note after text that ends with 。.
TEST_P(MarksInEveryMode, BracketOpeningANotesLeftHalfStandsClearOfItsCharacters)
{
    const QString texts[] = {
        u"【ZW】天地玄黃宇宙洪荒日月盈。（昃辰宿列張寒來暑往秋）【-ZW】"_s,
        u"【ZW】天地玄黃宇宙洪荒日月盈乙（昃辰宿列張寒來暑往秋）【-ZW】"_s,
        u"正文。【ZW】（天地玄黃）宇宙洪荒日月盈。（昃辰宿列張寒來暑往秋）【-ZW】（正文）"_s,
    };
    for (const QString& text : texts)
        for (const bool twoPage : {false, true}) {
            const TPipelineRun run = RunInMode(text, TBiaoDianType::ZHINENG, twoPage);
            EXPECT_EQ(PipelineFault(run).toStdString(), "") << text.toStdString() << " two-page " << twoPage;
        }
}

// A source line that begins with a closing mark and starts a page: its
// mark goes to the end of the page before, or, when the text begins with
// it, stands at the top of the first column, inside the frame.
TEST_P(MarksInEveryMode, ClosingMarksOpeningAPageStayOnIt)
{
    QString lines;
    for (int32_t n = 1; n <= 25; ++n) {
        lines += QString(20, u'天') + u"\n"_s;
        for (const TBiaoDianType mode : kModes) {
            const TPipelineRun run = RunInMode(lines + u"」丙丁"_s, mode);
            EXPECT_EQ(PipelineFault(run).toStdString(), "") << n << " lines, mode " << int(mode);
            EXPECT_EQ(run.glyphsOutsideFrame, 0) << n << " lines, mode " << int(mode) << " "
                                                 << run.firstOutsideFrame.toStdString();
        }
    }
}

// A column count past what the box can cut into columns wide enough for
// the smallest glyph is read as the most it can; the glyphs of narrower
// columns are drawn to fit them.
TEST_P(MarksInEveryMode, ColumnCountsPastThePageStayLegibleInTheBox)
{
    const QString texts[] = {
        u"【HS40】\n"_s + QString(72, u'天'),
        u"【HS100】\n天地玄黃，宇宙洪荒。"_s,
        u"【HS1000】\n天地玄黃宇宙洪荒"_s,
        u"【HS2147483647】\n天地玄黃【ZW】宇宙洪荒【-ZW】"_s,
    };
    for (const QString& text : texts)
        for (const TBiaoDianType mode : {TBiaoDianType::NO, TBiaoDianType::ZHINENG}) {
            const TPipelineRun run = RunInMode(text, mode);
            EXPECT_EQ(PipelineFault(run).toStdString(), "") << text.left(12).toStdString() << " mode " << int(mode);
            // A mark's em square may stand past the frame where its ink does
            // not (set by the ink at the column's edge); the characters' may not.
            if (mode == TBiaoDianType::NO) {
                EXPECT_EQ(run.glyphsOutsideFrame, 0) << text.left(12).toStdString()
                                                     << run.firstOutsideFrame.toStdString();
            }
        }
}

VELLUMOR_ALL_EDITIONS(MarksInEveryMode);

// An extreme layout the vertical program accepts: a box whose top blank
// leaves one cell, a character and a note character a column. The comma
// after the tall character stays above the page's bottom edge.
TEST(MarksInEveryModeVertical, MarkAfterTheLastCellStaysOnThePage)
{
    const Edition* previous = InstallEdition(&EditionFor(EditionKind::Vertical));
    for (const TBiaoDianType mode : kModes) {
        TParaSet set;
        EnsureOneStyle(set.styles, TDisplayMode());
        TStyle& style = *set.styles.First();
        style.BIAO_DIAN.BIAODIAN_TYPE = mode;
        TBoxSize& box = style.TEXT_BOX.size;
        box.BOX_HEIGHT = 74000;
        box.TOP_SPACE = 72000;
        box.TEXT_PER_LINE = 1;
        box.ZHU_PER_LINE = 1;
        UpdateStylePitch(style);
        ComputeStylePageSize(style, TDisplayMode());
        ASSERT_FALSE(FindLayoutFault(style));
        const TPipelineRun run = RunPipeline(u"黃，"_s, set, false);
        EXPECT_EQ(PipelineFault(run).toStdString(), "") << "mode " << int(mode);
    }
    InstallEdition(previous);
}

}  // namespace
