// Which cells of each column placed pictures take, and what a column
// offers around them.
#include <algorithm>
#include <limits>

#include "foundation/params/Box.h"
#include "typeset/TypesetEdition.h"
#include "typeset/layout/LayoutContext.h"

namespace {

// L × cells ÷ T rounded half up; 0 for a grid without cells.
int32_t Portion(int64_t length, int64_t cells, int32_t cellsPerColumn)
{
    if (cellsPerColumn <= 0)
        return 0;
    // The 0.5 added before the cast rounds half up for non-negative values: length 10, cells 1 and
    // 4 cells per column give 2.5 + 0.5 = 3.0, so 3.
    const double value = double(length) * double(cells) / double(cellsPerColumn) + 0.5;
    // The value is clamped to the int32 range before the cast, because converting an out-of-range
    // double to int32_t is undefined behaviour.
    const double bounded = std::clamp(value, double(std::numeric_limits<int32_t>::min()),
                                      double(std::numeric_limits<int32_t>::max()));
    return int32_t(bounded);
}

bool Blocks(const TCellRange& cells, int32_t first, int32_t last)
{
    // Both ranges are inclusive, so a picture on cells 5..9 blocks a request for 9..12 but not one
    // for 10..12.
    return !cells.IsFree() && cells.first <= last && cells.last >= first;
}

TCellRange Union(const TCellRange& cells, int32_t first, int32_t last)
{
    // A free range is replaced by the new one; otherwise the result spans both, covering any gap
    // between them.
    if (cells.IsFree())
        return {first, last};
    return {std::min(cells.first, first), std::max(cells.last, last)};
}

int32_t Saturate(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

}  // namespace

void TypesetEdition::ResetOccupancy(TLayoutContext& context) const
{
    // One range per column, all free; a negative column count gives an empty table.
    context.occupancy.assign(size_t(std::max(0, context.LinesPerPage())), TCellRange{});
}

int32_t TypesetEdition::AvailableLength(const TLayoutContext& context) const
{
    return AvailableLengthIn(context, ColumnLength(context));
}

int64_t TypesetEdition::ColumnLength(const TLayoutContext& context) const
{
    if (!context.box)
        return 0;
    const TBoxSize& size = context.box->size;
    // The sum is taken in 64 bits so that two large spacings cannot overflow, and it may be
    // negative.
    return int64_t(size.BOX_HEIGHT) - size.TOP_SPACE - size.BOTTOM_SPACE;
}

int32_t TypesetEdition::AvailableLengthIn(const TLayoutContext& context, int64_t length) const
{
    if (!context.box)
        return 0;
    const int32_t cellsPerColumn = context.box->size.TEXT_PER_LINE;
    const TCellRange cells = context.CellsAt(context.column);
    // With 20 cells per column and cells 5..9 taken, above is 5 and below is 10.
    const int64_t above = cells.first;
    const int64_t below = int64_t(cellsPerColumn) - cells.last - 1;
    // In a partly taken column the upper pass gets the share above the picture and the lower pass
    // the share below; any other pass keeps the whole length.
    if (context.IsLinePartlyOccupied(context.column)) {
        if (context.pass == TOccupancyPass::Upper)
            return Portion(length, above, cellsPerColumn);
        if (context.pass == TOccupancyPass::Lower)
            return Portion(length, below, cellsPerColumn);
        return Saturate(length);
    }
    if (cells.first < 0)
        return Saturate(length);
    // A picture starting at cell 0 leaves only the room below it; any other leaves the room above
    // it.
    return Portion(length, cells.first == 0 ? below : above, cellsPerColumn);
}

bool TypesetEdition::ReserveBlockLines(TLayoutContext& context, const TPendingPicture& picture) const
{
    // A picture of no columns or no cells (bad parameters) takes no room.
    if (picture.columns <= 0 || picture.height <= 0)
        return true;
    if (int64_t(context.column) + picture.columns > context.LinesPerPage())
        return false;
    const int32_t first = picture.start;
    const int32_t last = Saturate(int64_t(first) + picture.height - 1);
    // The box's columns, and no further than the table holds: an override
    // below LINES gives the page fewer columns.
    const int32_t boxColumns = context.box ? context.box->size.LINES : 0;
    const int32_t end = std::min(boxColumns, int32_t(context.occupancy.size()));
    int32_t runLength = 0;
    for (int32_t col = context.column; col < end; ++col) {
        // runLength counts the unblocked columns ending at col; a blocking column resets it to
        // zero.
        runLength = Blocks(context.occupancy[size_t(col)], first, last) ? 0 : runLength + 1;
        if (runLength < picture.columns)
            continue;
        // With a picture 3 columns wide found complete at col 6, the picture takes columns 4 to 6.
        const int32_t runStart = col - picture.columns + 1;
        AddPlacedPicture(last, picture.name, runStart, col, first, picture.multiplied);
        for (int32_t c = runStart; c <= col; ++c)
            context.occupancy[size_t(c)] = Union(context.occupancy[size_t(c)], first, last);
        return true;
    }
    return false;
}
