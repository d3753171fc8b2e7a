#pragma once
// A box's glyphs kept inside their cells: a count may cut a box finer than
// its fonts (a file written when cells of a pixel were allowed), and a glyph
// larger than its cell would be drawn over its neighbours and past the box.
struct TStyle;

// How much of a cell a column edition knows: its pitch down the column, and
// where the box's count of columns sets their width (the woodblock) its room
// across too. A column of the vertical edition takes the width of its line.
enum class TCellSides { Down, DownAndAcross };

// Shrinks, in proportion, each box font whose glyph is higher than its pitch
// down the column or, when the sides say so, wider than its room across (the
// font's line width and the column pitch; half of it for a double-line note).
void FitBoxGlyphsToCells(TStyle& style, TCellSides sides);
