// Texts through typesetting and the drawing of every page, in each edition:
// the pages stay bounded, every Han character of a text whose tags drop
// nothing is on the pages once, and no glyph shows outside its page. The
// texts of the spacing, raise and running-title faults, and the inputs the
// pipeline fuzz targets found (tests/data/fuzz/pipeline_<edition>/).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "foundation/params/LayoutRanges.h"
#include "foundation/params/Style.h"
#include "foundation/text/StringUtils.h"
#include "support/Editions.h"
#include "support/PipelineRun.h"
#include "support/PipelineSearch.h"
#include "typeset/pages/PageRecord.h"
#include "typeset/typesetter/Typesetter.h"
#include "support/TimeBudget.h"

using namespace Qt::StringLiterals;

namespace {

class WholePipeline : public EditionTest {
protected:
    QString FindingsFolder() const
    {
        const char* names[] = {"woodblock", "vertical", "horizontal"};
        return QStringLiteral(VELLUMOR_TEST_DATA "/fuzz/pipeline_") + QString::fromLatin1(names[int(GetParam())]);
    }
    // The inputs the edition's pipeline fuzz target found, by name.
    std::vector<std::pair<QString, QByteArray>> FoundInputs() const
    {
        std::vector<std::pair<QString, QByteArray>> inputs;
        const QDir folder(FindingsFolder());
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            inputs.emplace_back(name, file.readAll());
        }
        EXPECT_FALSE(inputs.empty());
        return inputs;
    }
};

TEST_P(WholePipeline, TextsOfTheFaultsKeepTheirPagesCharactersAndGlyphs)
{
    const QString longLine = u"【ZJ-1】事二亍【-ZJ】"_s + QString(400, u'于');
    const QString longTitle = u"【BX】"_s + QString(300, u'龍') + u"\n正文"_s;
    const QString longBookTitle = u"【SM"_s + QString(200, u'書') + u"】\n正文正文"_s;
    const QString texts[] = {
        u"正文【ZJ25】甲【-ZJ】正文"_s,
        u"正文【ZJ22】甲【-ZJ】正文"_s,
        u"正文【ZJ1000】甲乙【-ZJ】正文"_s,
        longLine,
        u"【ZJ0】"_s + QString(300, u'海') + u"【-ZJ】"_s,
        u"【TT】"_s + QString(200, u'寒'),
        u"【-3BK】"_s + QString(200, u'金'),
        u"【-2-1BK】"_s + QString(200, u'玉'),
        longTitle,
        longBookTitle,
    };
    for (const QString& text : texts)
        for (const bool twoPage : {false, true}) {
            TParaSet set;
            const TPipelineRun run = RunPipeline(text, set, twoPage);
            EXPECT_EQ(PipelineFault(run).toStdString(), "") << text.left(40).toStdString() << " two-page " << twoPage;
            EXPECT_GT(run.pages, 0);
        }
}

// Closing marks that the line-end rules pull onto a full column (or line)
// are drawn inside the page with the rest of it, whatever the column's
// length: the run before them fills it exactly at one of these lengths
// (37 in a vertical column, 29 in a horizontal line of the default style).
TEST_P(WholePipeline, MarksPulledOntoAFullColumnAreDrawnInsideThePage)
{
    for (int32_t n = 10; n <= 45; ++n)
        for (const QString& tail : {u"德。」皆自明也。"_s, u"德，皆自明也。"_s, u"德？」』皆自明也。"_s}) {
            const QString text = QString(n, u'天') + tail;
            TParaSet set;
            const TPipelineRun run = RunPipeline(text, set, false);
            EXPECT_EQ(PipelineFault(run).toStdString(), "") << n << " " << tail.toStdString();
        }
}

