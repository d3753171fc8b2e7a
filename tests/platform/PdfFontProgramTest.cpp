// The font program a PDF file embeds for a face: a TrueType face's glyphs
// copied into a file of their own that draws them as the face does,
// composites with their components; a CFF face's glyphs as Type 3
// procedures; damaged tables give glyphs without ink, never a crash.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <QElapsedTimer>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

#include "platform/FaceTables.h"
#include "platform/MappedFaceFile.h"
#include "platform/PdfFontProgram.h"
#include "platform/SfntTables.h"
#include "platform/TrueTypeSubset.h"
#include "support/MadeFontGlyphs.h"
#include "support/TimeBudget.h"

using namespace Qt::StringLiterals;
using namespace SfntField;

namespace {

const QString kUming = u"AR PL UMing TW"_s;
const QString kNotoSerif = u"Noto Serif CJK TC"_s;

// The installed face, or an invalid one.
QRawFont InstalledFace(const QString& family)
{
    QFont font(family);
    font.setPixelSize(64);
    const QRawFont face = QRawFont::fromFont(font);
    return face.familyName() == family ? face : QRawFont();
}

// ---- Reading a made file back ---------------------------------------------

// A face's glyphs: composites first, up to `composites`, then every
// `step`-th simple glyph.
std::vector<quint32> SomeGlyphs(const SfntTables& face, size_t composites, uint32_t step)
{
    const bool longOffsets = SfntU16(face["head"], kHeadIndexToLocFormat) != 0;
    const auto offset = [&](uint32_t g) { return SfntGlyphOffset(face["loca"], longOffsets, g); };
    const uint32_t count = SfntU16(face["maxp"], kMaxpNumGlyphs);
    std::vector<quint32> glyphs;
    for (uint32_t g = 1; g < count && glyphs.size() < composites; ++g)
        if (offset(g + 1) > offset(g) && SfntS16(face["glyf"], offset(g)) < 0)
            glyphs.push_back(g);
    for (uint32_t g = 1; g < count; g += step)
        if (SfntS16(face["glyf"], offset(g)) >= 0)
            glyphs.push_back(g);
    return glyphs;
}

// The same elements, each point within the most FreeType's autohinter moves
// it: Qt's paths are hinted at one pixel per font unit, and a face without
// hinting programs (UMing) is autohinted by zones found through its
// character map, which a PDF font file does not carry.
bool SameOutline(const QPainterPath& made, const QPainterPath& face)
{
    constexpr double kAutohinted = 2.0;  // font units
    if (made.elementCount() != face.elementCount())
        return false;
    for (int e = 0; e < made.elementCount(); ++e) {
        const QPainterPath::Element a = made.elementAt(e), b = face.elementAt(e);
        if (a.type != b.type || std::abs(a.x - b.x) > kAutohinted || std::abs(a.y - b.y) > kAutohinted)
            return false;
    }
    return true;
}

// ---- A small face built here ----------------------------------------------

// A square of side `size` at (x, y): one contour of four points on the curve.
QByteArray Square(int32_t x, int32_t y, int32_t size)
{
    std::string glyph;
    for (const int32_t field : {1, x, y, x + size, y + size, 3, 0})  // contours, box, last point, no instructions
        PutU16(glyph, uint32_t(field));
    glyph.append(4, char(0x01));  // on the curve, coordinates as words
    for (const int32_t delta : {x, size, 0, -size, y, 0, size, 0})
        PutU16(glyph, uint32_t(delta));
    return QByteArray::fromStdString(glyph);
}

struct Part {
    uint16_t glyph;
    int16_t dx;
    int16_t dy;
};

// A composite of the parts, each moved by (dx, dy).
QByteArray Composite(std::initializer_list<Part> parts)
{
    constexpr uint16_t kWordsXY = 0x0001 | 0x0002, kMore = 0x0020;
    std::string glyph;
    for (const int32_t field : {-1, 0, 0, 1000, 1000})
        PutU16(glyph, uint32_t(field));
    for (const Part& part : parts) {
        PutU16(glyph, &part == std::data(parts) + parts.size() - 1 ? kWordsXY : kWordsXY | kMore);
        PutU16(glyph, part.glyph);
        PutU16(glyph, uint32_t(part.dx));
        PutU16(glyph, uint32_t(part.dy));
    }
    return QByteArray::fromStdString(glyph);
}

// .notdef, two squares, a composite of both, and one of the first and that
// composite.
std::vector<QByteArray> SmallGlyphs()
{
    return {Square(50, 0, 400), Square(100, 100, 200), Square(500, 500, 300), Composite({{1, 0, 0}, {2, 10, 0}}),
            Composite({{1, 0, 400}, {3, 0, 0}})};
}

QByteArray Fields(std::initializer_list<std::pair<int32_t, int32_t>> fields, qsizetype size)
{
    QByteArray table(size, '\0');
    for (const auto& [at, value] : fields)
        SetU16(table, at, uint32_t(value));
    return table;
}

// A TrueType face of the glyphs, with long locations; glyph g advances by
// 500 + 100 g.
SfntTables SmallFace(const std::vector<QByteArray>& glyphs)
{
    const int32_t count = int32_t(glyphs.size());
    SfntTables face;
    face["head"] = Fields({{0, 1}, {12, 0x5F0F}, {14, 0x3CF5}, {18, 1000}, {40, 1000}, {42, 1000}, {kHeadIndexToLocFormat, 1}}, kHeadSize);
    face["hhea"] = Fields({{0, 1}, {kHheaAscender, 880}, {kHheaDescender, -120}, {10, 1000}, {kHheaNumberOfHMetrics, count}}, kHheaSize);
    // version 1, numGlyphs, maxZones, maxComponentElements, maxComponentDepth
    face["maxp"] = Fields({{0, 1}, {kMaxpNumGlyphs, count}, {14, 2}, {28, 2}, {30, 2}}, 32);
    std::string loca, glyf, hmtx;
    for (int32_t g = 0; g < count; ++g) {
        PutU32(loca, uint32_t(glyf.size()));
        glyf += glyphs[size_t(g)].toStdString();
        PutU16(hmtx, uint32_t(500 + 100 * g));
        PutU16(hmtx, 0);
    }
    PutU32(loca, uint32_t(glyf.size()));
    face["loca"] = QByteArray::fromStdString(loca);
    face["glyf"] = QByteArray::fromStdString(glyf);
    face["hmtx"] = QByteArray::fromStdString(hmtx);
    return face;
}

// ---- Type 3 procedures -----------------------------------------------------

// The procedure's operators in order, each after as many numbers as it
// takes; the d1 box in its four last numbers. False on anything else.
bool ParseProcedure(const QByteArray& procedure, QByteArray& operators, std::vector<double>& box)
{
    static const std::map<QByteArray, size_t> kOperands = {{"d1", 6}, {"m", 2}, {"l", 2}, {"c", 6}, {"h", 0}, {"f", 0}};
    std::vector<double> numbers;
    for (const QByteArray& token : procedure.simplified().split(' ')) {
        bool number = false;
        const double value = token.toDouble(&number);
        if (number) {
            numbers.push_back(value);
            continue;
        }
        const auto found = kOperands.find(token);
        if (found == kOperands.end() || numbers.size() != found->second)
            return false;
        if (token == "d1")
            box.assign(numbers.begin() + 2, numbers.end());
        operators += token + ' ';
        numbers.clear();
    }
    return numbers.empty();
}

}  // namespace

