// The ranges of the layout values: the defaults of every edition lie inside
// them, and a value outside is named, first in table order, with its range.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "foundation/FoundationGlobals.h"
#include "foundation/params/LayoutRanges.h"
#include "foundation/params/Style.h"
#include "support/Editions.h"

using namespace Qt::StringLiterals;

namespace {

// A fixture with nothing of its own beyond EditionTest; TEST_P needs a named fixture class for
// this suite.
class LayoutRanges : public EditionTest {};

TEST_P(LayoutRanges, DefaultStyleCoverAndSetAreInRange)
{
    // One style plus both covers, all left at their defaults, so any fault found here comes from
    // the default values of the installed edition.
    TParaSet set;
    EnsureOneStyle(set.styles, TDisplayMode());
    GetCoverPara(set);
    GetBackCoverPara(set);
    const auto fault = FindLayoutFault(set);
    // gtest evaluates the streamed text only when the expectation fails, that is only when fault
    // holds a value, so fault is never dereferenced while it is empty.
    EXPECT_FALSE(fault) << fault->field.toStdString() << " " << fault->value;
}

VELLUMOR_ALL_EDITIONS(LayoutRanges);

// One row: the edition to install, an edit that pushes one or two fields out of range, and the
// exact message expected for the first fault found.
struct Case {
    EditionKind edition;
    std::function<void(TStyle&)> change;
    const char16_t* message;
};

TEST(LayoutRangesFault, NamesTheFirstFieldOutOfItsRange)
{
    using E = EditionKind;
    // Several length fields are told divided by 100: OUT_BORDER 1000000000 appears as 10000000,
    // TOP_SPACE 64950 as 649.5 and SPACE INT32_MIN as -21474836.48. Counts such as LINES and
    // TEXT_PER_LINE appear as stored.
    const Case cases[] = {
        {E::Woodblock, [](TStyle& s) { s.TEXT_BOX.size.LINES = 100000000; },
         u"每頁行數應在1至250之間，不能是100000000！"},
        {E::Woodblock, [](TStyle& s) { s.TEXT_BOX.size.LINES = 0; }, u"每頁行數應在1至250之間，不能是0！"},
        {E::Woodblock, [](TStyle& s) { s.OUT_BORDER = 1000000000; }, u"外框綫粗應在0至100之間，不能是10000000！"},
        {E::Woodblock, [](TStyle& s) { s.TEXT_BOX.size.TEXT_PER_LINE = 99999; },
         u"每行大字應在1至648之間，不能是99999！"},
        // The frame comes before the box: the first of two faults is named.
        {E::Woodblock,
         [](TStyle& s) {
             // LINES overflows as well, yet only SPACE is reported, so the search returns at its
             // first hit.
             s.TEXT_BOX.size.LINES = INT32_MAX;
             s.SPACE = INT32_MIN;
         },
         u"内外框留白應在0至10000之間，不能是-21474836.48！"},
        {E::Woodblock, [](TStyle& s) { s.TEXT_BOX.size.BOX_HEIGHT = 40000; },
         u"中部高度應在0至280之間，不能是350！"},
        {E::Woodblock, [](TStyle& s) { s.TEXT_BOX.MFONT_GROUP.TEXT_FONT.WIDTH = 100000; },
         u"正文字體字寬應在0至200之間，不能是1000！"},
        {E::Woodblock, [](TStyle& s) { s.TEXT_BOX.size.TOP_SPACE = 64950; },
         u"頂部空白應在0至649之間，不能是649.5！"},
        {E::Vertical, [](TStyle& s) { s.TEXT_BOX.size.BOX_WIDTH = 0; }, u"頁內框寬應在28至10000之間，不能是0！"},
        {E::Vertical, [](TStyle& s) { s.TEXT_BOX.size.BOX_WIDTH = 99999999; },
         u"頁內框寬應在28至10000之間，不能是999999.99！"},
        {E::Vertical, [](TStyle& s) { s.SIDE_BOX.BOX_PAGE_POS = 70000; }, u"頁碼位置應在0至640之間，不能是700！"},
        {E::Horizontal, [](TStyle& s) { s.TEXT_BOX.size.WORD_LINES = 0; }, u"大字行數應在1至740之間，不能是0！"},
        {E::Horizontal, [](TStyle& s) { s.TEXT_BOX.size.RIGHT_SPACE = 51900; },
         u"右邊空白應在0至517之間，不能是519！"},
        {E::Horizontal, [](TStyle& s) { s.PAGE_BAR.TITLE_POS_TYPE = 5; }, u"標題位置應在0至4之間，不能是5！"},
    };
    for (const Case& c : cases) {
        // InstallEdition returns the edition it replaces; it is kept so that it can be put back
        // after the case and later tests start from the same edition.
        const Edition* previous = InstallEdition(&EditionFor(c.edition));
        {
            // A fresh style for each case, in its own scope so that it is destroyed before the
            // previous edition goes back in.
            TStyle style;
            // A known name, so the fault's styleName can be compared with it.
            style.NAME = u"s1"_s;
            c.change(style);
            const auto fault = FindLayoutFault(style);
            // If no fault is found, the expected message tells which row failed.
            ASSERT_TRUE(fault) << QString::fromUtf16(c.message).toStdString();
            EXPECT_EQ(LayoutFaultMessage(*fault), QString::fromUtf16(c.message));
            EXPECT_EQ(fault->styleName, u"s1"_s);
        }
        InstallEdition(previous);
    }
}

TEST(LayoutRangesFault, SetNamesTheStyleAndListEntries)
{
    TParaSet set;
    EnsureOneStyle(set.styles, TDisplayMode());
    TStyle* second = AddNewStyle(set.styles, TDisplayMode());
    second->NAME = u"卷二"_s;
    TFontStyle font;
    font.MARKSTRING = u"楷"_s;
    // One past the largest glyph size, so the attached font's height is out of range.
    font.SIZE = kMaxGlyphSize + 1;
    FindOrAddFontStyle(second->ATTACH_FONT_GROUP.ATTACH_TEXT_FONT, font.MARKSTRING, font);
    auto fault = FindLayoutFault(set);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->styleName, u"卷二"_s);
    // The label contains the entry's MARKSTRING 楷, so the fault points at one entry of the
    // attached font list.
    EXPECT_EQ(fault->field, u"正文附屬字體楷字高"_s);

