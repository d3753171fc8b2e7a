/*
 * Builds an update to append to a PDF file that adds the logged characters beyond the basic plane
 * to the ToUnicode maps of their fonts. For each face with such characters, FontOf finds the one
 * Type0 font of its name and follows it to its ToUnicode and CIDSet objects. PlainStream reads
 * both only when unfiltered, and GlyphCount checks the CIDSet against the log. MendedMap then
 * splices bfchar sections in before "endcmap". TextLayerUpdate writes each mended map under its
 * old object number, then a table and a trailer, and AppendTextLayer maps the file, builds that
 * update and appends it.
 */
#include "platform/PdfTextLayer.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>

#include <QFile>

#include "platform/PdfGlyphLog.h"
#include "platform/PdfStructure.h"

namespace {

using std::string_view;

// Entries of one bfchar section at the most.
constexpr int kMostPerSection = 100;
// A cross-reference entry holds ten digits of offset.
constexpr int64_t kMostOffset = 9'999'999'999;

// The Type0 font of a face: its ToUnicode object and the CIDSet that counts
// its glyphs.
struct FontObjects {
    int64_t toUnicode = 0;
    int64_t cidSet = 0;
};

// Turns the value into an object number through PdfReference; stripping the brackets makes "[12 0
// R]" read like "12 0 R".
std::optional<int64_t> Reference(string_view dictionary, string_view key)
{
    string_view value = PdfDictionaryValue(dictionary, key);
    // The descendant fonts are an array of one.
    if (value.starts_with('[') && value.ends_with(']'))
        value = value.substr(1, value.size() - 2);
    return PdfReference(value);
}

// Scans every object in use for a /Type0 font whose /BaseFont is the face's name, then follows
// /DescendantFonts to /FontDescriptor to /CIDSet. A match missing either link gives nothing.
std::optional<FontObjects> FontOf(const PdfStructure& pdf, const QByteArray& postscriptName)
{
    // A name becomes a PDF name: "Serif-Bold" is compared as "/Serif-Bold".
    const std::string name = '/' + postscriptName.toStdString();
    std::optional<FontObjects> found;
    for (const auto& [object, offset] : pdf.Objects()) {
        const string_view font = pdf.Dictionary(object);
        if (PdfDictionaryValue(font, "/BaseFont") != name || PdfDictionaryValue(font, "/Subtype") != "/Type0")
            continue;
        // The loop runs on past the first match so that a second one is caught.
        if (found)
            return std::nullopt;  // two fonts of one name: which is which is unknown
        const std::optional<int64_t> toUnicode = Reference(font, "/ToUnicode");
        const std::optional<int64_t> descendant = Reference(font, "/DescendantFonts");
        const std::optional<int64_t> descriptor =
            descendant ? Reference(pdf.Dictionary(*descendant), "/FontDescriptor") : std::nullopt;
        const std::optional<int64_t> cidSet = descriptor ? Reference(pdf.Dictionary(*descriptor), "/CIDSet") : std::nullopt;
        if (!toUnicode || !cidSet)
            return std::nullopt;
        found = FontObjects{*toUnicode, *cidSet};
    }
    return found;
}

// The bytes of a stream object stored unfiltered; nothing for a filtered one.
std::optional<string_view> PlainStream(const PdfStructure& pdf, int64_t object)
{
    if (!PdfDictionaryValue(pdf.Dictionary(object), "/Filter").empty())
        return std::nullopt;
    return pdf.StreamData(object);
}

// Each set bit counts one glyph: bytes FF 80 give 8 + 1 = 9.
int GlyphCount(string_view cidSet)
{
    int count = 0;
    for (const char byte : cidSet)
        count += std::popcount(uint8_t(byte));
    return count;
}

// UTF-16 units, each as four upper-case hex digits: U+1F600 gives the pair D83D DE00, written
// "D83DDE00".
QByteArray Hex(char32_t c)
{
    QByteArray units;
    for (const QChar unit : QString::fromUcs4(&c, 1))
        units += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return units;
}

// The face's map with entries for its glyphs beyond the basic plane.
std::optional<std::string> MendedMap(string_view map, const PdfGlyphLog::Face& face)
{
    // The last "endcmap" is taken, so the new sections land inside the cmap.
    const size_t end = map.rfind("endcmap");
    if (end == string_view::npos)
        return std::nullopt;
    std::vector<QByteArray> entries;
    // The index into glyphs is the code, written as four hex digits, so codes stop at FFFF. Glyph
    // 5 drawn for U+1F600 gives "<0005> <D83DDE00>".
    for (size_t cid = 0; cid < face.glyphs.size() && cid <= 0xFFFF; ++cid) {
        const auto character = face.beyondBasicPlane.find(face.glyphs[cid]);
        if (character != face.beyondBasicPlane.end())
            entries.push_back('<' + QByteArray::number(qulonglong(cid), 16).rightJustified(4, '0').toUpper() + "> <" +
                              Hex(character->second) + ">\n");
    }
    // With nothing to add, the caller leaves this font's map as it is.
    if (entries.empty())
        return std::nullopt;
    QByteArray sections;
    // At most kMostPerSection entries to a section: 250 entries make sections of 100, 100 and 50.
    for (size_t i = 0; i < entries.size(); i += kMostPerSection) {
        const size_t n = std::min<size_t>(kMostPerSection, entries.size() - i);
        sections += QByteArray::number(qulonglong(n)) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k)
            sections += entries[k];
        sections += "endbfchar\n";
    }
    return std::string(map.substr(0, end)) + sections.toStdString() + std::string(map.substr(end));
}

}  // namespace