// Glyph i + 1 of the made file draws as glyph i asked for draws in the face,
// composites included, and advances as far.
TEST(PdfFontProgram, TrueTypeGlyphsDrawAsInTheFace)
{
    int32_t tried = 0;
    for (const QString& family : {kUming, u"HanaMinA"_s}) {
        SCOPED_TRACE(family.toStdString());
        const QRawFont face = InstalledFace(family);
        if (!face.isValid())
            continue;
        ++tried;
        const std::vector<quint32> glyphs = SomeGlyphs(*KeptFaceTables(face), 300, 97);
        const PdfFontProgram program = MakePdfFontProgram(face, glyphs);
        ASSERT_EQ(program.kind, PdfFontProgram::Kind::TrueType);
        const qreal em = program.unitsPerEm;
        QRawFont original = face;
        original.setPixelSize(em);
        const QRawFont made(program.fontFile, em);
        ASSERT_TRUE(made.isValid());
        ASSERT_EQ(program.advances.size(), glyphs.size());
        const auto advance = [](const QRawFont& font, quint32 glyph) {
            return std::lround(font.advancesForGlyphIndexes({glyph}, QRawFont::UseDesignMetrics)[0].x());
        };
        qsizetype differing = 0, advancingOtherwise = 0, inked = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const QPainterPath path = original.pathForGlyph(glyphs[i]);
            inked += !path.isEmpty();
            differing += !SameOutline(made.pathForGlyph(quint32(i + 1)), path);
            advancingOtherwise += program.advances[i] != advance(original, glyphs[i]) ||
                                  program.advances[i] != advance(made, quint32(i + 1));
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(advancingOtherwise, 0);
        EXPECT_GT(inked, qsizetype(glyphs.size()) * 9 / 10);
    }
    if (tried == 0)
        GTEST_SKIP() << "neither AR PL UMing TW nor HanaMinA is installed";
}

