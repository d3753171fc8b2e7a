// The frame of one leaf (or half leaf in single mode) and its centre column.
#include "render/frame/PageFrame.h"

#include <algorithm>

#include "foundation/params/Box.h"
#include "foundation/params/Style.h"
#include "foundation/text/TagUtils.h"
#include "platform/Dc.h"
#include "render/PageRenderer.h"
#include "render/RenderGlobals.h"
#include "render/frame/BoxClip.h"
#include "render/frame/WholeCharacters.h"
#include "typeset/TypesetGlobals.h"
#include "typeset/pages/PageRecord.h"

namespace {

// The centre column's edges (scaled).
struct CentreEdges {
    // Both edges are scaled (hundredths of a pixel), like the style; callers divide by 100 for
    // device pixels.
    int32_t left = 0;
    int32_t right = 0;
};

// The edges and the clip sum a damaged file's widths in 64 bits, held to int32.
CentreEdges CentreColumnEdges(const PageRenderer& view, bool singleEven)
{
    const TStyle& s = view.ScaledStyle;
    const int64_t box = s.TEXT_BOX.size.BOX_WIDTH;
    const int64_t borders = 2 * int64_t(s.IN_BORDER);
    // In the even page of single mode the column is measured leftward from the frame's right edge.
    // Otherwise it is measured from the left edge: with FrameRect.left 0, IN_BORDER 500, BOX_WIDTH
    // 40000 and MID_WIDTH 3000, left = 0+1000−100+40000 = 40900 and right = 3000+1000+0+40000 =
    // 44000.
    if (singleEven)
        return {SaturatingSum({view.FrameRect.right, -borders, -int64_t(s.MID_WIDTH), -box}),
                SaturatingSum({view.FrameRect.right, -borders, -box})};
    return {SaturatingSum({view.FrameRect.left, borders, -100, box}),
            SaturatingSum({s.MID_WIDTH, borders, view.FrameRect.left, box})};
}

// Single mode: each half page shows half of the centre column. Returns the
// clip selected.
WinRect ClipToHalf(const PageRenderer& view, Dc& dc, const WinRect& r1, bool even)
{
    const TStyle& s = view.ScaledStyle;
    const int64_t box = s.TEXT_BOX.size.BOX_WIDTH;
    const int64_t borders = 2 * int64_t(s.IN_BORDER);
    WinRect clip{r1.left, r1.top - 100, r1.right + 1, r1.bottom};
    // The clip edge sits at the column's midpoint. Even pages keep the half to the right of it and
    // odd pages the half to the left, one pixel wider.
    if (even)
        clip.left = SaturatingSum({view.FrameRect.right, -borders, -s.MID_WIDTH / 2, -box}) / 100;
    else
        clip.right = SaturatingSum({s.MID_WIDTH / 2, borders, view.FrameRect.left, box}) / 100 + 1;
    clip = dc.LpToDp(clip);
    // When printing, the top is opened to the device's top, so nothing above r1 is cut off.
    if (dc.IsPrinting())
        clip.top = 0;
    // The half clip never reaches past the sheet clip.
    if (view.SheetClip)
        clip = Intersection(clip, *view.SheetClip);
    dc.SelectClipRect(clip);
    return clip;
}

// The outer and inner frame lines of the sides drawn; the top lines only
// where no column can be raised.
void DrawBorderLines(const PageRenderer& view, Dc& dc, const WinRect& r1, const WinRect& f, bool left, bool right)
{
    const int32_t outer = view.OuterLinePx;
    const int32_t inner = view.InnerLinePx;
    // Each line is thickened inward: the left lines step right (+1), and the right and bottom
    // lines step left or up (−1), so the thickness stays inside r1 and f.
    if (left)
        VerticalLines(dc, r1.left, 1, outer, r1.top, r1.bottom + 1);
    if (right)
        VerticalLines(dc, r1.right, -1, outer, r1.top, r1.bottom + 1);
    HorizontalLines(dc, r1.bottom, -1, outer, r1.left, r1.right + 1);
    if (!view.ScaledStyle.raisedHead)
        HorizontalLines(dc, r1.top, 1, outer, r1.left, r1.right);
    if (left)
        VerticalLines(dc, f.left, 1, inner, f.top, f.bottom + 1);
    if (right)
        VerticalLines(dc, f.right, -1, inner, f.top, f.bottom + 1);
    HorizontalLines(dc, f.bottom, -1, inner, f.left, f.right + 1);
}

// The leaf's entry of LeafTexts; empty past its end.
QString LeafTextOf(const PageRenderer& view, int32_t firstPage)
{
    // Pages after the cover pair up two to a leaf: with g_CoverPages 2, page 7 gives leaf (7−2)/2
    // = 2.
    const int32_t leaf = (firstPage - g_CoverPages) / 2;
    // An index outside LeafTexts yields an empty string, which DrawCentreColumn treats as no text.
    return leaf >= 0 && leaf < int32_t(view.LeafTexts.size()) ? view.LeafTexts[size_t(leaf)] : QString();
}

// clip: the clip in force.
void DrawCentreColumn(PageRenderer& view, Dc& dc, const CentreEdges& c, const WinRect& f, int32_t firstPage,
                      const std::optional<WinRect>& clip)
{
    const TStyle& s = view.ScaledStyle;
    // yU is where the upper fish tail starts, in pixels: the text top plus the upper part's
    // height.
    const int32_t yU = SaturatingSum({view.TextTop, s.MID_UP_HEIGHT}) / 100;
    // A fish tail is as tall as the column is wide.
    const int32_t fishHeight = s.MID_WIDTH / 100;
    // The upper tail is drawn only when there is an upper part. Its drawn height (0 otherwise)
    // pushes the middle box down.
    const int32_t upper =
        s.MID_UP_HEIGHT > 0 ? DrawFishTail(dc, s.BORDER_COLOR, s.UP_FISH_TYPE, {c.left / 100, yU, c.right / 100 + 1, yU + fishHeight}) : 0;
    const int32_t yD = SaturatingSum({view.TextTop, s.MID_UP_HEIGHT, s.MID_MID_HEIGHT}) / 100;
    // The lower tail is drawn only when more than 100 scaled units of box height remain below the
    // middle part. The difference is taken in 64 bits.
    const int32_t lower = int64_t(s.TEXT_BOX.size.BOX_HEIGHT) - s.MID_UP_HEIGHT - s.MID_MID_HEIGHT > 100
                              ? DrawFishTail(dc, s.BORDER_COLOR, s.DOWN_FISH_TYPE,
                                             {c.left / 100, yD, c.right / 100 + 1, yD + fishHeight})
                              : 0;
    if (s.MID_LINE > 0) {
        // This centres the seam. With c.left 40900 and c.right 44000, 84900/200 = 424, and a
        // CentreLinePx of 6 gives x0 = 421.
        const int32_t x0 = int32_t((int64_t(c.left) + c.right) / 200) - view.CentreLinePx / 2;
        VerticalLines(dc, x0, 1, view.CentreLinePx, view.TextTop / 100, yU);
        // The seam leaves a gap from yU down past the lower tail, where the tails and the middle
        // text stand.
        VerticalLines(dc, x0, 1, view.CentreLinePx,
                      yU + s.MID_MID_HEIGHT / 100 + lower, f.bottom);
    }
    const QString text = LeafTextOf(view, firstPage);
    if (text.isEmpty())
        return;
    // The column between its inner lines, parted by the fish tails.
    const int32_t left = c.left / 100, right = c.right / 100 + 1;
    // The top box runs from the frame's top to the upper tail. The middle box runs from under that
    // tail to where the lower tail starts, and the bottom box from under the lower tail to the
    // frame's bottom.
    const CentreTextBoxes boxes{upper,
                                lower,
                                {left, f.top, right, yU},
                                {left, yU + upper, right, yD},
                                {left, yD + lower, right, f.bottom},
                                clip};
    // The texts start one pixel inside the column's left edge, in scaled units.
    DrawCentreColumnTexts(view, dc, boxes, text, SaturatingSum({c.left, 100}), view.TextTop);
}

}  // namespace

