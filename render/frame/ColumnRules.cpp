// The rules between the text columns of one half leaf, the top line pieces
// above them, and the top lines that join the halves across the centre
// column. Raised columns stand one character (ch) above the frame: the top
// lines step up around them.
#include <algorithm>

#include "foundation/params/Box.h"
#include "foundation/params/Style.h"
#include "platform/Dc.h"
#include "render/PageRenderer.h"
#include "render/RenderGlobals.h"
#include "render/frame/PageFrame.h"
#include "typeset/pages/PageRecord.h"

// The page gets the larger of its own column count and the number of lines it holds, both capped
// at maxColumns; styleLines itself is not capped. For example, with linesOverride 12, maxColumns
// 10, style 8 and 9 lines held, the result is max(10, 9) = 10. With no override and 11 lines held,
// it is max(8, 10) = 10.
int32_t EffectiveColumns(const TPageRec& page, int32_t styleLines, int32_t maxColumns)
{
    const int32_t perPage = page.linesOverride > 0 ? std::min(page.linesOverride, maxColumns) : styleLines;
    const int32_t held = int32_t(std::min(page.lines.size(), size_t(maxColumns)));
    return std::max(perPage, held);
}

namespace {

// A font no wider than the room across its column: its size and width
// scaled down together, the spacing along the column kept.
void FitAcross(TFontStyle& font, int32_t room)
{
    // A WIDTH that is not positive means SIZE stands for the width. The products are taken in 64
    // bits so they cannot overflow. For example, SIZE 2000, WIDTH 0 and room 1500 give SIZE 1500,
    // WIDTH 0, and WORD_WIDTH at most 1500.
    const int64_t width = font.WIDTH > 0 ? font.WIDTH : font.SIZE;
    // A room of zero or less leaves the font as it is rather than shrinking it to nothing.
    if (room <= 0 || width <= room)
        return;
    font.SIZE = int32_t(int64_t(font.SIZE) * room / width);
    font.WIDTH = int32_t(int64_t(font.WIDTH) * room / width);
    font.WORD_WIDTH = std::min(font.WORD_WIDTH, room);
}

}  // namespace

// The column count, pitch and fonts are saved here and put back by the destructor, so the override
// lasts only as long as this object.
ColumnCountOverride::ColumnCountOverride(TStyle& style, const TPageRec* page)
    : style_(style), lines_(style.TEXT_BOX.size.LINES), pitch_(style.TEXT_BOX.size.pitch),
      fonts_(style.TEXT_BOX.MFONT_GROUP)
{
    TBoxSize& box = style.TEXT_BOX.size;
    // The bound is the unscaled box's: the same columns at every zoom.
    const int32_t maxColumns = MaxColumnsOf(g_CurrentStyle ? g_CurrentStyle->TEXT_BOX.size : box);
    // When there is no page, or the count would not change, the style is left untouched and
    // FontsNarrowed stays false.
    if (!page || EffectiveColumns(*page, box.LINES, maxColumns) == box.LINES)
        return;
    box.LINES = EffectiveColumns(*page, box.LINES, maxColumns);
    // Each column gets an equal share of the box plus one split line, less that line. For example,
    // BOX_WIDTH 9900, SPLIT_LINE_WIDTH 100 and 10 lines give 10000 / 10 - 100 = 900.
    box.pitch = box.LINES > 0 ? SaturateToInt32((int64_t(box.BOX_WIDTH) + box.SPLIT_LINE_WIDTH) / box.LINES -
                                                box.SPLIT_LINE_WIDTH)
                              : 0;
    // Only columns the override narrows: a style's own fonts are the user's.
    if (box.pitch < pitch_) {
        FitAcross(style.TEXT_BOX.MFONT_GROUP.TEXT_FONT, box.pitch);
        // The note font gets half the pitch, because a double-line note sets two halves across one
        // column.
        FitAcross(style.TEXT_BOX.MFONT_GROUP.ZHU_FONT, box.pitch / 2);
    }
}

// This compares the whole font group with the saved copy, so it is true only when FitAcross
// changed a font.
bool ColumnCountOverride::FontsNarrowed() const { return !(style_.TEXT_BOX.MFONT_GROUP == fonts_); }

ColumnCountOverride::~ColumnCountOverride()
{
    style_.TEXT_BOX.size.LINES = lines_;
    style_.TEXT_BOX.size.pitch = pitch_;
    style_.TEXT_BOX.MFONT_GROUP = fonts_;
}

// There is one flag per column. Columns past the page's lines, and every column when raisedHead is
// off, stay false.
RaisedColumns MarkRaisedColumns(const TPageRec* page, int32_t lines, bool raisedHead)
{
    RaisedColumns raised;
    raised.bits.assign(size_t(std::max(lines, 0)), false);
    if (!page || !raisedHead)
        return raised;
    const int32_t n = std::min(lines, int32_t(page->lines.size()));
    for (int32_t i = 0; i < n; ++i) {
        QStringView text = page->lines[size_t(i)].text;
        if (text.startsWith(u"<BT")) {
            const qsizetype close = text.indexOf(u'>');
            // A "<BT" tag with no closing '>' leaves empty text, so that column is not raised.
            text = close < 0 ? QStringView() : text.mid(close + 1);
        }
        if (text.startsWith(u"<TT")) {
            raised.bits[size_t(i)] = true;
            raised.any = true;
        }
    }
    return raised;
}

