/*
 * Gives each drawn glyph a code in a PDF font, and writes those fonts once the pages are done.
 * FaceOf groups raw fonts into faces by family, style name, weight and style. CodeOf gives each
 * new glyph-and-text pair of a face the next code, records its width per 1000 of the em, and
 * reserves the font object that code falls in. Write then turns each face's drawn list into a Type
 * 0 font over a TrueType program, or into Type 3 fonts of up to 256 codes each. Both kinds carry
 * ToUnicode maps that give back each code's text.
 */
#include "platform/PdfFonts.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <QHash>

#include "platform/FaceTables.h"
#include "platform/PdfFontProgram.h"
#include "platform/PdfNumbers.h"
#include "platform/PdfObjectWriter.h"
#include "platform/PdfToUnicode.h"
#include "platform/SfntTables.h"

namespace {

// Type 3 codes are one byte, so a face's codes are split into fonts of 256 each: code 300 goes to
// its second font as byte 44.
constexpr uint32_t kType3Codes = 256;
// A CID is two bytes; a Type3 face's codes are kept to as many.
constexpr uint32_t kMostCodes = 0xFFFF;
constexpr int32_t kFlagFixedPitch = 1;
constexpr int32_t kFlagSymbolic = 4;
constexpr int32_t kFlagItalic = 64;

// A name for the face's font that no other font of the file has: a subset
// tag (six capitals, as a subset's name starts) and its PostScript name. The
// tag comes from the glyphs the subset holds, so that the subsets of one
// face in two files (two volumes) are told apart where the files are joined.
std::string FontName(const PdfFontProgram& program, size_t face)
{
    size_t hash = qHash(program.fontFile, face);
    for (const QByteArray& procedure : program.procedures)
        hash = qHash(procedure, hash);
    hash = qHashRange(program.advances.begin(), program.advances.end(), hash);
    // The tag holds the hash's base-26 digits, least significant last: a hash of 27 gives AAAABB.
    std::string tag(6, 'A');
    for (size_t i = 0, n = hash; i < tag.size(); ++i, n /= 26)
        tag[tag.size() - 1 - i] = char('A' + n % 26);
    // A face without a PostScript name is named by its index, as Face3.
    const std::string name = program.postscriptName.isEmpty() ? "Face" + std::to_string(face)
                                                              : program.postscriptName.toStdString();
    return tag + "+" + name;
}

// Finer than page geometry: a font matrix of 1/2048 must stay exact.
std::string ExactNumber(double value)
{
    // %.10g keeps 1/2048 exact as 0.00048828125; the trailing space separates it from what
    // follows.
    char text[32];
    std::snprintf(text, sizeof text, "%.10g ", value);
    return text;
}

std::string ReferenceTo(int32_t object)
{
    std::string out;
    AppendPdfInteger(out, object);
    out += "0 R";
    return out;
}

void AppendBox(std::string& out, const PdfFontProgram& program, double scale)
{
    out += '[';
    for (const int32_t v : {program.bboxLeft, program.bboxBottom, program.bboxRight, program.bboxTop})
        AppendPdfNumber(out, v * scale);
    out += ']';
}

std::string Descriptor(const PdfFontProgram& program, const std::string& name, int32_t fontFile)
{
    // Converts font units to the thousandths of an em a descriptor uses: with 2048 units an em, an
    // ascent of 1900 becomes about 927.73.
    const double scale = 1000.0 / std::max(program.unitsPerEm, 1);
    // The symbolic flag is always set; a fixed-pitch italic face gets 4 | 1 | 64 = 69.
    const int32_t flags = kFlagSymbolic | (program.fixedPitch ? kFlagFixedPitch : 0) | (program.italic ? kFlagItalic : 0);
    std::string out = "<</Type/FontDescriptor/FontName/" + name + "/Flags " + std::to_string(flags) + "/FontBBox";
    AppendBox(out, program, scale);
    out += "/ItalicAngle 0/Ascent ";
    AppendPdfNumber(out, program.ascent * scale);
    out += "/Descent ";
    AppendPdfNumber(out, program.descent * scale);
    out += "/CapHeight ";
    AppendPdfNumber(out, program.ascent * scale);
    out += "/StemV 80";
    // Only an embedded TrueType program is named here; a Type 3 face's glyphs live in its
    // procedures instead.
    if (fontFile > 0)
        out += "/FontFile2 " + ReferenceTo(fontFile);
    return out + ">>";
}

// /DW and /W: the commonest width as the default, the others listed.
std::string CidWidths(const std::vector<double>& widths)
{
    // Index 0 is skipped, as it is by every font written here.
    std::map<double, int> counts;
    for (size_t c = 1; c < widths.size(); ++c)
        ++counts[PdfRounded(widths[c])];
    double common = 1000;
    int most = 0;
    // The map runs in ascending width and only a strictly greater count replaces the choice, so a
    // tie makes the smaller width the default. With no widths the default stays 1000.
    for (const auto& [width, count] : counts)
        if (count > most)
            std::tie(common, most) = std::pair(width, count);
    std::string out = "/DW ";
    AppendPdfNumber(out, common);
    std::string listed;
    // Each run of consecutive codes whose widths differ from the default is written as its first
    // code and a list of widths. For widths 500, 600, 600, 500 at codes 1 to 4, the default is 500
    // and the run is written 2[600 600].
    for (size_t c = 1; c < widths.size(); ++c) {
        if (PdfRounded(widths[c]) == common)
            continue;
        AppendPdfInteger(listed, int64_t(c));
        listed += '[';
        // The inner loop stops on a default width, which the outer increment then steps over.
        for (; c < widths.size() && PdfRounded(widths[c]) != common; ++c)
            AppendPdfNumber(listed, widths[c]);
        listed += ']';
    }
    if (!listed.empty())
        out += "/W[" + listed + "]";
    return out;
}

}  // namespace