void DrawPageFrame(PageRenderer& view, Dc& dc, const WinRect& r1, int32_t firstPage, int32_t secondPage,
                   QPoint origin)
{
    // Nothing is drawn without a paragraph set or a style for the first page.
    if (!g_CurrentParaSet || !view.SelectPageStyle(firstPage, origin) || !g_CurrentStyle)
        return;
    TStyle& s = view.ScaledStyle;
    const bool single = PageRenderer::IsSingleMode();
    const bool even = PageRenderer::IsEvenPage(firstPage);
    // f is the inner frame rect in device pixels.
    const WinRect f{view.FrameRect.left / 100, view.FrameRect.top / 100, view.FrameRect.right / 100,
                    view.FrameRect.bottom / 100};
    const DcBrush oldBrush = dc.SelectBrush(DcBrush::Null());
    const DcPen framePen{0, s.BORDER_COLOR};
    const DcPen oldPen = dc.SelectPen(framePen);
    // The clip in force is the sheet clip, or the half clip in single mode. The centre texts are
    // clipped to it.
    std::optional<WinRect> clip = view.SheetClip;
    if (single)
        clip = ClipToHalf(view, dc, r1, even);
    // In two-page mode both halves are drawn. In single mode an even page draws the first half and
    // an odd page the second.
    const bool firstHalf = !single || even;
    const bool secondHalf = !single || !even;
    // The halves are swapped for the sides: the first half owns the right lines and the second
    // half the left ones.
    DrawBorderLines(view, dc, r1, f, secondHalf, firstHalf);
    dc.SelectBrush(oldBrush);

    // gap is the space from the outer bottom line (after its thickness) down to the inner one,
    // e.g. r1.bottom 1000, OuterLinePx 3 and f.bottom 980 give 17.
    const FrameLevels at{r1.bottom - view.OuterLinePx - f.bottom, f.bottom, f.top, r1.top};
    // ch is one character height in pixels, the height a raised column's lines rise above the
    // frame.
    const int32_t ch = s.TEXT_BOX.size.textCharSize / 100;
    RuleCursor cursor{f.right, false};
    bool frameEnds = false;
    {
        // The override ends with this block, so the first page's column count is restored before
        // the second page's style is selected.
        ColumnCountOverride columns(s, view.CurrentPageRec);
        if (firstHalf) {
            const RaisedColumns raised = MarkRaisedColumns(view.CurrentPageRec, s.TEXT_BOX.size.LINES, s.raisedHead);
            // When the first column is raised, the right inner and outer lines are carried up by
            // ch.
            if (raised[0]) {
                VerticalLines(dc, f.right, -1, view.InnerLinePx, f.top, f.top - ch);
                VerticalLines(dc, r1.right, -1, view.OuterLinePx, r1.top - ch, r1.top + view.OuterLinePx);
            }
            // Rules start at the inner right line and are raised only if column 0 is.
            cursor = {f.right, raised.any && raised[0]};
            DrawColumnRules(view, dc, raised, true, at, cursor);
        }
    }
    // The second page of a spread (a missing one ends the frame here).
    if (!single)
        frameEnds = !view.SelectPageStyle(secondPage, origin) || !g_CurrentStyle;
    if (!frameEnds) {
        ColumnCountOverride columns(s, view.CurrentPageRec);
        dc.SelectPen(framePen);
        const RaisedColumns raised = MarkRaisedColumns(view.CurrentPageRec, s.TEXT_BOX.size.LINES, s.raisedHead);
        const CentreEdges centre = CentreColumnEdges(view, single && even);
        // The top lines run from where the first half's rules stopped to the centre column's left.
        DrawFrameLines(view, dc, at, centre.left / 100, cursor, raised[0]);
        DrawCentreColumn(view, dc, centre, f, firstPage, clip);
        if (secondHalf) {
            dc.SelectPen(framePen);
            RuleCursor left{centre.left / 100, false};
            DrawColumnRules(view, dc, raised, false, at, left);
            // When the last column is raised, the left outer line is carried up by ch.
            if (raised[s.TEXT_BOX.size.LINES - 1])
                VerticalLines(dc, r1.left, 1, view.OuterLinePx, r1.top - ch, r1.top + view.OuterLinePx);
        }
    }
    dc.SelectPen(oldPen);
    // Puts back the pen and the sheet clip, dropping any half clip.
    SelectClipOrNone(dc, view.SheetClip);
}