// A stop or pause of the reading-mark modes after the last character of a
// full column (or note half) stands in that character's cell, inside the
// column: it is drawn like every other mark, whatever the column's length.
TEST_P(WholePipeline, ReadingMarksAfterAColumnsLastCharacterAreDrawn)
{
    // The default columns hold some 20 to 40 characters, a note twice as many.
    for (const TBiaoDianType mode : {TBiaoDianType::JUDOU, TBiaoDianType::JUDIAN})
        for (int32_t n = 10; n <= 80; ++n)
            for (const QString& text : {QString(n, u'天') + u"德，明。自也"_s,
                                        u"注【ZW】"_s + QString(n, u'書') + u"德、明。為也：【-ZW】"_s}) {
                TParaSet set;
                EnsureOneStyle(set.styles, TDisplayMode());
                set.styles.First()->BIAO_DIAN.BIAODIAN_TYPE = mode;
                const TPipelineRun run = RunPipeline(text, set, false);
                EXPECT_EQ(PipelineFault(run).toStdString(), "")
                    << "mode " << int(mode) << " " << text.toStdString();
            }
}

// A damaged volume's lines may carry any offsets, spacings and lengths:
// their glyphs are set as far as a page side off the page, and the sheet's
// clip hides every one of them.
TEST_P(WholePipeline, LinesOfADamagedVolumeShowNothingOutsideTheSheet)
{
    const QString damages[] = {u"<P=2147483647>"_s, u"<M=-2147483648>"_s, u"<M=2147483647>"_s,
                               u"<T=2,0,2147483647>"_s, u"<T=2147483647,0,-2147483648>"_s};
    const auto damage = [&](TPageTable& table) {
        int32_t n = 0;
        for (TPageRec& page : table.pages)
            for (TPageLine& line : page.lines) {
                line.text.prepend(damages[n % std::size(damages)]);
                line.size = n++ % 3 == 0 ? INT32_MAX : line.size;
            }
    };
    for (const bool twoPage : {false, true}) {
        TParaSet set;
        const TPipelineRun run = RunPipeline(QString(600, u'天') + u"\n"_s + QString(600, u'地'), set, twoPage, damage);
        EXPECT_GT(run.glyphsSetOutside, 0) << "two-page " << twoPage;  // the damage did move glyphs off
        EXPECT_EQ(run.glyphsOutside, 0) << run.firstOutside.toStdString() << " two-page " << twoPage;
    }
}