int32_t PdfFonts::NewFont()
{
    // The object number is reserved now, but its dictionary is written only in Write. The returned
    // index is the font's /F name in the resources.
    objects_.push_back(writer_.Reserve());
    return int32_t(objects_.size() - 1);
}

size_t PdfFonts::FaceOf(const QRawFont& raw)
{
    // Repeated calls with the same font skip building the name key.
    if (!faces_.empty() && raw == last_)
        return lastFace_;
    // Fonts that differ only in pixel size share one face, because widths are stored per 1000 of
    // the em.
    const QString name = raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight()) + u'|' +
                         QString::number(int(raw.style()));
    auto found = byName_.constFind(name);
    if (found == byName_.constEnd()) {
        Face face;
        face.raw = raw;
        // The tables its font program is made from at the end, kept for
        // the process: a TrueType face's glyphs lie in 'glyf', located by
        // 'loca'. Qt reports the style asked for, a slanted one too: the
        // face's own tables tell.
        if (const std::shared_ptr<const SfntTables> tables = KeptFaceTables(raw)) {
            face.trueType = tables->Has("loca");
            face.italic = SfntIsItalic(*tables);
        }
        faces_.push_back(std::move(face));
        found = byName_.insert(name, faces_.size() - 1);
    }
    last_ = raw;
    lastFace_ = *found;
    return lastFace_;
}

bool PdfFonts::IsItalicFace(const QRawFont& raw) { return faces_[FaceOf(raw)].italic; }