void DrawCentreColumnTexts(PageRenderer& view, Dc& dc, const CentreTextBoxes& boxes, QStringView text, int32_t x,
                           int32_t y)
{
    TStyle& s = view.ScaledStyle;
    // These are cleared so that the column's texts are drawn without the head offset, raised
    // column or spacing left by page text.
    view.HeadOffset = 0;
    view.RaisedColumn = false;
    view.ExtraSpacing = 0;
    const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
    // The parts split on '|' are top (0), middle (1), bottom (2) and leaf number (3). Missing
    // parts are empty and skipped.
    const QList<QStringView> parts = text.split(u'|');
    const auto Part = [&](qsizetype i) { return i < parts.size() ? parts[i] : QStringView(); };
    const int32_t centre = x + s.MID_WIDTH / 2;
    // Each text is cut to the whole characters that end above its room's end
    // (scaled), and drawn clipped to its box.
    const auto Draw = [&](QStringView part, int32_t kind, TFontPair& fonts, int32_t top, const WinRect& box,
                          int64_t roomEnd) {
        if (part.isEmpty())
            return;
        const BoxClipScope clip(dc, box, boxes.clip);
        if (clip.Hidden())
            return;
        view.LineKind = kind;
        view.CurFontPair = &fonts;
        const QString whole = WholeCharactersAbove(view, dc, centre, s.MID_WIDTH, part, x, top, roomEnd);
        view.DrawStyledString(dc, centre, s.MID_WIDTH, whole, x, top);
    };
    // Converts a box's bottom from pixels to scaled units.
    const auto Foot = [](const WinRect& box) { return int64_t(box.bottom) * 100; };
    Draw(Part(0), LineKinds::CentreTop, s.MID_UP_FONT, y, boxes.top, Foot(boxes.top));
    // The leaf number stands at the foot of the middle part, and the middle
    // text ends above it as a title does above a page number.
    const int32_t size = s.MID_MID_FONT.TEXT_FONT.SIZE;
    const int32_t n = CountDisplayChars(Part(3));
    // The number's n characters stack upward from the middle part's foot, with 0.2 of a size more.
    // For n = 2 and size 1000, numberTop lies 2200 above that foot.
    const int32_t numberTop = int32_t(y + s.MID_UP_HEIGHT + s.MID_MID_HEIGHT - n * size - 0.2 * size);
    const int32_t middleTop = y + s.MID_UP_HEIGHT + boxes.upperFish * 100;
    int64_t middleEnd = Foot(boxes.middle);
    // Middle text stops above the leaf number only when there is one.
    if (!Part(3).isEmpty())
        middleEnd = std::min<int64_t>(
            middleEnd, UpperTextEnd(middleTop, s.MID_MID_FONT.TEXT_FONT.WORD_HEIGHT, numberTop));
    Draw(Part(1), LineKinds::CentreMiddle, s.MID_MID_FONT, middleTop, boxes.middle, middleEnd);
    Draw(Part(3), LineKinds::CentreMiddle, s.MID_MID_FONT, numberTop, boxes.middle, Foot(boxes.middle));
    // The bottom text is drawn only when SHOW_MID_DOWN is set, starting below the lower tail.
    if (s.SHOW_MID_DOWN)
        Draw(Part(2), LineKinds::CentreBottom, s.MID_DOWN_FONT,
             y + s.MID_UP_HEIGHT + s.MID_MID_HEIGHT + boxes.lowerFish * 100, boxes.bottom, Foot(boxes.bottom));
    dc.SetBkMode(oldMode);
}
