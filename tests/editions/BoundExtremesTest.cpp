// Each derived bound of a count at its extreme, typed into a layout dialog
// or read from a file written under the looser bound of cells of a pixel:
// the text typesets and every glyph is drawn inside the frame.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "foundation/FoundationGlobals.h"
#include "foundation/params/LayoutRanges.h"
#include "foundation/params/Style.h"
#include "support/Editions.h"
#include "support/PipelineRun.h"

using namespace Qt::StringLiterals;

namespace {

struct Count {
    EditionKind edition;
    const char* name;
    int32_t TBoxSize::*field;
};

// The value at the bound the check gives: the maximum named by the fault
// of a value far past it.
int32_t Extreme(TStyle& style, int32_t& value, TLayoutCheck check)
{
    value = INT32_MAX;
    const std::optional<TLayoutFault> fault = FindLayoutFault(style, check);
    EXPECT_TRUE(fault);
    return fault ? fault->max : 1;
}

// A count typed into the dialog sets the pitches of the box's fonts.
void TakeCellsAsTheDialogDoes(TBoxPara& box)
{
    TFontPair& fonts = box.MFONT_GROUP;
    fonts.TEXT_FONT.WORD_HEIGHT = box.size.textCharSize;
    fonts.ZHU_FONT.WORD_HEIGHT = box.size.noteCharSize;
    fonts.TEXT_FONT.WORD_WIDTH = box.size.pitch;
    fonts.ZHU_FONT.WORD_WIDTH = box.size.pitch;
}

TEST(BoundExtremes, CountsAtTheirBoundsDrawEveryGlyphInsideTheFrame)
{
    using E = EditionKind;
    const Count counts[] = {
        {E::Woodblock, "lines", &TBoxSize::LINES},
        {E::Woodblock, "text per line", &TBoxSize::TEXT_PER_LINE},
        {E::Woodblock, "notes per line", &TBoxSize::ZHU_PER_LINE},
        {E::Vertical, "text per line", &TBoxSize::TEXT_PER_LINE},
        {E::Vertical, "notes per line", &TBoxSize::ZHU_PER_LINE},
        {E::Horizontal, "text per line", &TBoxSize::TEXT_PER_LINE},
        {E::Horizontal, "notes per line", &TBoxSize::ZHU_PER_LINE},
        {E::Horizontal, "text lines", &TBoxSize::WORD_LINES},
        {E::Horizontal, "note lines", &TBoxSize::ZHU_LINES},
    };
    const QString text = QString(300, u'國') + u"\n注【ZW】"_s + QString(200, u'書') + u"【-ZW】"_s;
    for (const Count& c : counts)
        for (const TLayoutCheck check : {TLayoutCheck::Typed, TLayoutCheck::Read}) {
            SCOPED_TRACE(std::string(c.name) + (check == TLayoutCheck::Typed ? " typed" : " read"));
            const Edition* previous = InstallEdition(&EditionFor(c.edition));
            {
                TParaSet set;
                EnsureOneStyle(set.styles, TDisplayMode());
                TStyle& style = *set.styles.First();
                int32_t& value = style.TEXT_BOX.size.*c.field;
                value = Extreme(style, value, check);
                UpdateStylePitch(style);
                if (c.edition != E::Horizontal)
                    TakeCellsAsTheDialogDoes(style.TEXT_BOX);
                ASSERT_FALSE(FindLayoutFault(style, check));
                const TPipelineRun run = RunPipeline(text, set, false);
                EXPECT_GT(run.pages, 0);
                EXPECT_EQ(PipelineFault(run).toStdString(), "");
                EXPECT_EQ(run.glyphsOutsideFrame, 0) << run.firstOutsideFrame.toStdString();
            }
            InstallEdition(previous);
        }
}

}  // namespace