PdfFonts::Code PdfFonts::CodeOf(const QRawFont& raw, quint32 glyph, const QString& text, double stretch)
{
    Face& face = faces_[FaceOf(raw)];
    uint32_t code = 0;
    // The key pairs the glyph with its text, so one glyph drawn for two texts gets two codes, each
    // mapping back to its own text.
    const GlyphText key{glyph, text};
    if (const auto found = face.codes.constFind(key); found != face.codes.constEnd()) {
        code = *found;
    } else {
        // Codes are indexes into face.drawn, in the order glyphs were first drawn.
        code = uint32_t(face.drawn.size());
        if (code > kMostCodes)
            code = 1;  // beyond what codes can name: the glyph keeps the first one's text
        else {
            const QList<QPointF> advances = raw.advancesForGlyphIndexes(
                QList<quint32>{glyph}, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
            const double size = raw.pixelSize() * stretch / 100.0;
            // The advance is divided by the em size in pixels and expressed per 1000. An advance
            // of 6 pixels at pixel size 12 and stretch 100 gives 500; at stretch 50 the size is 6
            // and the width 1000. A zero size or a missing advance gives 0.
            const double width = size > 0 && !advances.isEmpty() ? advances[0].x() / size * 1000.0 : 0.0;
            face.drawn.push_back({glyph, text, PdfRounded(width)});
            face.codes.insert(key, code);
        }
        // A TrueType face needs a single font, while a Type 3 face needs one more font for each
        // 256 codes: code 256 brings in a second.
        const size_t fonts = face.trueType ? 1 : code / kType3Codes + 1;
        while (face.fonts.size() < fonts)
            face.fonts.push_back(NewFont());
    }
    Code out;
    out.width = face.drawn[code].width;
    // Type 0 fonts take two-byte codes over all of a face's codes. Type 3 fonts take the low byte,
    // within the font the code falls in.
    if (face.trueType) {
        out.font = face.fonts[0];
        out.code = code;
        out.bytes = 2;
    } else {
        out.font = face.fonts[code / kType3Codes];
        out.code = code % kType3Codes;
        out.bytes = 1;
    }
    return out;
}

void PdfFonts::AppendResources(std::string& out) const
{
    for (size_t i = 0; i < objects_.size(); ++i) {
        // /F followed by i names objects_[i], matching the indexes NewFont returned.
        out += "/F" + std::to_string(i) + ' ';
        out += ReferenceTo(objects_[i]);
    }
}

void PdfFonts::Write()
{
    // Must come after the last CodeOf, since each face's drawn list is read whole.
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].trueType)
            WriteType0(faces_[i], i);
        else
            WriteType3(faces_[i], i);
    }
}

void PdfFonts::WriteType0(const Face& face, size_t index)
{
    std::vector<quint32> glyphs;
    std::map<quint32, uint32_t> embedded;  // glyph → its number in the font file
    // Glyphs are numbered from 1 in first-drawn order, matching the program's glyph i + 1 for
    // glyphs[i]. A glyph drawn for several texts is embedded once.
    for (size_t c = 1; c < face.drawn.size(); ++c)
        if (embedded.emplace(face.drawn[c].glyph, uint32_t(glyphs.size() + 1)).second)
            glyphs.push_back(face.drawn[c].glyph);
    const PdfFontProgram program = MakePdfFontProgram(face.raw, glyphs);
    const bool embeds = program.kind == PdfFontProgram::Kind::TrueType;
    const std::string name = FontName(program, index);

    const int32_t descendant = writer_.Reserve(), descriptor = writer_.Reserve(), map = writer_.Reserve(),
                  unicode = writer_.Reserve();
    const int32_t fontFile = embeds ? writer_.Reserve() : 0;
    writer_.Object(objects_[size_t(face.fonts[0])], "<</Type/Font/Subtype/Type0/BaseFont/" + name +
                                                        "/Encoding/Identity-H/DescendantFonts[" +
                                                        ReferenceTo(descendant) + "]/ToUnicode " +
                                                        ReferenceTo(unicode) + ">>");
    std::vector<double> widths;
    std::string cidToGid;
    std::vector<PdfCodeText> texts;
    for (size_t c = 0; c < face.drawn.size(); ++c) {
        const Drawn& drawn = face.drawn[c];
        widths.push_back(drawn.width);
        // Without the face's own program the codes name the face's glyphs.
        const uint32_t gid = c == 0 ? 0 : embeds ? embedded[drawn.glyph] : drawn.glyph;
        // The CIDToGIDMap holds two bytes per code, high byte first: glyph 300 is written as 0x01
        // 0x2C.
        cidToGid += char(gid >> 8);
        cidToGid += char(gid & 0xFF);
        texts.push_back({uint32_t(c), drawn.text});
    }
    writer_.Object(descendant, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
                                   "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
                                   ReferenceTo(descriptor) + CidWidths(widths) + "/CIDToGIDMap " + ReferenceTo(map) +
                                   ">>");
    writer_.Object(descriptor, Descriptor(program, name, fontFile));
    writer_.Stream(map, "", cidToGid);
    writer_.Stream(unicode, "", PdfToUnicodeMap(texts, 2));
    if (embeds) {
        const std::string file(program.fontFile.constData(), size_t(program.fontFile.size()));
        // /Length1 gives the font file's own length in bytes.
        writer_.Stream(fontFile, "/Length1 " + std::to_string(file.size()), file);
    }
}