// The face's metrics as Qt reads them, and a name a PDF holds as it is.
TEST(PdfFontProgram, FaceMetrics)
{
    for (const QString& family : {kUming, u"HanaMinA"_s, kNotoSerif}) {
        SCOPED_TRACE(family.toStdString());
        QRawFont face = InstalledFace(family);
        if (!face.isValid())
            continue;
        const quint32 glyph = face.glyphIndexesForString(u"學"_s).value(0);
        const PdfFontProgram program = MakePdfFontProgram(face, std::span(&glyph, 1));
        face.setPixelSize(program.unitsPerEm);
        EXPECT_EQ(program.unitsPerEm, std::lround(face.unitsPerEm()));
        EXPECT_NEAR(program.ascent, face.ascent(), 1);
        EXPECT_NEAR(program.descent, -face.descent(), 1);
        const QRectF ink = face.pathForGlyph(glyph).boundingRect();
        EXPECT_LE(program.bboxLeft, ink.left());
        EXPECT_GE(program.bboxTop, -ink.top());
        EXPECT_FALSE(program.italic);
        EXPECT_FALSE(program.postscriptName.isEmpty());
        EXPECT_TRUE(QRegularExpression(u"^[A-Za-z0-9._-]+$"_s).match(QString::fromLatin1(program.postscriptName)).hasMatch());
    }
}

// A composite's components follow the glyphs asked for, each once, and a
// component asked for is not repeated; the composites name their new numbers.
TEST(PdfFontProgram, ComponentsAreAddedOnce)
{
    const std::vector<quint32> asked = {4, 3};  // 4 = 1 + 3, 3 = 1 + 2
    const SfntTables made = ReadSfntFile(TrueTypeSubset(SmallFace(SmallGlyphs()), asked));
    const std::vector<qsizetype> lengths = MadeGlyphLengths(made);
    ASSERT_EQ(lengths.size(), 5u);  // .notdef, 4, 3, then 1 and 2
    const QByteArray& glyf = made["glyf"];
    const qsizetype four = lengths[0], three = four + lengths[1], one = three + lengths[2];
    EXPECT_EQ(SfntU16(glyf, four + 12), 3);  // 4's first component: 1, now 3
    EXPECT_EQ(SfntU16(glyf, four + 12 + 8), 2);  // 4's second: 3, now 2
    EXPECT_EQ(SfntU16(glyf, three + 12), 3);
    EXPECT_EQ(SfntU16(glyf, three + 12 + 8), 4);
    EXPECT_EQ(glyf.mid(one, Square(100, 100, 200).size()), Square(100, 100, 200));
}

