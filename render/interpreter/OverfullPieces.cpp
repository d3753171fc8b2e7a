// Columns that the line-end rules fill past their room: the closing marks
// pulled onto a full column stay in it, so the column is drawn a little
// tighter to end within the room instead of past the frame, or, in a column
// the blanks leave too short for that, its glyphs share the column.
#include <algorithm>
#include <climits>
#include <tuple>

#include "foundation/params/FontStyle.h"
#include "foundation/params/PunctuationMarks.h"
#include "platform/MeasuringDc.h"
#include "render/PageRenderer.h"
#include "render/RenderEdition.h"
#include "render/batches/GlyphBatch.h"
#include "render/glyphs/GlyphText.h"
#include "render/interpreter/CentreNoteTags.h"
#include "render/interpreter/DroppedMarks.h"
#include "foundation/text/TagUtils.h"
#include "typeset/columns/ColumnStrings.h"
#include "typeset/markup/MarkupTags.h"

namespace {

namespace In = MarkupTagsInternal;

// The glyphs of a piece that take a place one after another along its
// column (of a double-line note, those of its longer half), how many marks
// end the longest walk, and how many of its marks the typesetter gave no
// room (dots and title marks) that the drawing may give a cell. A glyph the
// drawing gives no place (a title mark that only switches the side lines, a
// stop set into the cell before) is not among the first: the tightening
// brings each placed glyph nearer the next, and counting one the walk steps
// over would leave part of the overflow at every look.
struct PieceGlyphs {
    int32_t count = 0;
    int32_t trailingMarks = 0;
    int32_t roomless = 0;

    PieceGlyphs Then(const PieceGlyphs& next) const
    {
        return {count + next.count, next.count > 0 ? next.trailingMarks : trailingMarks, roomless + next.roomless};
    }
};

PieceGlyphs CountRunGlyphs(QStringView text)
{
    PieceGlyphs piece;
    for (const QString& glyph : SplitGlyphs(KeepGlyphTagsOnly(text))) {
        if (IsDroppedMark(glyph))
            continue;
        if (CurrentDrawing().TakesAPlace(glyph))
            ++piece.count;
        const bool mark = glyph.size() == 1 && IsPunctMark(glyph[0].unicode());
        piece.trailingMarks = mark ? piece.trailingMarks + 1 : 0;
        if (mark && IsDotOrBookTitleMark(glyph[0].unicode()))
            ++piece.roomless;
    }
    return piece;
}

// Both halves of a note start level: the note is as long as its longer
// half, and the glyphs of that half are the ones a tightening must bring in.
PieceGlyphs CountNoteGlyphs(QStringView note)
{
    if (!note.contains(In::RightLineOpen) && !note.contains(In::LeftLineOpen))
        return CountRunGlyphs(note);
    const PieceGlyphs right = CountRunGlyphs(ExtractBetweenMarkers(In::RightLineOpen, note, In::RightLineClose));
    const PieceGlyphs left = CountRunGlyphs(ExtractBetweenMarkers(In::LeftLineOpen, note, In::LeftLineClose));
    const auto longer = [](const PieceGlyphs& a, const PieceGlyphs& b) {
        return std::tie(a.count, a.trailingMarks) < std::tie(b.count, b.trailingMarks);
    };
    return std::max(right, left, longer);
}

PieceGlyphs CountPieceGlyphs(QStringView text)
{
    PieceGlyphs piece;
    for (const TZwSpan& segment : SplitZwSpans(CentreNotesAsColumnNotes(text)))
        piece = piece.Then(segment.kind == TZwSpan::Note ? CountNoteGlyphs(segment.text)
                                                         : CountRunGlyphs(segment.text));
    return piece;
}

// The most a column is tightened: half a cell per glyph.
constexpr int32_t kMostSqueezeParts = 2;
// Dry runs of one piece; each leaves a fraction of the overflow before it.
constexpr int32_t kMostLooks = 6;

}  // namespace

