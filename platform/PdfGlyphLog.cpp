#include "platform/PdfGlyphLog.h"

#include <QRawFont>
#include <QtEndian>

namespace {

quint16 U16(const QByteArray& table, qsizetype at)
{
    return at >= 0 && at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

// Name record 6 of a 'name' table: Windows Unicode (UTF-16BE) or Macintosh
// Roman (ASCII in PostScript names).
QByteArray PostscriptNameIn(const QByteArray& table)
{
    const quint16 count = U16(table, 2);
    const quint16 strings = U16(table, 4);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        const quint16 platform = U16(table, record);
        const quint16 nameId = U16(table, record + 6);
        const quint16 length = U16(table, record + 8);
        const qsizetype at = qsizetype(strings) + U16(table, record + 10);
        if (nameId != 6 || length == 0 || at + length > table.size())
            continue;
        const QByteArray bytes = table.mid(at, length);
        if (platform == 3 || platform == 0) {
            QString name;
            for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
                name += QChar(U16(bytes, k));
            return name.toLatin1();
        }
        if (platform == 1)
            return bytes;
    }
    return {};
}

}  // namespace

QByteArray PostscriptNameOf(const QRawFont& font)
{
    return PostscriptNameIn(font.fontTable("name")).replace(' ', '-');
}

void PdfGlyphLog::Add(const QRawFont& font, const QList<quint32>& glyphs, const QList<char32_t>& characters)
{
    const QString key = font.familyName() + u'\n' + font.styleName();
    auto found = byFont_.constFind(key);
    if (found == byFont_.constEnd()) {
        faces_.push_back({PostscriptNameOf(font), {0}, {}, {0}});
        found = byFont_.insert(key, faces_.size() - 1);
    }
    Face& face = faces_[*found];
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const quint32 glyph = glyphs[i];
        if (face.seen.insert(glyph).second)
            face.glyphs.push_back(glyph);
        if (i < characters.size() && characters[i] > 0xFFFF)
            face.beyondBasicPlane.emplace(glyph, characters[i]);
    }
}
