#pragma once
// The font program a PDF file embeds for one face: only the glyphs its
// pages drew, taken from the face's own data rather than rebuilt from its
// outlines. A TrueType face (one with a 'glyf' table) gives a TrueType font
// file holding just those glyphs, copied byte for byte (composite glyphs
// with the glyphs they are made of); a face with other outlines (CFF) gives
// each glyph's outline as a Type 3 glyph procedure. A face's tables are read
// once in a process and kept, so that the volumes of a book printed one
// after the other do not read them again.
#include <cstdint>
#include <span>
#include <vector>

#include <QByteArray>

class QRawFont;

struct PdfFontProgram {
    enum class Kind { None, TrueType, Type3 };
    // None: the face gave no outlines; nothing can be embedded.
    Kind kind = Kind::None;
    // The face's PostScript name (name record 6) reduced to what a PDF name
    // may hold without escapes ([A-Za-z0-9-_.]); empty when it has none.
    QByteArray postscriptName;
    int32_t unitsPerEm = 1000;
    // In font units, y up (descent negative), from the face's hhea (or OS/2).
    int32_t ascent = 0;
    int32_t descent = 0;
    // The face's bounding box (head), in font units, y up.
    int32_t bboxLeft = 0;
    int32_t bboxBottom = 0;
    int32_t bboxRight = 0;
    int32_t bboxTop = 0;
    bool italic = false;  // the face is italic or oblique
    bool fixedPitch = false;

    // Per glyph asked for, in the order asked: its advance width in font units.
    std::vector<int32_t> advances;

    // TrueType: a whole TrueType font file (FontFile2) with the tables a PDF
    // reader needs (head, hhea, maxp, loca, glyf, hmtx, and cvt, fpgm, prep
    // when the face has them). Its glyph 0 is the face's .notdef and its
    // glyph i + 1 is glyphs[i] of the call; the glyphs that composites are
    // made of follow, renumbered inside the composites.
    QByteArray fontFile;

    // Type3: per glyph asked for, its glyph procedure, in font units with y
    // up: "<advance> 0 <llx> <lly> <urx> <ury> d1" then the outline filled
    // by the non-zero rule. Empty for a glyph without ink.
    std::vector<QByteArray> procedures;
};

// The program for glyphs (indexes into the face, in the order wanted; glyph
// 0 need not be among them). Kind::None, with nothing else set, when the
// face has neither TrueType outlines nor outlines of any other kind.
PdfFontProgram MakePdfFontProgram(const QRawFont& face, std::span<const quint32> glyphs);
