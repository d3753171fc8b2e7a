// The reader of a TrueType face's tables that a PDF file's font programs
// are copied from: the table directory, the glyph locations, simple and
// composite outlines and the name table, damaged in any way. What the
// subset writes it reads back whole: subset again, every glyph that kept
// its outline keeps it.
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include <QFont>
#include <QRawFont>

#include "platform/PdfFontProgram.h"
#include "platform/SfntTables.h"
#include "platform/TrueTypeSubset.h"
#include "support/MadeFontGlyphs.h"

namespace {

constexpr size_t kMostAsked = 16;

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    fprintf(stderr, "font_subset: %s\n", what);
    std::abort();
}

// A count, then that many glyph numbers of a byte each, then the font file.
QByteArray Input(const std::vector<uint8_t>& glyphs, const QByteArray& file)
{
    QByteArray input(1, char(glyphs.size()));
    for (const uint8_t glyph : glyphs)
        input += char(glyph);
    return input + file;
}

}  // namespace

void FuzzOne(FuzzInput input)
{
    std::vector<quint32> asked(input.TakeByte() % kMostAsked);
    for (quint32& glyph : asked)
        glyph = input.TakeByte();
    const SfntTables face = ReadSfntFile(input.RestBytes());
    (void)SfntPostscriptName(face["name"]);
    const QByteArray made = TrueTypeSubset(face, asked);
    if (made.isEmpty())
        return;
    const std::vector<qsizetype> lengths = MadeGlyphLengths(ReadSfntFile(made));
    Require(lengths.size() >= asked.size() + 1, "a glyph asked for is not in the file");
    // Glyph g of the file is glyph g of the file made from it for every g.
    std::vector<quint32> all(lengths.size() - 1);
    std::iota(all.begin(), all.end(), 1u);
    const std::vector<qsizetype> again = MadeGlyphLengths(ReadSfntFile(TrueTypeSubset(ReadSfntFile(made), all)));
    Require(again.size() == lengths.size(), "the file subset again has other glyphs");
    for (size_t g = 0; g < lengths.size(); ++g)
        Require(lengths[g] >= 0 && (lengths[g] > 0) == (again[g] > 0), "a glyph written whole is not read whole");
}

void WriteSeeds(SeedWriter& seeds)
{
    const struct {
        const char* name;
        const char* family;
        const char16_t* text;
    } faces[] = {
        {"uming", "AR PL UMing TW", u"之學而時習說乎"},
        {"hanamina", "HanaMinA", u"之學而時習"},
    };
    for (const auto& face : faces) {
        QFont font(QString::fromLatin1(face.family));
        font.setPixelSize(64);
        const QRawFont raw = QRawFont::fromFont(font);
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUtf16(face.text));
        const PdfFontProgram program = MakePdfFontProgram(raw, glyphs);
        if (program.fontFile.isEmpty())
            continue;
        seeds.Add(QString::fromLatin1(face.name), Input({1, 2, 3}, program.fontFile));
        seeds.Add(QString::fromLatin1(face.name) + QStringLiteral("-all"), Input({7, 6, 5, 4, 3, 2, 1, 0}, program.fontFile));
    }
}