// A spacing of no cells is one cell: a long run shares it, all on one line
// (one column), which is drawn glyph after glyph once, not from its start
// again for each glyph.
TEST_P(WholePipeline, LongRunInOneSpacedCellDrawsInLinearTime)
{
    const QString text = u"【ZJ0】"_s + QString(64'000, u'海') + u"【-ZJ】鱗潛羽翔"_s;
    TParaSet set;
    QElapsedTimer clock;
    clock.start();
    const TPipelineRun run = RunPipeline(text, set, false);
    // Taking each glyph from the line's start took 20 s and more here.
    EXPECT_LT(clock.elapsed(), TimeBudgetMs(6000));
    EXPECT_EQ(PipelineFault(run).toStdString(), "");
}

// A picture of a height below zero, then a run whose spacing makes its cell
// longer than a column: typesetting ends, with bounded pages.
TEST_P(WholePipeline, PicturesOfNoHeightAndOverlongCellsEnd)
{
    const QString texts[] = {
        u"【TP1*-1+none.png】【ZJ50】墻"_s,
        u"【TP1*-5-2+none.png】墻墻"_s,
        u"【TP3*-1&none.png】【ZJ50】墻【-ZJ】甲乙"_s,
        u"【TP1*0+none.png】【ZJ50】墻"_s,
        u"【TP2*1-0+none.png】【ZJ50】墻\n【ZJ50】牆"_s,
    };
    for (const QString& text : texts)
        for (const bool twoPage : {false, true}) {
            TParaSet set;
            const TPipelineRun run = RunPipeline(text, set, twoPage);
            EXPECT_EQ(PipelineFault(run).toStdString(), "") << text.toStdString() << " two-page " << twoPage;
            EXPECT_GT(run.pages, 0);
        }
}

// A run of closing marks longer than a column may take past its room goes
// on into the next columns and pages, rather than being squeezed onto the
// column of the character before it until the frame cuts it: the character
// keeps its column, and every character and mark is drawn once, whole and
// clear of the characters. In the default box, and in columns of one cell
// (where the vertical editions' files allow a top blank that leaves one).
TEST_P(WholePipeline, LongRunsOfClosingMarksGoOnIntoTheNextColumns)
{
    const auto oneCellColumns = [](TStyle& style) {
        TBoxSize& box = style.TEXT_BOX.size;
        box.BOX_HEIGHT = 74000;
        box.TOP_SPACE = 72000;
        box.TEXT_PER_LINE = 1;
        box.ZHU_PER_LINE = 1;
    };
    struct Case {
        QString text;
        bool oneCell;
    };
    const Case cases[] = {
        {u"天"_s + QString(30, u'，') + u"地"_s, false},
        {u"天"_s + QString(64'901, u'，'), false},
        {u"天地玄黃"_s + QString(500, u'。') + u"」宇宙"_s, false},
        {u"黃"_s + QString(2000, u'，'), true},
        {u"黃"_s + QString(40, u'」') + u"宇"_s, true},
    };
    for (const Case& c : cases)
        for (const TBiaoDianType mode : {TBiaoDianType::PUTONG, TBiaoDianType::ZHINENG}) {
            if (c.oneCell && GetParam() == EditionKind::Horizontal)
                continue;
            const std::string name = c.text.left(6).toStdString() + " mode " + std::to_string(int(mode));
            const auto setUp = [&](TParaSet& set) {
                EnsureOneStyle(set.styles, TDisplayMode());
                TStyle& style = *set.styles.First();
                style.BIAO_DIAN.BIAODIAN_TYPE = mode;
                if (c.oneCell)
                    oneCellColumns(style);
                UpdateStylePitch(style);
                ComputeStylePageSize(style, TDisplayMode());
                return !FindLayoutFault(style);
            };
            {
                TParaSet set;
                ASSERT_TRUE(setUp(set)) << name;
                TPageTable table;
                TTypesetter typesetter;
                ASSERT_TRUE(TypesetPipelineText(c.text, set, false, table, typesetter)) << name;
                // The first column that holds a character (a column too
                // short for one is passed over) starts with the text's.
                QString first;
                for (const TPageRec& page : table.pages)
                    for (const TPageLine& line : page.lines)
                        if (first.isEmpty()) {
                            first = line.text;
                            StripAngleTags(first);
                        }
                EXPECT_EQ(first.left(1), c.text.left(1)) << name;
            }
            TParaSet set;
            setUp(set);
            const TPipelineRun run = RunPipeline(c.text, set, false);
            EXPECT_EQ(PipelineFault(run).toStdString(), "") << name;
        }
}

TEST_P(WholePipeline, FoundInputsKeepTheRules)
{
    for (const auto& [name, input] : FoundInputs()) {
        const std::optional<TPipelineRun> run = RunPipelineInput(input);
        if (run) {
            EXPECT_EQ(PipelineFault(*run).toStdString(), "") << name.toStdString();
        }
    }
}

// The found inputs under every other punctuation mode (the high nibble of
// their flags steps from the mode each was found in).
TEST_P(WholePipeline, FoundInputsKeepTheRulesInEveryMode)
{
    for (const auto& [name, input] : FoundInputs())
        for (int step = 1; step < 5 && !input.isEmpty(); ++step) {
            QByteArray stepped = input;
            stepped[0] = char((uint8_t(input[0]) & 0x0F) | step << 4);
            const std::optional<TPipelineRun> run = RunPipelineInput(stepped);
            if (run) {
                EXPECT_EQ(PipelineFault(*run).toStdString(), "") << name.toStdString() << " step " << step;
            }
        }
}

// Find and replace over the pages of every found input: each hit lies on
// the key, and replacing them all changes those characters and no other.
TEST_P(WholePipeline, FoundInputsFindAndReplaceOnlyTheirHits)
{
    for (const auto& [name, input] : FoundInputs()) {
        const std::optional<QString> fault = PipelineSearchFault(input);
        if (fault) {
            EXPECT_EQ(fault->toStdString(), "") << name.toStdString();
        }
    }
}

VELLUMOR_ALL_EDITIONS(WholePipeline);

}  // namespace