std::string TextLayerUpdate(string_view pdf, const PdfGlyphLog& glyphs)
{
    const auto& faces = glyphs.Faces();
    // The cheap check on the log comes first, so a file needing nothing is never parsed.
    if (std::none_of(faces.begin(), faces.end(), [](const PdfGlyphLog::Face& f) { return !f.beyondBasicPlane.empty(); }))
        return {};  // the writer's own map holds every character
    const std::optional<PdfStructure> structure = PdfStructure::Read(pdf);
    if (!structure)
        return {};
    std::map<int64_t, std::string> mended;  // ToUnicode object → its new map
    for (const PdfGlyphLog::Face& face : faces) {
        if (face.beyondBasicPlane.empty() || face.postscriptName.isEmpty())
            continue;
        const std::optional<FontObjects> font = FontOf(*structure, face.postscriptName);
        if (!font)
            continue;
        const std::optional<string_view> cidSet = PlainStream(*structure, font->cidSet);
        const std::optional<string_view> map = PlainStream(*structure, font->toUnicode);
        // The writer numbered exactly the glyphs logged, or the numbers are not known.
        if (!cidSet || !map || GlyphCount(*cidSet) != int(face.glyphs.size()))
            continue;
        // mended is keyed by ToUnicode object, so two faces sharing one map keep the later face's
        // version.
        if (std::optional<std::string> withText = MendedMap(*map, face))
            mended[font->toUnicode] = std::move(*withText);
    }
    if (mended.empty())
        return {};
    // A missing or non-integer /Size reads as 0. The new size covers the highest mended object:
    // /Size 40 with object 45 gives 46, since rbegin is the largest key.
    const int64_t size = PdfInteger(PdfDictionaryValue(structure->LastTrailer(), "/Size")).value_or(0);
    const std::optional<std::string> trailer = PdfUpdateTrailer(
        structure->LastTrailer(), std::max(size, mended.rbegin()->first + 1), structure->StartXref());
    if (!trailer)
        return {};
    // The update starts on a line of its own.
    std::string update = pdf.ends_with('\n') ? "" : "\n";
    // The absolute offset in the file once the update is appended. It must be read before each
    // piece is added.
    const auto Offset = [&pdf, &update] { return int64_t(pdf.size() + update.size()); };
    std::map<int64_t, int64_t> offsets;
    for (const auto& [object, map] : mended) {
        // Taken before writing, so the entry points at "N 0 obj".
        offsets[object] = Offset();
        update += std::to_string(object) + " 0 obj\n<< /Length " + std::to_string(map.size()) + " >>\nstream\n" + map +
                  "\nendstream\nendobj\n";
    }
    const int64_t xref = Offset();
    // Every object stands before the table, so if its offset fits in ten digits, theirs do too.
    if (xref > kMostOffset)
        return {};
    update += "xref\n";
    // One subsection "N 1" per object, because the numbers need not be consecutive. Each entry is
    // 10 + 1 + 5 + 1 + 1 + 2 = 20 bytes: "0000012345 00000 n \n".
    for (const auto& [object, offset] : offsets)
        update += std::to_string(object) + " 1\n" +
                  QByteArray::number(qlonglong(offset)).rightJustified(10, '0').toStdString() + " 00000 n \n";
    update += "trailer\n" + *trailer + "\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return update;
}

bool AppendTextLayer(const QString& path, const PdfGlyphLog& glyphs)
{
    std::string update;
    {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        // Mapped, not read: only the tail, the cross-references and the
        // few objects looked at are brought in.
        const uchar* data = in.size() > 0 ? in.map(0, in.size()) : nullptr;
        // An empty file is never mapped, so it also gives false.
        if (!data)
            return false;
        update = TextLayerUpdate(string_view(reinterpret_cast<const char*>(data), size_t(in.size())), glyphs);
        // The update is a string of its own, so the mapping can go before the file is opened for
        // writing.
        in.unmap(const_cast<uchar*>(data));
    }
    // A file that needed nothing counts as done.
    if (update.empty())
        return true;
    QFile out(path);
    // Written unbuffered and flushed; a short write gives false.
    return out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
           out.write(update.data(), qint64(update.size())) == qint64(update.size()) && out.flush();
}
