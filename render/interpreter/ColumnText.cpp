// A column string cut into pieces, segments and tokens, each drawn from the
// position where the previous one ended.
#include <algorithm>

#include "foundation/text/TagUtils.h"
#include "render/PageRenderer.h"
#include "render/RenderEdition.h"
#include "render/interpreter/CentreNoteTags.h"
#include "render/state/DrawingScope.h"
#include "typeset/columns/ColumnStrings.h"
#include "typeset/markup/MarkupTags.h"

namespace {

namespace In = MarkupTagsInternal;

// How far a raised head stands above the column: a cell, but no more than
// the one character of its box that the frame and the page's extent rise
// by: a cell set taller than that would carry the head off the page.
int32_t RaiseOf(const PageRenderer& view)
{
    if (!view.RaisedColumn || !view.CurFontPair)
        return 0;
    const int32_t cell = view.CurFontPair->TEXT_FONT.WORD_HEIGHT;
    const int32_t character = view.CurBox ? view.CurBox->size.textCharSize : 0;
    return character > 0 ? std::min(cell, character) : cell;
}

}  // namespace

void RenderEdition::DrawTextLines(PageRenderer& view, Dc& dc, int32_t centreX, int32_t pitch, QStringView column,
                                  int32_t x, int32_t y) const
{
    // Every piece starts from the column's top; its own offset places it.
    for (const QString& piece : SplitAtLineTags(column)) {
        const QString text = view.ParseLineTags(piece);
        if (text.isEmpty())
            continue;
        view.RoomStart = y - RaiseOf(view);
        const int32_t top = view.RoomStart + view.HeadOffset;
        view.SqueezeIntoRoom(dc, centreX, pitch, text, x, top);
        view.DrawStyledString(dc, centreX, pitch, text, x, top);
        view.ShortCell = 0;
    }
}

QPoint PageRenderer::DrawStyledString(Dc& dc, int32_t centreX, int32_t pitch, QStringView text, int32_t x, int32_t y)
{
    DeferPunctLift = false;
    QPoint at(x, y);
    if (!CurFontPair)
        return at;
    for (const TZwSpan& segment : SplitZwSpans(CentreNotesAsColumnNotes(text))) {
        const bool note = segment.kind == TZwSpan::Note;
        CurFont = note ? CurFontPair->ZHU_FONT : CurFontPair->TEXT_FONT;
        CornerRadius = CurFont.WORD_HEIGHT / 3;
        const DrawingScope selected(dc, MakeFontFromStyle(CurFont, dc));
        at = note ? DrawDoubleLineNote(dc, pitch, centreX, segment.text, at.x(), at.y())
                  : DrawTokenRun(dc, pitch, segment.text, at.x(), at.y());
    }
    return at;
}

QPoint PageRenderer::DrawTokenRun(Dc& dc, int32_t pitch, QStringView text, int32_t x, int32_t y)
{
    HalfKind = HalfKinds::Main;
    return DrawTokens(dc, text, pitch, x, y);
}

QPoint PageRenderer::DrawDoubleLineNote(Dc& dc, int32_t pitch, int32_t centreX, QStringView text, int32_t x, int32_t y)
{
    return CurrentDrawing().DrawDoubleLineNote(*this, dc, pitch, centreX, text, x, y);
}

QPoint RenderEdition::DrawDoubleLineNote(PageRenderer& view, Dc& dc, int32_t pitch, int32_t centreX, QStringView text,
                                         int32_t x, int32_t y) const
{
    return DrawDoubleLineNoteAlong(view, dc, pitch, centreX, text, x, y, false);
}

QPoint RenderEdition::DrawDoubleLineNoteAlong(PageRenderer& view, Dc& dc, int32_t pitch, int32_t centre,
                                              QStringView text, int32_t x, int32_t y, bool alongX) const
{
    if (!text.contains(In::RightLineOpen) && !text.contains(In::LeftLineOpen))
        return view.DrawNoteLine(0, dc, text, pitch, x, y);
    // Both halves start level; the note ends after the longer one. Down a
    // column the first (right) half takes the column's right half, along a
    // line the first (upper) half its upper half.
    const QString right = ExtractBetweenMarkers(In::RightLineOpen, text, In::RightLineClose);
    const QString left = ExtractBetweenMarkers(In::LeftLineOpen, text, In::LeftLineClose);
    const auto Along = [alongX](QPoint p) { return alongX ? p.x() : p.y(); };
    // The half-cell lift a closing 。 defers to the mark after it holds
    // within one half: the other half's first mark stands beside it, and
    // what follows the note stands after the longer half.
    const auto startAfresh = [&view] {
        view.DeferPunctLift = false;
        view.LastPitch = 0;
    };
    int32_t end = alongX ? x : y;
    bool drawn = false;
    if (!right.isEmpty()) {
        startAfresh();
        end = Along(view.DrawNoteLine(1, dc, right, pitch, alongX ? x : centre, y));
        drawn = true;
    }
    if (!left.isEmpty()) {
        startAfresh();
        const int32_t leftEnd = Along(view.DrawNoteLine(2, dc, left, pitch, x, alongX ? centre : y));
        end = drawn ? std::max(end, leftEnd) : leftEnd;
    }
    startAfresh();
    return alongX ? QPoint(end, y) : QPoint(x, end);
}

QPoint PageRenderer::DrawNoteLine(int32_t k, Dc& dc, QStringView text, int32_t pitch, int32_t x, int32_t y)
{
    HalfKind = k == 2 ? HalfKinds::Left : HalfKinds::RightOrSingle;
    return DrawTokens(dc, text, k == 0 ? pitch : pitch / 2, x, y);
}

QPoint PageRenderer::DrawTokens(Dc& dc, QStringView text, int32_t width, int32_t x, int32_t y)
{
    QPoint at(x, y);
    for (const TTsSpan& token : SplitTsYqSpans(text)) {
        if (token.kind == TTsSpan::Plain)
            at = DrawFontRun(dc, token.text, token.kind, width, at.x(), at.y());
        else if (token.kind == TTsSpan::Circled)
            at = DrawCircledText(dc, token.text, width, token.param, at.x(), at.y());
        else
            at = DrawBoxedRun(dc, token.text, token.kind, token.param, width, at.x(), at.y());
    }
    return at;
}
