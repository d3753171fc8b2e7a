#pragma once
// GDI's font request in Qt terms. The height is the em height in pixels;
// the width is GDI's average character width (tmAveCharWidth, the face's
// OS/2 average), reached by stretching the face by the ratio of the asked
// width to the face's own average width at that height. So one request
// gives the same glyph widths as GDI gives for the same face, whatever
// that face's average is (half an em for most CJK faces made for Windows,
// a whole em for some others).
#include <QFont>
#include <QList>

class QGlyphRun;

#include "platform/Dc.h"

// The em height a request gets: |height|, or 16 pixels for 0.
int32_t EmHeightOf(const DcFont& font);

// A font made from a request. A bold request on a TrueType face that has no
// bold member gets the member made for it by growing the face's outlines
// (EmboldenedFace.h): a fixed part of the em, so that bold has one weight at
// every size and on every device, drawn as fast as regular text.
struct GdiFont {
    QFont font;
};

// A bold font's text laid out in runs: a face among them with no bold
// member (a fallback face that holds what the asked face lacks, HanaMinB
// for 𤣥) gets the member made for it, as the asked face does, rather than
// bold drawn by drawing its glyphs twice, which puts each character twice
// into a PDF file's text. True when one was added: the text is then laid
// out again to draw with it.
bool AddBoldMembersFor(const QFont& font, const QList<QGlyphRun>& runs);

// antialias false draws glyphs with plain pixels (used by pixel tests).
GdiFont MakeGdiFont(const DcFont& font, bool antialias);

// The ink of the text in the font, its cell's top-left at (0, 0) (the
// baseline one ascent down).
WinRect InkBoxOf(const QFont& font, int32_t ascent, QStringView text);
