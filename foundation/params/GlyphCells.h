#pragma once
// A box's glyphs kept inside their cells: a count may cut a box finer than
// its fonts (a file written when cells of a pixel were allowed), and a glyph
// larger than its cell would be drawn over its neighbours and past the box.
struct TStyle;

// Shrinks, in proportion, each box font whose glyph is higher than its pitch
// down the column or wider than its room across (half the column for a
// double-line note). Where the box's count of columns sets their width (the
// woodblock), the room across is no more than the column pitch.
void FitBoxGlyphsToCells(TStyle& style, bool columnsByCount);