// Each damage makes the glyphs it reaches glyphs without ink; the file
// still holds every glyph asked for and loads.
TEST(PdfFontProgram, DamagedTablesGiveGlyphsWithoutInk)
{
    using Glyphs = std::vector<QByteArray>;
    const struct {
        const char* what;
        std::function<void(Glyphs&)> damageGlyphs;
        std::function<void(SfntTables&)> damageTables;
        std::set<size_t> withoutInk;  // of the glyphs 1, 2, 3, 4 and 9 asked for
    } cases[] = {
        {"none", {}, {}, {}},
        {"a location past the outlines", {}, [](SfntTables& t) { SetU32(t["loca"], 4 * 2, 1u << 30); }, {1, 2}},
        {"locations out of order", {}, [](SfntTables& t) { SetU32(t["loca"], 4 * 2, 4); }, {1, 2}},
        {"more glyphs than locations", {}, [](SfntTables& t) { SetU16(t["maxp"], kMaxpNumGlyphs, 60); }, {}},
        {"a component past the glyphs", [](Glyphs& g) { g[3] = Composite({{1, 0, 0}, {99, 0, 0}}); }, {}, {3}},
        {"a composite made of itself", [](Glyphs& g) { g[3] = Composite({{1, 0, 0}, {3, 0, 0}}); }, {}, {3}},
        {"two composites made of each other", [](Glyphs& g) { g[3] = Composite({{4, 0, 0}}); }, {}, {4}},
        {"a composite cut short", [](Glyphs& g) { g[3].chop(4); }, {}, {3}},
        {"instructions past the composite", [](Glyphs& g) { SetU16(g[3], 18, 0x0103); }, {}, {3}},
        {"an outline cut short", [](Glyphs& g) { g[1].chop(3); }, {}, {1}},
        {"instructions past the outline", [](Glyphs& g) { SetU16(g[2], 12, 900); }, {}, {2}},
        {"contours ending backwards", [](Glyphs& g) { g[1] = Square(0, 0, 10) + Square(0, 0, 10); SetU16(g[1], 0, 2); SetU16(g[1], 12, 0); }, {}, {1}},
        {"no outline header", [](Glyphs& g) { g[2].truncate(6); }, {}, {2}},
        {"no metrics", {}, [](SfntTables& t) { t["hmtx"].clear(); SetU16(t["hhea"], kHheaNumberOfHMetrics, 0); }, {}},
    };
    const std::vector<quint32> asked = {1, 2, 3, 4, 9};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Glyphs glyphs = SmallGlyphs();
        if (c.damageGlyphs)
            c.damageGlyphs(glyphs);
        SfntTables face = SmallFace(glyphs);
        if (c.damageTables)
            c.damageTables(face);
        const QByteArray file = TrueTypeSubset(face, asked);
        const std::vector<qsizetype> lengths = MadeGlyphLengths(ReadSfntFile(file));
        ASSERT_EQ(lengths.size(), asked.size() + 1);
        for (size_t i = 0; i < asked.size(); ++i)
            EXPECT_EQ(lengths[i + 1] == 0, c.withoutInk.count(asked[i]) || asked[i] == 9) << "glyph " << asked[i];
        const QRawFont made(file, 1000);
        ASSERT_TRUE(made.isValid());
        for (quint32 g = 1; g <= asked.size(); ++g) {
            const bool inked = !made.pathForGlyph(g).isEmpty();
            EXPECT_TRUE(lengths[g] > 0 || !inked) << "glyph " << asked[g - 1];
            EXPECT_TRUE(inked || !c.withoutInk.empty() || asked[g - 1] == 9) << "glyph " << asked[g - 1];
        }
    }
}

// Tables without what a TrueType file needs give no file.
TEST(PdfFontProgram, NoFileWithoutTheNeededTables)
{
    const std::vector<quint32> asked = {1};
    for (const char* tag : {"head", "hhea", "maxp", "loca", "glyf"}) {
        SCOPED_TRACE(tag);
        SfntTables face = SmallFace(SmallGlyphs());
        face[tag].clear();
        EXPECT_TRUE(TrueTypeSubset(face, asked).isEmpty());
    }
    SfntTables cut = SmallFace(SmallGlyphs());
    cut["head"].chop(1);
    EXPECT_TRUE(TrueTypeSubset(cut, asked).isEmpty());
    const quint32 glyph = 1;
    const PdfFontProgram none = MakePdfFontProgram(QRawFont(), std::span(&glyph, 1));
    EXPECT_EQ(none.kind, PdfFontProgram::Kind::None);
    EXPECT_TRUE(none.advances.empty());
}

