#pragma once
// The running texts of a page's furniture (the centre column's, the side
// box's, the page bar's) are shortened to the whole characters their room
// holds, never cut through a glyph at its edge.
#include <cstdint>

#include <QString>
#include <QStringView>

class Dc;
class PageRenderer;

// The text up to its count-th character. Tags ("<…>") take no place and the
// ones after the last character kept still close what it opened; a
// surrogate pair is one character.
QString LeadingCharacters(QStringView text, int64_t count);

// The characters of a text, as LeadingCharacters counts them.
int64_t CharacterCount(QStringView text);

// The head of a running text that fits room whole, each character taking
// advance (scaled lengths). No advance keeps the whole text.
QString WholeCharactersIn(QStringView text, int64_t room, int64_t advance);

// The head of a text that, drawn by the renderer's current font pair and
// line kind from (x, y), ends its last cell no lower than roomEnd (scaled):
// measured, so notes, runs and marks take the room they are drawn with.
QString WholeCharactersAbove(PageRenderer& view, Dc& dc, int32_t centre, int32_t pitch, QStringView text, int32_t x,
                             int32_t y, int64_t roomEnd);
