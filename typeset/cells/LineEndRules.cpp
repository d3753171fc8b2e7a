#include "typeset/cells/LineEndRules.h"

#include <algorithm>

#include <QStringList>

#include "platform/TextNumbers.h"
#include "typeset/TypesetEdition.h"
#include "typeset/cells/Cells.h"
#include "typeset/columns/ColumnStrings.h"
#include "typeset/layout/LayoutContext.h"
#include "typeset/markup/MarkupTags.h"
#include "typeset/markup/RunAdvance.h"

namespace {

namespace In = MarkupTagsInternal;

constexpr char16_t kIdeographicSpace = 0x3000;

constexpr int64_t kOverflowParts = 4;  // a column may run a quarter past its room

// The number of units at the start of text that are closing marks; with
// keepSpaces a full-width space (a closing mark in some editions) ends them.
// The count stops where the marks surely take more than room (each that
// takes room takes at least half an advance): a run of marks thousands
// long is not walked through at every column it reaches.
qsizetype LeadingClosingMarks(const QString& text, int32_t advance, int64_t room, bool keepSpaces = false)
{
    const TypesetEdition& edition = CurrentTypesetEdition();
    const bool marksTakeRoom = GivesMarksRoom(CurrentPunctuationMode());
    const int64_t least = std::max(advance / 2, 0);
    int64_t length = 0;
    qsizetype n = 0;
    while (n < text.size() && edition.IsClosingMark(text[n].unicode())
           && !(keepSpaces && text[n] == kIdeographicSpace) && length <= std::max<int64_t>(room, 0)) {
        if (marksTakeRoom && !edition.IsRoomlessMark(text[n].unicode()))
            length += least;
        ++n;
    }
    return n;
}

// The units of the closing marks at the start of text that take no more
// than room together (marks that take no room always go).
qsizetype ClosingMarksWithin(const QString& text, int32_t advance, int64_t room, bool keepSpaces = false)
{
    const qsizetype n = LeadingClosingMarks(text, advance, room, keepSpaces);
    if (n == 0)
        return 0;
    int32_t length = SaturateToInt32(std::max<int64_t>(room, 0));
    int32_t cells = 0;
    return std::min<qsizetype>(FitChars(QStringView(text).left(n), advance, length, cells), n);
}

// Nothing of the source line is placed yet: the cursor stands at the start
// of its first run.
bool AtSourceLineStart(const TLayoutContext& context, const TZtSpan& run)
{
    const TRunCursor& cursor = context.cursor;
    return context.segmentIndex == 0 && cursor.groupIndex == 0 && cursor.runIndex == 0
        && cursor.text.size() == run.text.size();
}

// A column's count tag "<T=a,b,c>" (when it has one after its first
// character): where it stands and its three numbers.
struct ColumnCount {
    qsizetype at = -1;
    qsizetype close = -1;
    int32_t numbers[3] = {0, 0, 0};
};

ColumnCount CountOf(const QString& column)
{
    ColumnCount count;
    count.at = column.indexOf(In::CountOpen, 1);
    count.close = count.at < 0 ? -1 : column.indexOf(In::TagEnd, count.at);
    if (count.close < 0)
        return count;
    const qsizetype from = count.at + In::CountOpen.size();
    const QStringList numbers = column.mid(from, count.close - from).split(u',');
    for (qsizetype i = 0; i < std::min<qsizetype>(numbers.size(), 3); ++i)
        count.numbers[i] = ParseIntLikeAtoi(numbers[i]);
    return count;
}

// The room a column has left by its count (c), 0 when it has none: it was
// filled to its end, or the room it kept is not known.
int64_t RoomLeftIn(const QString& column) { return CountOf(column).numbers[2]; }

// The column with marks put in before its count tag, the count corrected.
QString WithMarksBeforeCount(const QString& column, const QString& marks, int32_t cells, int32_t length)
{
    const ColumnCount count = CountOf(column);
    if (count.close < 0)
        return column + marks;
    const int32_t a = SaturateToInt32(int64_t(count.numbers[0]) + cells);
    const int32_t c = SaturateToInt32(int64_t(count.numbers[2]) - length);
    return column.left(count.at) + marks + CountTag(a, count.numbers[1], c) + column.mid(count.close + 1);
}

}  // namespace

int32_t MoveTrailingOpeningMarks(QString& piece, QString& rest, bool keepOne)
{
    const TypesetEdition& edition = CurrentTypesetEdition();
    const qsizetype keep = keepOne ? 1 : 0;
    int32_t cells = 0;
    while (piece.size() > keep && edition.IsOpeningMark(piece.back().unicode())) {
        const QString mark(piece.back());
        piece.chop(1);
        rest.prepend(mark);
        cells += CountCells(mark);
    }
    return cells;
}

int32_t PullLeadingClosingMarks(QString& piece, QString& rest, int32_t advance, int64_t room)
{
    const qsizetype n = ClosingMarksWithin(rest, advance, room);
    const QString marks = rest.left(n);
    piece += marks;
    rest.remove(0, n);
    return CountCells(marks);
}

int64_t ClosingMarksOverflow(const TLayoutContext& context)
{
    // Of the whole column: beside a picture the character before the marks
    // goes on with them instead (KeepMarksBesidePicture).
    return std::max<int64_t>(CurrentTypesetEdition().ColumnLength(context), 0) / kOverflowParts;
}

bool MoveClosingMarksBack(TLayoutContext& context)
{
    const TZtSpan* run = CurrentRun(context.cursor, context.runGroups);
    if (!run)
        return false;
    const TPageLine previous = GetLastPageLine();
    if (previous.text.isEmpty())
        return false;
    const int32_t advance = ScaleByRatioText(*run);
    const int64_t room = RoomLeftIn(previous.text) + ClosingMarksOverflow(context);
    // Full-width spaces that open a source line indent it.
    const qsizetype n = ClosingMarksWithin(context.cursor.text, advance, room, AtSourceLineStart(context, *run));
    if (n == 0)
        return false;
    const QString marks = context.cursor.text.left(n);
    const int32_t cells = CountCells(marks);
    const int32_t length = MeasureCells(marks, advance);
    SetLastPageLine({WithMarksBeforeCount(previous.text, marks, cells, length), previous.size});
    context.cursor.text.remove(0, n);
    context.cellsLeft -= cells;
    context.lengthLeft = SaturateToInt32(int64_t(context.lengthLeft) - length);
    return true;
}
