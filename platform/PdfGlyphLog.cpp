/*
 * Records, per face keyed by family and style, the glyphs in first-drawn order and the character
 * beyond U+FFFF each was drawn for.
 */
#include "platform/PdfGlyphLog.h"

#include <QRawFont>

#include "platform/SfntTables.h"

QByteArray PostscriptNameOf(const QRawFont& font)
{
    return SfntPostscriptName(font.fontTable("name")).replace(' ', '-');
}

void PdfGlyphLog::Add(const QRawFont& font, const QList<quint32>& glyphs, const QList<char32_t>& characters)
{
    const QString key = font.familyName() + u'\n' + font.styleName();
    auto found = byFont_.constFind(key);
    if (found == byFont_.constEnd()) {
        // Glyph 0 starts both listed and seen, so drawing it later never lists it twice.
        faces_.push_back({PostscriptNameOf(font), {0}, {}, {0}});
        found = byFont_.insert(key, faces_.size() - 1);
    }
    Face& face = faces_[*found];
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const quint32 glyph = glyphs[i];
        if (face.seen.insert(glyph).second)
            face.glyphs.push_back(glyph);
        // Glyphs past the end of characters get none, and emplace keeps a glyph's first such
        // character.
        if (i < characters.size() && characters[i] > 0xFFFF)
            face.beyondBasicPlane.emplace(glyph, characters[i]);
    }
}
