#pragma once
// Punctuation placed by its ink. The offsets of the punctuation modes move
// a mark from where the face they were made for keeps it in its em square
// (stops and commas low at the left, colons and question marks in the left
// half, vertical brackets toward the character they enclose). Faces put the
// same marks elsewhere (the Taiwan faces centre them), so a mark is drawn
// where its own ink lands where that face's ink would, and then moved the
// least way into the room it owns, clear of its neighbours.
#include <climits>
#include <cstdint>
#include <optional>

#include <QPoint>
#include <QStringView>

#include "platform/WinTypes.h"

class Dc;
class PageRenderer;
struct DcFont;
struct TBiaoDianPara;
struct TFontStyle;

// Which way the text runs: down a column (brackets in their vertical forms)
// or along a line (brackets in their own forms, lying on their sides).
enum class MarkFlow { Column, Line };

// The ink of the mark in that face's em square, in hundredths of the em
// across and down; marks without a place of their own are centred; nothing
// for characters.
std::optional<WinRect> ReferenceInk(QStringView glyph, MarkFlow flow = MarkFlow::Column);

// The em square a mark is moved from, in hundredths of a pixel: its
// top-left after the mode's offsets, and its width and height.
struct EmSquare {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Where a mark may stand (pixels): its cell, narrowed clear of the ink of
// its neighbours, and the column (or line) on the page that it must not
// leave, which wins where a small cell and ink too big for it disagree.
struct MarkRoom {
    MarkRoom(const WinRect& cell) : cell(cell) {}  // NOLINT: a cell alone is a room anywhere
    MarkRoom(const WinRect& cell, const WinRect& column) : cell(cell), column(column) {}
    WinRect cell;
    WinRect column{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
};

// Where to draw the glyph (its cell's top-left, in pixels) in the selected
// font so that its ink stands where the reference ink would in the square,
// moved into the room: the right and bottom edges first, so that ink
// bigger than the room keeps to its left and top. Nothing for a glyph
// without a reference, nor for one without ink whose em square stands in
// the column: it stays where the mode put it.
std::optional<QPoint> PlaceMarkByInk(Dc& dc, QStringView glyph, const EmSquare& em, const MarkRoom& room,
                                     MarkFlow flow = MarkFlow::Column);

// The same for a glyph drawn in another font than the selected one (the
// reading marks' face): measured in that font, which is then put back.
std::optional<QPoint> PlaceMarkInFont(Dc& dc, const DcFont& font, QStringView glyph, const EmSquare& em,
                                      const MarkRoom& room, MarkFlow flow = MarkFlow::Column);

// A mark's cell (pixels) held within the body column (or line) it stands
// in on a page (PageRenderer::RoomStart to the room's end): ink the face
// keeps far from where the reference keeps it, a stop set into the cell
// before a column's first, or a mark in a cell the page's edge cuts, stays
// on the page. Other glyphs' cells are rooms anywhere.
MarkRoom KeptOnThePage(const PageRenderer& view, const WinRect& cell, MarkFlow flow = MarkFlow::Column);

// The box moved the least way into the room, by the rule above.
WinRect MovedInto(WinRect box, const WinRect& room);

// The face the stops and pauses of the reading-mark modes are drawn in.
TFontStyle ReadingMarkFont(const TFontStyle& font, const TBiaoDianPara& marks);