int32_t RenderEdition::RoomEnd(const PageRenderer& view) const
{
    const WinRect& frame = view.FrameRect;
    return frame.bottom > frame.top ? frame.bottom - view.ScaledStyle.IN_BORDER : INT32_MAX;
}

int32_t RenderEdition::CellAlong(const TFontStyle& font) const { return font.WORD_HEIGHT; }

std::optional<int32_t> RenderEdition::ShortColumnStart(int32_t, int32_t y) const { return y; }

int32_t PageRenderer::ReachOfPiece(Dc& dc, int32_t centre, int32_t pitch, QStringView text, int32_t x, int32_t y)
{
    // What the walk changes, put back after it.
    const auto walkState = [this] {
        return std::tie(HitIndex, InsideBookTitle, InsideChapterTitle, DeferPunctLift, LastPitch, CellReach, CurFont,
                        CornerRadius, HalfKind, RunFontName, RunFitParam, RunQdMark, CurrentBatch, BodyGlyphLog);
    };
    const auto saved = std::apply([](const auto&... field) { return std::make_tuple(field...); }, walkState());
    const size_t cutLines = CutLines.size();

    TGlyphBatch scratch;
    CurrentBatch = &scratch;
    BodyGlyphLog = nullptr;
    CellReach = INT32_MIN;
    MeasuringDc measuring(dc);
    measuring.SelectFont(dc.State().font);
    DrawStyledString(measuring, centre, pitch, text, x, y);
    const int32_t reach = CellReach;

    walkState() = saved;
    CutLines.resize(cutLines);
    return reach;
}

void PageRenderer::SqueezeIntoRoom(Dc& dc, int32_t centre, int32_t pitch, QStringView text, int32_t x, int32_t y)
{
    ShortCell = 0;
    if (LineKind != LineKinds::Body || !CurFontPair)
        return;
    const PieceGlyphs piece = CountPieceGlyphs(text);
    if (piece.count == 0)
        return;
    const RenderEdition& drawing = CurrentDrawing();
    const int64_t roomEnd = drawing.RoomEnd(*this);
    const int64_t cell = std::max(drawing.CellAlong(CurFontPair->TEXT_FONT), 1);
    // Blanks may leave a column shorter than one cell, or than the few cells
    // the marks pulled after its character need; the typesetter still sets
    // them there. Tightening cannot bring them in: they share the column,
    // each centred in its share.
    const std::optional<int32_t> start = drawing.ShortColumnStart(x, y);
    const auto shareTheColumn = [&] {
        const int64_t share = start ? (roomEnd - *start) / piece.count : 0;
        if (share <= 0 || share >= cell)
            return;
        ShortCell = int32_t(share);
        ExtraSpacing = int32_t(share - cell);
    };
    if (start && roomEnd - *start < cell) {
        shareTheColumn();
        return;
    }
    const int32_t spacing = ExtraSpacing;
    // The tightening lands on the glyphs that advance (not on title marks
    // or marks set into a cell) and the walk's half cells round: each
    // further look makes up what the one before missed.
    for (int32_t look = 0; look < kMostLooks; ++look) {
        const int64_t over = int64_t(ReachOfPiece(dc, centre, pitch, text, x, y)) - roomEnd;
        if (over <= 0)
            return;
        // The typesetter fills a column past its room by the closing marks
        // it pulls onto it, by the cell a raised head is given where the
        // drawing raises nothing and by the cells the drawing gives dots
        // and title marks it set in none; a column longer still was
        // lengthened by an edit, and the frame cuts it.
        if (look == 0 && over > (piece.trailingMarks + piece.roomless + 1) * cell)
            return;
        // Each glyph but the last comes nearer the next; the last keeps its cell.
        const int64_t gaps = std::max(piece.count - 1, 1);
        const int64_t tighter = std::max<int64_t>((over + gaps - 1) / gaps, 1);
        if (int64_t(spacing) - ExtraSpacing + tighter > cell / kMostSqueezeParts) {
            shareTheColumn();
            return;
        }
        ExtraSpacing = int32_t(ExtraSpacing - tighter);
    }
}