// A CFF face's glyphs as Type 3 procedures: "advance 0 box d1", then
// subpaths filled; the box holds the glyph's ink in font units, y up.
TEST(PdfFontProgram, CffGlyphsAsType3Procedures)
{
    QRawFont face = InstalledFace(kNotoSerif);
    if (!face.isValid())
        GTEST_SKIP() << kNotoSerif.toStdString() << " is not installed";
    const QList<quint32> glyphs = face.glyphIndexesForString(u"學而時習之，不亦說乎 。"_s);
    const PdfFontProgram program = MakePdfFontProgram(face, glyphs);
    ASSERT_EQ(program.kind, PdfFontProgram::Kind::Type3);
    EXPECT_TRUE(program.fontFile.isEmpty());
    ASSERT_EQ(program.procedures.size(), size_t(glyphs.size()));
    face.setPixelSize(program.unitsPerEm);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        const QPainterPath path = face.pathForGlyph(glyphs[i]);
        const QByteArray& procedure = program.procedures[size_t(i)];
        EXPECT_EQ(program.advances[size_t(i)], std::lround(face.advancesForGlyphIndexes({glyphs[i]}, QRawFont::UseDesignMetrics)[0].x()));
        if (path.isEmpty()) {
            EXPECT_TRUE(procedure.isEmpty());
            continue;
        }
        QByteArray operators;
        std::vector<double> box;
        ASSERT_TRUE(ParseProcedure(procedure, operators, box)) << procedure.toStdString();
        EXPECT_TRUE(procedure.startsWith(QByteArray::number(program.advances[size_t(i)]) + " 0 "));
        EXPECT_TRUE(operators.startsWith("d1 m ")) << operators.toStdString();
        EXPECT_TRUE(operators.endsWith("h f ")) << operators.toStdString();
        const QRectF ink = path.boundingRect();
        ASSERT_EQ(box.size(), 4u);
        EXPECT_NEAR(box[0], ink.left(), 1);
        EXPECT_NEAR(box[1], -ink.bottom(), 1);
        EXPECT_NEAR(box[2], ink.right(), 1);
        EXPECT_NEAR(box[3], -ink.top(), 1);
        EXPECT_GE(box[0], program.bboxLeft);
        EXPECT_LE(box[3], program.bboxTop);
    }
}

// The tables are read once per face: a later program for the face is
// copying alone.
TEST(PdfFontProgram, LaterProgramsOfAFaceAreQuick)
{
    const QRawFont face = InstalledFace(kUming);
    if (!face.isValid())
        GTEST_SKIP() << kUming.toStdString() << " is not installed";
    EXPECT_EQ(KeptFaceTables(face), KeptFaceTables(face));
    std::vector<quint32> glyphs(1500);
    for (size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i] = quint32(1 + i * 7);
    MakePdfFontProgram(face, glyphs);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(MakePdfFontProgram(face, glyphs).kind, PdfFontProgram::Kind::TrueType);
    EXPECT_LT(timer.elapsed(), TimeBudgetMs(100));
}

// An installed face's tables come from its mapped file, byte for byte what
// Qt reads for it, each collection member its own; a face no listed file
// holds (asked with another face's head) gives none.
TEST(PdfFontProgram, InstalledFacesAreReadFromTheirMappedFiles)
{
    for (const QString& family : {kUming, u"AR PL UMing CN"_s, u"HanaMinA"_s, kNotoSerif}) {
        const QRawFont face = InstalledFace(family);
        if (!face.isValid())
            continue;
        SCOPED_TRACE(family.toStdString());
        const std::shared_ptr<const SfntTables> mapped =
            MappedFaceTables(face, face.fontTable("head"), face.fontTable("maxp"));
        ASSERT_TRUE(mapped);
        for (const char* tag : {"head", "maxp", "hmtx", "loca", "glyf", "cmap", "CFF "})
            EXPECT_EQ((*mapped)[tag], face.fontTable(tag)) << tag;
    }
    const QRawFont uming = InstalledFace(kUming);
    const QRawFont hana = InstalledFace(u"HanaMinA"_s);
    if (uming.isValid() && hana.isValid()) {
        EXPECT_FALSE(MappedFaceTables(uming, hana.fontTable("head"), hana.fontTable("maxp")));
    }
}
