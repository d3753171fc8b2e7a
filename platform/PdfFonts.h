#pragma once
// The fonts of a PDF file of our own: per face, the glyphs its pages drew,
// each with the text it was drawn for, and at the end the faces embedded
// with what was drawn of them (MakePdfFontProgram).
//
// Each distinct pair of glyph and text gets a code of its own, so that a
// glyph drawn for two texts (a radical and the ideograph that shares its
// glyph) reads back as each. A TrueType face is one Type0 font with 2-byte
// codes (CIDs) mapped to the embedded glyphs; a face of other outlines is a
// Type3 font per 256 codes, with 1-byte codes. Which of the two a face is
// is known when it is first drawn, from its tables.
#include <cstdint>
#include <string>
#include <vector>

#include <QHash>
#include <QRawFont>
#include <QString>

class PdfObjectWriter;

class PdfFonts {
public:
    // Font objects are numbered by writer as they are first drawn.
    explicit PdfFonts(PdfObjectWriter& writer) : writer_(writer) {}

    // Where a glyph drawn for a text goes.
    struct Code {
        int32_t font = 0;    // the font's resource number: /F<font>
        uint32_t code = 0;
        int bytes = 2;       // 1 or 2 bytes a code
        double width = 0;    // its advance in thousandths of the font size, unstretched
    };
    // stretch: the percentage the face was stretched by when it was made
    // (its advances are stretched; the codes' widths are not).
    Code CodeOf(const QRawFont& face, quint32 glyph, const QString& text, double stretch);

    // Whether the face itself is italic (its 'head' says so): a face asked
    // for italic that is not gets slanted.
    bool IsItalicFace(const QRawFont& face);

    // For a page's resources: "/F0 n 0 R..." for every font so far.
    void AppendResources(std::string& out) const;
    bool Empty() const { return objects_.empty(); }
    // Writes every font with its embedded glyphs.
    void Write();

private:
    struct Drawn {
        quint32 glyph = 0;
        QString text;
        double width = 0;
    };
    struct GlyphText {
        quint32 glyph;
        QString text;
        bool operator==(const GlyphText&) const = default;
    };
    friend size_t qHash(const GlyphText& key, size_t seed) { return qHashMulti(seed, key.glyph, key.text); }
    struct Face {
        QRawFont raw;
        bool trueType = false;
        bool italic = false;
        QHash<GlyphText, uint32_t> codes;
        std::vector<Drawn> drawn{Drawn()};  // by code; 0 is the face's .notdef
        std::vector<int32_t> fonts;         // resource numbers: one, or one per 256 codes
    };

    size_t FaceOf(const QRawFont& face);
    int32_t NewFont();
    void WriteType0(const Face& face, size_t index);
    void WriteType3(const Face& face, size_t index);

    std::vector<Face> faces_;
    QHash<QString, size_t> byName_;
    std::vector<int32_t> objects_;  // by resource number
    QRawFont last_;
    size_t lastFace_ = 0;
    PdfObjectWriter& writer_;
};
