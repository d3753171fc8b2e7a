#pragma once
// What a PDF writer was given to draw, kept to mend its text layer. Qt's
// PDF writer numbers the glyphs of each face in the order they are first
// drawn (glyph 0 first) and maps them back to text through a ToUnicode map
// it builds from the face's basic plane only: a glyph reached from a
// character beyond U+FFFF (𤣥 in HanaMinB) gets no text, and a reader can
// neither find nor copy it. The log keeps, per face, the glyphs in the
// writer's order and the character of each glyph drawn alone for a
// character beyond the basic plane.
#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class QRawFont;

// The face's PostScript name as the PDF writer names its fonts (name
// record 6, spaces as '-'); empty when the face has none.
QByteArray PostscriptNameOf(const QRawFont& font);

class PdfGlyphLog {
public:
    struct Face {
        QByteArray postscriptName;
        std::vector<quint32> glyphs{0};  // in the writer's order
        std::map<quint32, char32_t> beyondBasicPlane;
        std::unordered_set<quint32> seen{0};
    };

    // Glyphs drawn in this order, each with its character beyond the basic
    // plane (0 for none).
    void Add(const QRawFont& font, const QList<quint32>& glyphs, const QList<char32_t>& characters);
    const std::vector<Face>& Faces() const { return faces_; }

private:
    std::vector<Face> faces_;
    QHash<QString, size_t> byFont_;  // family and style → face
};