namespace {

using SpanList = std::vector<std::pair<int32_t, int32_t>>;

const SpanList* SpansOf(const PageRenderer& view, bool firstHalf, int32_t column)
{
    // Only two-page mode keeps the second half's pictures apart.
    const size_t set = !firstHalf && g_TwoPageMode && !g_FourInOneMode ? 1 : 0;
    const auto& lists = view.ColumnSpans[set];
    // A column with no entry gets null, which draws as one unbroken rule.
    return column >= 0 && column < int32_t(lists.size()) ? &lists[size_t(column)] : nullptr;
}

// The rule at x from top to bottom, left out where pictures stand.
void DrawRule(const PageRenderer& view, Dc& dc, const SpanList* spans, int32_t x, int32_t top, int32_t bottom)
{
    const int32_t n = view.InnerLinePx;
    if (!spans || spans->empty()) {
        VerticalLines(dc, x, -1, n, bottom, top - 1);
        return;
    }
    int32_t y = top;
    // Each span's end becomes the next piece's start. A piece is drawn only when y < a, so spans
    // that touch or overlap leave no piece between them.
    for (const auto& [a, b] : *spans) {
        if (y < a)
            VerticalLines(dc, x, -1, n, y, a);
        y = b;
    }
    if (y < bottom)
        VerticalLines(dc, x, -1, n, y, bottom);
}

}  // namespace

void DrawColumnRules(PageRenderer& view, Dc& dc, const RaisedColumns& raised, bool firstHalf, const FrameLevels& at,
                     RuleCursor& cursor)
{
    const TStyle& s = view.ScaledStyle;
    const TBoxSize& box = s.TEXT_BOX.size;
    const int32_t lines = box.LINES;
    const int32_t ch = box.textCharSize / 100;
    const int32_t inner = view.InnerLinePx;
    const int32_t outer = view.OuterLinePx;
    const int32_t g = at.gap;
    const int32_t e = at.outerTop;
    // In 64 bits: a damaged file may bring any widths.
    const int64_t base = firstHalf ? int64_t(view.FrameRect.right) - s.IN_BORDER
                                   : int64_t(view.FrameRect.left) + box.BOX_WIDTH + s.IN_BORDER - 1;
    for (int32_t i = 0; i < lines; ++i) {
        const bool last = i == lines - 1;
        // For example, with BOX_WIDTH 9900, SPLIT_LINE_WIDTH 100 and 10 lines, column 0's rule
        // lies at base - 900 and column 9's at base - 9900. These are then divided by 100,
        // truncating, into device pixels.
        const int64_t xs = box.SPLIT_LINE_WIDTH + base - (int64_t(box.SPLIT_LINE_WIDTH) + box.BOX_WIDTH) * (i + 1) / lines;
        const int32_t X = int32_t(xs / 100);
        const bool here = raised[i];
        const bool next = raised[i + 1];
        int32_t t = at.innerTop, ti = at.innerTop, to = e;
        // The rule starts one character higher when it borders a raised column on either side, so
        // it reaches that column's raised top.
        if (raised.any && (here || next))
            t = at.innerTop - ch;
        if (raised.any && here) {
            ti = at.innerTop - ch;
            to = e - ch;
        }
        // With no inner border only the last column's rule is drawn.
        const bool ruled = s.IN_BORDER > 0 || last;
        if (ruled)
            DrawRule(view, dc, SpansOf(view, firstHalf, i), X, t, at.bottom);

        int32_t start = cursor.x + g;
        // Where the top line steps down out of a raised column, or up into one, a short vertical
        // line from e - ch to e + outer joins the two levels.
        if (cursor.raised && !here) {
            start = cursor.x - inner - g;
            if (ruled)
                VerticalLines(dc, start, -1, outer, e - ch, e + outer);
        } else if (!cursor.raised && here) {
            start = cursor.x + g + 1;
            VerticalLines(dc, start, 1, outer, e - ch, e + outer);
        }
        int32_t f = X;
        if (!last)
            f = next == here ? X : here ? X - inner - g : X + g;
        else if (here || !firstHalf)
            f = X - inner - g;
        HorizontalLines(dc, ti, 1, inner, cursor.x, X);
        HorizontalLines(dc, to, 1, outer, start, f);
        // The cursor carries this rule's x and raised state to the next column and then to
        // DrawFrameLines.
        cursor = {X, here};
    }
}

void DrawFrameLines(PageRenderer& view, Dc& dc, const FrameLevels& at, int32_t centreLeft, RuleCursor cursor,
                    bool secondColumnZeroRaised)
{
    const int32_t ch = view.ScaledStyle.TEXT_BOX.size.textCharSize / 100;
    const int32_t inner = view.InnerLinePx;
    const int32_t outer = view.OuterLinePx;
    const int32_t g = at.gap;
    const int32_t d = at.outerTop;
    // The inner top line runs on from the last rule to the centre column.
    HorizontalLines(dc, at.innerTop, 1, inner, cursor.x, centreLeft);
    int32_t x0 = cursor.x + g;
    if (cursor.raised) {
        x0 = cursor.x - inner - g;
        VerticalLines(dc, x0, -1, outer, d - ch, d + outer);
    }
    int32_t x1 = centreLeft;
    // When the other half's first column is raised, the outer line ends in a step up beside the
    // centre column, and the centre column's rule starts one character higher.
    if (secondColumnZeroRaised) {
        x1 = g + centreLeft + 1;
        VerticalLines(dc, x1, 1, outer, d - ch, d + outer);
    }
    HorizontalLines(dc, d, 1, outer, x0, x1);
    const int32_t top = secondColumnZeroRaised ? at.innerTop - ch : at.innerTop;
    VerticalLines(dc, centreLeft, -1, inner, top, at.bottom);
}
