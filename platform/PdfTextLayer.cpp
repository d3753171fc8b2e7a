#include "platform/PdfTextLayer.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <map>
#include <optional>

#include <QFile>
#include <QRegularExpression>

#include "platform/PdfGlyphLog.h"
#include "platform/SafeWriteFile.h"

namespace {

// Entries of one bfchar section at the most.
constexpr int kMostPerSection = 100;

// Where the last definition of object n starts (its "n 0 obj" at a line's
// start); -1 when none.
qsizetype ObjectStart(const QByteArray& pdf, int n)
{
    const QByteArray head = '\n' + QByteArray::number(n) + " 0 obj";
    for (qsizetype at = pdf.lastIndexOf(head); at >= 0; at = at > 0 ? pdf.lastIndexOf(head, at - 1) : -1) {
        const qsizetype end = at + head.size();
        if (end >= pdf.size() || !std::isalnum(uint8_t(pdf[end])))
            return at + 1;
    }
    return -1;
}

// The dictionary of object n (between its first "<<" and the "stream" or
// "endobj" after it).
QByteArray Dictionary(const QByteArray& pdf, int n)
{
    const qsizetype start = ObjectStart(pdf, n);
    if (start < 0)
        return {};
    const qsizetype open = pdf.indexOf("<<", start);
    qsizetype end = pdf.indexOf("endobj", start);
    const qsizetype stream = pdf.indexOf("stream", start);
    if (stream >= 0 && (end < 0 || stream < end))
        end = stream;
    return open >= 0 && end > open ? pdf.mid(open, end - open) : QByteArray();
}

std::optional<int> Reference(const QByteArray& dictionary, const char* key)
{
    const QRegularExpression ref(QStringLiteral("/%1\\s*\\[?\\s*(\\d+) 0 R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = ref.match(QString::fromLatin1(dictionary));
    return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
}

// The bytes of stream object n, unfiltered only; nothing for a filtered one.
std::optional<QByteArray> PlainStream(const QByteArray& pdf, int n)
{
    const QByteArray dictionary = Dictionary(pdf, n);
    if (dictionary.isEmpty() || dictionary.contains("/Filter"))
        return std::nullopt;
    const QRegularExpressionMatch length =
        QRegularExpression(QStringLiteral("/Length\\s+(\\d+)")).match(QString::fromLatin1(dictionary));
    const qsizetype stream = pdf.indexOf("stream", ObjectStart(pdf, n));
    if (!length.hasMatch() || stream < 0)
        return std::nullopt;
    qsizetype data = stream + 6;
    if (data < pdf.size() && pdf[data] == '\r')
        ++data;
    if (data < pdf.size() && pdf[data] == '\n')
        ++data;
    const qsizetype size = length.captured(1).toLongLong();
    if (size < 0 || data + size > pdf.size())
        return std::nullopt;
    return pdf.mid(data, size);
}

// The Type0 font of a face: its ToUnicode object and the CIDSet that counts
// its glyphs.
struct FontObjects {
    int toUnicode = 0;
    int cidSet = 0;
};

// The object whose definition holds offset at.
std::optional<int> ObjectAround(const QByteArray& pdf, qsizetype at)
{
    const qsizetype obj = pdf.lastIndexOf(" 0 obj", at);
    if (obj < 0)
        return std::nullopt;
    const qsizetype line = pdf.lastIndexOf('\n', obj) + 1;
    bool ok = false;
    const int n = pdf.mid(line, obj - line).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

std::optional<FontObjects> FontOf(const QByteArray& pdf, const QByteArray& postscriptName)
{
    const QByteArray name = "/BaseFont /" + postscriptName;
    std::optional<FontObjects> found;
    for (qsizetype at = pdf.indexOf(name); at >= 0; at = pdf.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        if (end < pdf.size() && !std::isspace(uint8_t(pdf[end])) && pdf[end] != '/' && pdf[end] != '>')
            continue;  // a longer name
        const std::optional<int> object = ObjectAround(pdf, at);
        const QByteArray font = object ? Dictionary(pdf, *object) : QByteArray();
        if (!font.contains("/Subtype /Type0"))
            continue;  // the descendant CID font of the same name
        if (found)
            return std::nullopt;  // two fonts of one name: which is which is unknown
        const std::optional<int> toUnicode = Reference(font, "ToUnicode");
        const std::optional<int> descendant = Reference(font, "DescendantFonts");
        const std::optional<int> descriptor =
            descendant ? Reference(Dictionary(pdf, *descendant), "FontDescriptor") : std::nullopt;
        const std::optional<int> cidSet = descriptor ? Reference(Dictionary(pdf, *descriptor), "CIDSet") : std::nullopt;
        if (!toUnicode || !cidSet)
            return std::nullopt;
        found = FontObjects{*toUnicode, *cidSet};
    }
    return found;
}

int GlyphCount(const QByteArray& cidSet)
{
    int count = 0;
    for (const char byte : cidSet)
        count += std::popcount(uint8_t(byte));
    return count;
}

QByteArray Hex(char32_t c)
{
    QByteArray units;
    for (const QChar unit : QString::fromUcs4(&c, 1))
        units += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return units;
}

// The face's map with entries for its glyphs beyond the basic plane.
std::optional<QByteArray> MendedMap(const QByteArray& map, const PdfGlyphLog::Face& face)
{
    const qsizetype end = map.lastIndexOf("endcmap");
    if (end < 0)
        return std::nullopt;
    std::vector<QByteArray> entries;
    for (size_t cid = 0; cid < face.glyphs.size() && cid <= 0xFFFF; ++cid) {
        const auto character = face.beyondBasicPlane.find(face.glyphs[cid]);
        if (character != face.beyondBasicPlane.end())
            entries.push_back('<' + QByteArray::number(qulonglong(cid), 16).rightJustified(4, '0').toUpper() + "> <" +
                              Hex(character->second) + ">\n");
    }
    if (entries.empty())
        return std::nullopt;
    QByteArray sections;
    for (size_t i = 0; i < entries.size(); i += kMostPerSection) {
        const size_t n = std::min<size_t>(kMostPerSection, entries.size() - i);
        sections += QByteArray::number(qulonglong(n)) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k)
            sections += entries[k];
        sections += "endbfchar\n";
    }
    return map.left(end) + sections + map.mid(end);
}

// The last trailer's entries and where its cross-reference section starts.
struct Trailer {
    QByteArray size, root, info;
    qsizetype previous = -1;
};

std::optional<Trailer> LastTrailer(const QByteArray& pdf)
{
    const qsizetype at = pdf.lastIndexOf("trailer");
    const qsizetype xref = pdf.lastIndexOf("startxref");
    if (at < 0 || xref < at)
        return std::nullopt;
    const QString text = QString::fromLatin1(pdf.mid(at, xref - at));
    const auto Value = [&text](const char* key, const char* pattern) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("/%1\\s+(%2)").arg(QLatin1String(key), QLatin1String(pattern))).match(text);
        return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
    };
    Trailer trailer{Value("Size", "\\d+"), Value("Root", "\\d+ \\d+ R"), Value("Info", "\\d+ \\d+ R"), -1};
    const QRegularExpressionMatch start =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.mid(xref)));
    if (trailer.size.isEmpty() || trailer.root.isEmpty() || !start.hasMatch())
        return std::nullopt;
    trailer.previous = start.captured(1).toLongLong();
    return trailer;
}

}  // namespace

