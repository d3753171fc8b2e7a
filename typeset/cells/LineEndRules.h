#pragma once
// Where a column may break in the full punctuation modes: an opening mark
// never ends a column and a closing mark never starts one. The classes come
// from the edition (vertical or horizontal forms).
#include <cstdint>

#include <QString>

struct TLayoutContext;

// While piece ends with an opening mark, the mark goes to the front of rest;
// with keepOne the piece keeps its first unit. Returns the cells moved.
int32_t MoveTrailingOpeningMarks(QString& piece, QString& rest, bool keepOne);
// While rest begins with a closing mark, the mark is appended to piece, as
// long as the marks pulled take no more than room (the column may overflow
// by that much): the rest of a longer run starts the next column. Returns
// the cells moved.
int32_t PullLeadingClosingMarks(QString& piece, QString& rest, int32_t advance, int64_t room);

// How far closing marks may take a column past its room: a quarter of the
// box's column. The drawing brings a column that long within its room, each
// glyph nearer the next but still clear of it; a longer run of marks goes on
// into the next column.
int64_t ClosingMarksOverflow(const TLayoutContext& context);

// At a fresh column whose run text begins with closing marks: the marks go
// to the end of the previous column (of the page being filled, else of the
// last page), before its "<T=a,b,c>" count, whose a grows by their cells and
// c shrinks by their length; the segment's cells and length left shrink.
// Only as many go back as the column takes within its room and the
// overflow allowed (a column without a count is taken as full).
// Full-width spaces that open a source line stay: they indent it. False
// when no mark moved (none there, no previous column, or no room in it).
bool MoveClosingMarksBack(TLayoutContext& context);