    // The fault in 卷二 is still there, yet the cover is now named, so the set search visits the
    // covers before the styles.
    GetCoverPara(set)->COVER_FONT.TEXT_FONT.SIZE = -1;
    fault = FindLayoutFault(set);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->styleName, kCoverName);
    EXPECT_EQ(fault->field, u"封面大字字體字高"_s);
}

}  // namespace

// A file may hold counts of cells down to a pixel, as files were written
// under; a typed count leaves each cell room for the smallest glyph.
TEST(LayoutRangesFault, TypedCountsLeaveRoomForTheSmallestGlyph)
{
    // The previous edition is kept here and put back at the end, after the style's scope has
    // closed.
    const Edition* previous = InstallEdition(&EditionFor(EditionKind::Woodblock));
    {
        TStyle style;
        style.TEXT_BOX.size.TEXT_PER_LINE = 648;
        // Read accepts the 648 a file may hold.
        EXPECT_FALSE(FindLayoutFault(style, TLayoutCheck::Read));
        const auto fault = FindLayoutFault(style, TLayoutCheck::Typed);
        ASSERT_TRUE(fault);
        EXPECT_EQ(LayoutFaultMessage(*fault), u"每行大字應在1至108之間，不能是648！"_s);
        // 108 is the largest count that Typed accepts in this edition.
        style.TEXT_BOX.size.TEXT_PER_LINE = 108;
        EXPECT_FALSE(FindLayoutFault(style, TLayoutCheck::Typed));
    }
    InstallEdition(previous);
}