QByteArray WithTextBeyondTheBasicPlane(const QByteArray& pdf, const PdfGlyphLog& glyphs)
{
    std::map<int, QByteArray> mended;  // ToUnicode object → its new map
    for (const PdfGlyphLog::Face& face : glyphs.Faces()) {
        if (face.beyondBasicPlane.empty() || face.postscriptName.isEmpty())
            continue;
        const std::optional<FontObjects> font = FontOf(pdf, face.postscriptName);
        if (!font)
            continue;
        const std::optional<QByteArray> cidSet = PlainStream(pdf, font->cidSet);
        const std::optional<QByteArray> map = PlainStream(pdf, font->toUnicode);
        // The writer numbered exactly the glyphs logged, or the numbers are not known.
        if (!cidSet || !map || GlyphCount(*cidSet) != int(face.glyphs.size()))
            continue;
        if (const std::optional<QByteArray> withText = MendedMap(*map, face))
            mended[font->toUnicode] = *withText;
    }
    const std::optional<Trailer> trailer = mended.empty() ? std::nullopt : LastTrailer(pdf);
    if (!trailer)
        return pdf;
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    std::map<int, qsizetype> offsets;
    for (const auto& [object, map] : mended) {
        offsets[object] = out.size();
        out += QByteArray::number(object) + " 0 obj\n<< /Length " + QByteArray::number(map.size()) + " >>\nstream\n" +
               map + "\nendstream\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n";
    for (const auto& [object, offset] : offsets)
        out += QByteArray::number(object) + " 1\n" + QByteArray::number(qlonglong(offset)).rightJustified(10, '0') +
               " 00000 n \n";
    out += "trailer\n<<\n/Size " + trailer->size + "\n/Root " + trailer->root + "\n";
    if (!trailer->info.isEmpty())
        out += "/Info " + trailer->info + "\n";
    out += "/Prev " + QByteArray::number(qlonglong(trailer->previous)) + "\n>>\nstartxref\n" +
           QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
    return out;
}

bool MendPdfTextLayer(const QString& path, const PdfGlyphLog& glyphs)
{
    const auto& faces = glyphs.Faces();
    if (std::none_of(faces.begin(), faces.end(), [](const PdfGlyphLog::Face& f) { return !f.beyondBasicPlane.empty(); }))
        return true;  // the writer's own map holds every character
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = in.readAll();
    in.close();
    const QByteArray mended = WithTextBeyondTheBasicPlane(pdf, glyphs);
    if (mended.size() == pdf.size())
        return true;
    SafeWriteFile out;
    return out.Open(path) && out.Write(mended.constData(), mended.size()) && out.Commit();
}
