#include "platform/PdfFontProgram.h"

#include <charconv>
#include <cmath>
#include <string>

#include <QPainterPath>
#include <QRawFont>

#include "platform/FaceTables.h"
#include "platform/SfntTables.h"
#include "platform/TrueTypeSubset.h"

using namespace SfntField;

namespace {

// maxp's version in a face whose outlines are CFF.
constexpr uint32_t kCffOutlines = 0x00005000u;
// Larger coordinates than this are no font's: a damaged outline's are cut.
constexpr double kFarthest = 1e6;

// ---- The face's metrics ----------------------------------------------------

// What a PDF name holds without escapes.
bool InPdfName(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

void ReadMetrics(const SfntTables& face, const QRawFont& raw, PdfFontProgram& program)
{
    const QByteArray& head = face["head"];
    const QByteArray& hhea = face["hhea"];
    const QByteArray& os2 = face["OS/2"];
    const uint16_t unitsPerEm = SfntU16(head, kHeadUnitsPerEm);
    program.unitsPerEm = unitsPerEm ? unitsPerEm : int32_t(std::lround(raw.unitsPerEm()));
    program.ascent = SfntS16(hhea, kHheaAscender);
    program.descent = SfntS16(hhea, kHheaDescender);
    if (program.ascent == 0 && program.descent == 0) {
        program.ascent = SfntS16(os2, kOs2TypoAscender);
        program.descent = SfntS16(os2, kOs2TypoDescender);
    }
    program.bboxLeft = SfntS16(head, kHeadBox);
    program.bboxBottom = SfntS16(head, kHeadBox + 2);
    program.bboxRight = SfntS16(head, kHeadBox + 4);
    program.bboxTop = SfntS16(head, kHeadBox + 6);
    program.italic = SfntIsItalic(face);
    program.fixedPitch = SfntU32(face["post"], kPostIsFixedPitch) != 0;
    program.postscriptName = SfntPostscriptName(face["name"]);
    program.postscriptName.removeIf([](char c) { return !InPdfName(c); });
}

void ReadAdvances(const SfntTables& face, std::span<const quint32> glyphs, PdfFontProgram& program)
{
    const uint32_t count = SfntU16(face["maxp"], kMaxpNumGlyphs);
    const uint16_t longMetrics = SfntU16(face["hhea"], kHheaNumberOfHMetrics);
    const QByteArray& hmtx = face["hmtx"];
    program.advances.reserve(glyphs.size());
    for (const quint32 glyph : glyphs)
        program.advances.push_back(glyph < count ? SfntHorizontalMetric(hmtx, longMetrics, glyph).advance : 0);
}

// ---- Type 3 glyph procedures -----------------------------------------------

// A number as few characters write it: whole when it is, else to hundredths.
void PutNumber(std::string& out, double value)
{
    const long long hundredths = std::llround(std::isfinite(value) ? std::clamp(value, -kFarthest, kFarthest) * 100 : 0.0);
    if (hundredths < 0)
        out.push_back('-');
    const unsigned long long magnitude = static_cast<unsigned long long>(std::llabs(hundredths));
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, magnitude / 100).ptr);
    if (const unsigned rest = unsigned(magnitude % 100)) {
        out.push_back('.');
        out.push_back(char('0' + rest / 10));
        if (rest % 10)
            out.push_back(char('0' + rest % 10));
    }
}

// A point of Qt's path (y down) in the glyph space (y up), and a space.
void PutPoint(std::string& out, QPointF point)
{
    PutNumber(out, point.x());
    out.push_back(' ');
    PutNumber(out, -point.y());
    out.push_back(' ');
}

void PutBox(std::string& out, const QRectF& box)
{
    for (const double edge : {std::floor(box.left()), std::floor(-box.bottom()), std::ceil(box.right()), std::ceil(-box.top())}) {
        PutNumber(out, edge);
        out.push_back(' ');
    }
}

// The path's subpaths as "m", "l", "c" and "h". Qt closes a subpath with a
// line back to its start, which "h" draws anyway.
void PutOutline(std::string& out, const QPainterPath& path)
{
    QPointF start;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const bool lastOfSubpath = i + 1 == count || path.elementAt(i + 1).isMoveTo();
        if (element.isMoveTo()) {
            out += i > 0 ? "h\n" : "";
            start = element;
            PutPoint(out, element);
            out += "m\n";
        } else if (element.isLineTo()) {
            if (lastOfSubpath && QPointF(element) == start)
                continue;
            PutPoint(out, element);
            out += "l\n";
        } else if (element.isCurveTo() && i + 2 < count) {
            PutPoint(out, element);
            PutPoint(out, path.elementAt(i + 1));
            PutPoint(out, path.elementAt(i + 2));
            out += "c\n";
            i += 2;
        }
    }
    out += "h\nf";
}

// "<advance> 0 <box> d1" and the outline filled; empty without ink.
QByteArray Procedure(const QPainterPath& path, int32_t advance)
{
    if (path.isEmpty())
        return {};
    std::string out;
    PutNumber(out, advance);
    out += " 0 ";
    PutBox(out, path.boundingRect());
    out += "d1\n";
    PutOutline(out, path);
    return QByteArray(out.data(), qsizetype(out.size()));
}

// The face's outlines in its own units: Qt scales them to the pixel size.
void WriteProcedures(const QRawFont& face, std::span<const quint32> glyphs, PdfFontProgram& program)
{
    QRawFont atEm = face;
    atEm.setPixelSize(program.unitsPerEm);
    program.procedures.reserve(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i)
        program.procedures.push_back(Procedure(atEm.pathForGlyph(glyphs[i]), program.advances[i]));
}

}  // namespace

PdfFontProgram MakePdfFontProgram(const QRawFont& face, std::span<const quint32> glyphs)
{
    const std::shared_ptr<const SfntTables> tables = KeptFaceTables(face);
    if (!tables)
        return {};
    const bool trueType = tables->Has("glyf");
    if (!trueType && SfntU32((*tables)["maxp"], 0) != kCffOutlines)
        return {};
    PdfFontProgram program;
    if (trueType) {
        program.fontFile = TrueTypeSubset(*tables, glyphs);
        if (program.fontFile.isEmpty())
            return {};
    }
    ReadMetrics(*tables, face, program);
    ReadAdvances(*tables, glyphs, program);
    program.kind = trueType ? PdfFontProgram::Kind::TrueType : PdfFontProgram::Kind::Type3;
    if (!trueType)
        WriteProcedures(face, glyphs, program);
    return program;
}
