// The start of a column: its head tags and its indent; and where side-note
// anchors stand in it.
#include <algorithm>

#include "foundation/params/Box.h"
#include "foundation/text/TagUtils.h"
#include "typeset/TypesetEdition.h"
#include "typeset/cells/Cells.h"
#include "typeset/columns/ColumnStrings.h"
#include "typeset/layout/LayoutContext.h"
#include "typeset/markup/MarkupTags.h"
#include "typeset/placing/Placing.h"

namespace {

namespace In = MarkupTagsInternal;

constexpr QChar kIndentCell = QChar(0x3000);
constexpr QStringView kSideNoteAnchor = u"<CP";

int32_t TextCell(const TLayoutContext& context) { return context.box->MFONT_GROUP.TEXT_FONT.WORD_HEIGHT; }

// Indent cells: never more than a column holds, so that a wild indent
// cannot make a huge column.
void AppendIndent(TLayoutContext& context, int32_t cells)
{
    const int32_t n = std::clamp(cells, 0, std::max(0, context.box->size.TEXT_PER_LINE));
    context.lineBuffer += QString(n, kIndentCell);
    context.mainCells += n;
    context.remainingLength = SaturateToInt32(int64_t(context.remainingLength) - int64_t(n) * TextCell(context));
}

// The "<M=" head of a column of the text or head box: below a picture that
// takes the top of the column, or below the picture in the lower pass.
bool StartsBelowPicture(const TLayoutContext& context)
{
    if (context.IsLinePartlyOccupied(context.column))
        return context.pass == TOccupancyPass::Lower;
    return context.CellsAt(context.column).first == 0;
}

// Whether text holds a character besides its tags (a "<" with no ">" after
// it is one).
bool HoldsCharacter(QStringView text)
{
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype close = text[at] == u'<' ? text.indexOf(u'>', at) : -1;
        if (close < 0)
            return true;
        at = close + 1;
    }
    return false;
}

}  // namespace

void TLayoutContext::WriteLineHead() { CurrentTypesetEdition().WriteLineHead(*this); }

void TLayoutContext::IndentLine() { CurrentTypesetEdition().IndentLine(*this); }

void TypesetEdition::WriteLineHead(TLayoutContext& context) const
{
    if (!context.freshColumn || !context.box)
        return;
    context.lineBuffer.clear();
    if (context.mode == TLayoutMode::Collect) {
        if (context.sideNoteOffset > 0)
            context.lineBuffer += HeadOffsetTag(context.sideNoteOffset);
    } else if (StartsBelowPicture(context)) {
        const int64_t offset = int64_t(TextCell(context)) * (int64_t(context.CellsAt(context.column).last) + 1);
        context.lineBuffer += HeadOffsetTag(SaturateToInt32(offset));
    }
    if (context.lineHeadMode == TLineHeadMode::Raised && context.firstColumn && context.raise < 0)
        context.lineBuffer += In::RaisedColumn;
    context.JoinPendingParts();
    context.mainCells = 0;
    context.noteCells = 0;
}

void TypesetEdition::IndentLine(TLayoutContext& context) const
{
    if (context.lineHeadMode != TLineHeadMode::Raised || !context.box)
        return;
    if (!context.firstColumn) {
        if (context.blank > 0)
            AppendIndent(context, context.blank);
        return;
    }
    // A raised column starts one cell higher ("<TT>" in its head).
    if (context.raise < 0)
        context.remainingLength = SaturateToInt32(int64_t(context.remainingLength) + TextCell(context));
    else
        AppendIndent(context, context.raise);
    context.firstColumn = false;
}

void TLayoutContext::RecordSideNoteOffsets(QStringView piece, int32_t remaining, int32_t advance)
{
    // Each anchor's offset is the one before's and the text between them:
    // measured from the piece's start, a line of anchors back to back would
    // take time with the square of their number. The text before an anchor
    // measures as the piece's start up to it would: a sentence end before an
    // anchor takes its full cell there, and half of it once a mark that
    // takes room follows it.
    int64_t offset = int64_t(AvailableLength()) - remaining;
    qsizetype from = 0;
    QStringView openEnd;  // text before that ends with a sentence end, tags after it skipped
    for (qsizetype at = piece.indexOf(kSideNoteAnchor); at >= 0; at = piece.indexOf(kSideNoteAnchor, at + 1)) {
        const QStringView between = piece.mid(from, at - from);
        offset += MeasureCells(between, advance);
        // Only a character decides the room of the sentence end before it
        // (and each text before is looked at once more at most).
        if (HoldsCharacter(between)) {
            if (!openEnd.isEmpty()) {
                const QStringView head = between.left(ThroughFirstCharacter(between));
                offset -= int64_t(MeasureCells(openEnd, advance)) + MeasureCells(head, advance) -
                          MeasureCells(openEnd.toString() + head.toString(), advance);
            }
            openEnd = RoomMayDependOnWhatFollows(between) ? between : QStringView();
        }
        SideNoteOffsets.push_back(SaturateToInt32(offset));
        from = at;
    }
}