void PdfFonts::WriteType3(const Face& face, size_t index)
{
    // Each glyph's procedure once, whatever texts it was drawn for.
    std::vector<quint32> glyphs;
    std::map<quint32, size_t> procedureOf;
    for (size_t c = 1; c < face.drawn.size(); ++c)
        if (procedureOf.emplace(face.drawn[c].glyph, glyphs.size()).second)
            glyphs.push_back(face.drawn[c].glyph);
    const PdfFontProgram program = MakePdfFontProgram(face.raw, glyphs);
    // Procedures are embedded only when every glyph got one, so procedures[g] lines up with
    // glyphs[g].
    const bool embeds = program.kind == PdfFontProgram::Kind::Type3 && program.procedures.size() == glyphs.size();
    const double unitsPerEm = std::max(program.unitsPerEm, 1);
    // The face's name and measures, once for all its fonts.
    const int32_t descriptor = writer_.Reserve();
    writer_.Object(descriptor, Descriptor(program, FontName(program, index), 0));
    std::vector<int32_t> procedures(glyphs.size());
    for (size_t g = 0; g < glyphs.size(); ++g) {
        procedures[g] = writer_.Reserve();
        const QByteArray drawn = embeds ? program.procedures[g] : QByteArray();
        if (drawn.isEmpty()) {
            // No ink, or nothing to embed: the glyph only advances (by /Widths).
            writer_.Stream(procedures[g], "", "0 0 d0", false);
        } else {
            writer_.Stream(procedures[g], "", std::string_view(drawn.constData(), size_t(drawn.size())));
        }
    }
    for (size_t font = 0; font < face.fonts.size(); ++font) {
        // Font n's codes run from n*256, except that font 0 starts at 1 because code 0 is never
        // written. With 300 codes drawn, font 0 holds codes 1 to 255, and font 1 holds codes 256
        // to 299 as bytes 0 to 43.
        const uint32_t first = std::max<uint32_t>(uint32_t(font) * kType3Codes, 1);
        const uint32_t end = std::min<uint32_t>(uint32_t(font + 1) * kType3Codes, uint32_t(face.drawn.size()));
        std::string charProcs, differences, widths;
        std::vector<PdfCodeText> texts;
        for (uint32_t c = first; c < end; ++c) {
            const uint32_t code = c % kType3Codes;
            const std::string glyphName = "/g" + std::to_string(code);
            // Codes drawn for the same glyph point to one shared procedure.
            charProcs += glyphName + ' ' + ReferenceTo(procedures[procedureOf[face.drawn[c].glyph]]);
            differences += glyphName;
            // Widths are in glyph space, which the font matrix scales by 1/unitsPerEm: a width of
            // 500 per 1000 at 2048 units an em is written as 1024.
            AppendPdfNumber(widths, face.drawn[c].width * unitsPerEm / 1000.0);
            texts.push_back({code, face.drawn[c].text});
        }
        const int32_t unicode = writer_.Reserve();
        std::string dictionary = "<</Type/Font/Subtype/Type3/FontBBox";
        // The box stays in font units, the glyph space the procedures are drawn in.
        AppendBox(dictionary, program, 1.0);
        const std::string scale = ExactNumber(1.0 / unitsPerEm);
        // Differences names the codes from first onward in order, matching FirstChar, LastChar and
        // the Widths list.
        dictionary += "/FontMatrix[" + scale + "0 0 " + scale + "0 0]/CharProcs<<" + charProcs +
                      ">>/Encoding<</Type/Encoding/Differences[" + std::to_string(first % kType3Codes) +
                      differences + "]>>/FirstChar " + std::to_string(first % kType3Codes) + "/LastChar " +
                      std::to_string((end - 1) % kType3Codes) + "/Widths[" + widths + "]/ToUnicode " +
                      ReferenceTo(unicode) + "/FontDescriptor " + ReferenceTo(descriptor) + "/Resources<<>>>>";
        writer_.Object(objects_[size_t(face.fonts[font])], dictionary);
        // The ToUnicode map uses one-byte codes, like the font itself.
        writer_.Stream(unicode, "", PdfToUnicodeMap(texts, 1));
    }
}
