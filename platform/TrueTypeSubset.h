#pragma once
// A TrueType font file holding a few glyphs of a face, copied byte for byte
// from its 'glyf' table. Glyph 0 is the face's .notdef and glyph i + 1 is
// glyphs[i]; the glyphs that composites are made of follow, each once, and
// the composites are renumbered to them. A glyph the tables do not hold
// whole (a location past the outlines or out of order, a composite naming a
// glyph the face has not or made of itself, an outline cut short) is
// written without outline: it shows no ink, and the rest of the font stands.
#include <span>

#include <QByteArray>

#include "platform/SfntTables.h"

// The file: head, hhea, maxp, loca, glyf, hmtx, and cvt, fpgm and prep when
// the face has them. Empty when the face lacks the tables a file needs
// (head, hhea, maxp, loca and glyf, whole).
QByteArray TrueTypeSubset(const SfntTables& face, std::span<const quint32> glyphs);
