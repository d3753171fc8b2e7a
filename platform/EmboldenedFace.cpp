#include "platform/EmboldenedFace.h"

#include <algorithm>
#include <fcntl.h>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLockFile>
#include <QRawFont>
#include <QStandardPaths>

#include "platform/KeptFile.h"
#include "platform/SfntTables.h"

namespace {

using Bytes = std::string;

// ---- Simple glyph outlines ----------------------------------------------

using namespace SfntPoint;

struct Point {
    double x = 0;
    double y = 0;
    bool on = false;
};

struct Outline {
    std::vector<uint16_t> ends;  // the last point of each contour
    std::vector<Point> points;
};

struct Box {
    int32_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Reads one coordinate list (x or y) of a simple glyph, as deltas.
bool ReadCoordinates(const QByteArray& glyph, qsizetype& at, const std::vector<uint8_t>& flags, uint8_t shortBit,
                     uint8_t sameBit, bool isX, std::vector<Point>& points)
{
    int32_t value = 0;
    for (size_t i = 0; i < flags.size(); ++i) {
        const uint8_t flag = flags[i];
        if (flag & shortBit) {
            if (at >= glyph.size())
                return false;
            const int32_t delta = uint8_t(glyph[at++]);
            value += (flag & sameBit) ? delta : -delta;
        } else if (!(flag & sameBit)) {
            if (at + 2 > glyph.size())
                return false;
            value += SfntS16(glyph, at);
            at += 2;
        }
        (isX ? points[i].x : points[i].y) = value;
    }
    return true;
}

std::optional<Outline> ReadSimpleGlyph(const QByteArray& glyph)
{
    const int16_t contours = SfntS16(glyph, 0);
    qsizetype at = 10;
    if (contours <= 0 || at + 2 * contours + 2 > glyph.size())
        return std::nullopt;
    Outline outline;
    for (int16_t c = 0; c < contours; ++c, at += 2)
        outline.ends.push_back(SfntU16(glyph, at));
    if (!std::is_sorted(outline.ends.begin(), outline.ends.end()))
        return std::nullopt;
    const size_t count = size_t(outline.ends.back()) + 1;
    at += 2 + SfntU16(glyph, at);  // instructions: not kept
    std::vector<uint8_t> flags;
    flags.reserve(count);
    while (flags.size() < count) {
        if (at >= glyph.size())
            return std::nullopt;
        const uint8_t flag = uint8_t(glyph[at++]);
        size_t times = 1;
        if (flag & kRepeat) {
            if (at >= glyph.size())
                return std::nullopt;
            times += uint8_t(glyph[at++]);
        }
        for (size_t k = 0; k < times && flags.size() < count; ++k)
            flags.push_back(flag);
    }
    outline.points.resize(count);
    for (size_t i = 0; i < count; ++i)
        outline.points[i].on = flags[i] & kOnCurve;
    if (!ReadCoordinates(glyph, at, flags, kShortX, kSameOrPositiveX, true, outline.points) ||
        !ReadCoordinates(glyph, at, flags, kShortY, kSameOrPositiveY, false, outline.points))
        return std::nullopt;
    return outline;
}

// One coordinate delta in the shortest form.
uint8_t EncodeDelta(int32_t delta, uint8_t shortBit, uint8_t sameBit, Bytes& out)
{
    if (delta == 0)
        return sameBit;
    if (std::abs(delta) < 256) {
        out.push_back(char(std::abs(delta)));
        return uint8_t(shortBit | (delta > 0 ? sameBit : 0));
    }
    PutU16(out, delta);
    return 0;
}

// Appends the outline as a simple glyph to out.
void WriteSimpleGlyph(const Outline& outline, Box& box, Bytes& out)
{
    const size_t count = outline.points.size();
    std::vector<int32_t> xs(count), ys(count);
    for (size_t i = 0; i < count; ++i) {
        xs[i] = int32_t(std::lround(outline.points[i].x));
        ys[i] = int32_t(std::lround(outline.points[i].y));
    }
    box = {*std::min_element(xs.begin(), xs.end()), *std::min_element(ys.begin(), ys.end()),
           *std::max_element(xs.begin(), xs.end()), *std::max_element(ys.begin(), ys.end())};
    std::vector<uint8_t> flags(count);
    Bytes xBytes, yBytes;
    int32_t lastX = 0, lastY = 0;
    for (size_t i = 0; i < count; ++i) {
        flags[i] = uint8_t((outline.points[i].on ? kOnCurve : 0) |
                           EncodeDelta(xs[i] - lastX, kShortX, kSameOrPositiveX, xBytes) |
                           EncodeDelta(ys[i] - lastY, kShortY, kSameOrPositiveY, yBytes));
        lastX = xs[i];
        lastY = ys[i];
    }
    PutU16(out, int32_t(outline.ends.size()));
    PutU16(out, box.xMin);
    PutU16(out, box.yMin);
    PutU16(out, box.xMax);
    PutU16(out, box.yMax);
    for (const uint16_t end : outline.ends)
        PutU16(out, end);
    PutU16(out, 0);  // no instructions
    for (size_t i = 0; i < count;) {
        size_t run = 1;
        while (i + run < count && flags[i + run] == flags[i] && run < 256)
            ++run;
        if (run > 1) {
            out.push_back(char(flags[i] | kRepeat));
            out.push_back(char(run - 1));
        } else {
            out.push_back(char(flags[i]));
        }
        i += run;
    }
    out += xBytes;
    out += yBytes;
    out.resize((out.size() + 3) / 4 * 4, '\0');
}

// ---- Emboldening --------------------------------------------------------

// A corner sharper than this (the cosine between its edges) is left in place
// rather than shot out to a spike.
constexpr double kSharpestCorner = -0.9375;
// A mitred corner reaches at most this many times the growth from its point.
constexpr double kLongestMiter = 2.0;

struct Vec {
    double x = 0;
    double y = 0;
};

// Moves every point outward by `grow` along the bisector of its two edges,
// mitred so that the edges move by `grow`. Outer contours of TrueType
// outlines run clockwise (y up); the whole outline's direction decides which
// side is outside, as counters run the other way.
void Embolden(Outline& outline, double grow)
{
    std::vector<Point>& p = outline.points;
    double area = 0;
    size_t first = 0;
    for (const uint16_t last : outline.ends) {
        for (size_t i = first; i <= last; ++i) {
            const size_t j = i == last ? first : i + 1;
            area += p[i].x * p[j].y - p[j].x * p[i].y;
        }
        first = size_t(last) + 1;
    }
    const double side = area <= 0 ? 1.0 : -1.0;

    // Per point, the edge to the next point: its direction and length.
    std::vector<Vec> direction(p.size());
    std::vector<double> length(p.size());
    std::vector<Vec> shifts(p.size());
    first = 0;
    for (const uint16_t lastIndex : outline.ends) {
        const size_t last = lastIndex;
        const size_t n = last - first + 1;
        const auto prev = [&](size_t i) { return i == first ? last : i - 1; };
        const auto next = [&](size_t i) { return i == last ? first : i + 1; };
        for (size_t i = first; i <= last; ++i) {
            const Vec d{p[next(i)].x - p[i].x, p[next(i)].y - p[i].y};
            length[i] = std::sqrt(d.x * d.x + d.y * d.y);
            if (length[i] > 0)
                direction[i] = {d.x / length[i], d.y / length[i]};
        }
        for (size_t i = first; i <= last; ++i) {
            // The edges into and out of the point, past points on top of it.
            size_t in = prev(i), out = i;
            for (size_t steps = 0; steps < n && length[in] == 0; ++steps)
                in = prev(in);
            for (size_t steps = 0; steps < n && length[out] == 0; ++steps)
                out = next(out);
            if (length[in] == 0 || length[out] == 0)
                continue;
            const Vec u = direction[in], v = direction[out];
            const double cosine = u.x * v.x + u.y * v.y;
            if (cosine <= kSharpestCorner)
                continue;
            // The sum of the edges' outward normals; moved by grow / (1 + cos),
            // each edge moves by grow. The point slides along an edge by
            // grow * |sin| / (1 + cos): an edge shorter than that bounds it.
            const Vec bisector{-(u.y + v.y) * side, (u.x + v.x) * side};
            double scale = grow / (1.0 + cosine);
            const double sine = std::abs(u.x * v.y - u.y * v.x);
            const double shortest = std::min(length[in], length[out]);
            if (grow * sine > shortest * (1.0 + cosine))
                scale = shortest / sine;
            const double reach = scale * std::sqrt(2.0 + 2.0 * cosine);
            if (reach > kLongestMiter * grow)
                scale *= kLongestMiter * grow / reach;
            shifts[i] = {bisector.x * scale, bisector.y * scale};
        }
        first = last + 1;
    }
    for (size_t i = 0; i < p.size(); ++i) {
        p[i].x += shifts[i].x;
        p[i].y += shifts[i].y;
    }
}

// ---- Tables -------------------------------------------------------------

// The tables kept as they are; the outlines, their metrics and the names are
// rewritten, and hinting and bitmaps (made for the regular outlines) dropped.
const char* const kKeptTables[] = {"cmap", "hhea", "maxp", "OS/2", "post", "vhea", "GSUB", "GPOS", "GDEF", "gasp", "kern"};

constexpr size_t kMostThreads = 4;

struct GlyphChange {
    int32_t xMinShift = 0;  // new xMin - old xMin
    int32_t yMaxShift = 0;  // new yMax - old yMax
};

// The side bearings follow the outline's box, so that the ink stays centred
// where the regular ink was. `count` metrics of 4 bytes, then bearings alone.
void ShiftBearings(QByteArray& metrics, uint16_t longCount, const std::vector<GlyphChange>& changes, bool vertical)
{
    for (size_t g = 0; g < changes.size(); ++g) {
        const qsizetype at = g < longCount ? qsizetype(g) * 4 + 2 : qsizetype(longCount) * 4 + qsizetype(g - longCount) * 2;
        if (at + 2 > metrics.size())
            return;
        const int32_t shift = vertical ? -changes[g].yMaxShift : changes[g].xMinShift;
        SetU16(metrics, at, SfntS16(metrics, at) + shift);
    }
}

bool RewriteOutlines(SfntTables& tables, double grow)
{
    const QByteArray& head = tables["head"];
    const QByteArray& maxp = tables["maxp"];
    const QByteArray& loca = tables["loca"];
    const QByteArray& glyf = tables["glyf"];
    if (head.size() < 54 || maxp.size() < 6 || glyf.isEmpty())
        return false;
    const bool longOffsets = SfntS16(head, 50) != 0;
    const uint16_t glyphs = SfntU16(maxp, 4);
    if (loca.size() < (qsizetype(glyphs) + 1) * (longOffsets ? 4 : 2))
        return false;
    const auto offset = [&](size_t g) {
        return longOffsets ? qsizetype(SfntU32(loca, qsizetype(g) * 4)) : qsizetype(SfntU16(loca, qsizetype(g) * 2)) * 2;
    };
    // The glyphs in a few runs of their own, each on a thread: most of the
    // time goes into the many points of a CJK face.
    struct Part {
        size_t from = 0, to = 0;
        Bytes glyf;
        std::vector<uint32_t> starts;  // within this part
        Box all{INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
    };
    std::vector<GlyphChange> changes(glyphs);
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
    std::vector<Part> parts(threads);
    const auto work = [&](Part& part) {
        part.glyf.reserve(size_t(offset(part.to) - offset(part.from)) * 5 / 4);
        for (size_t g = part.from; g < part.to; ++g) {
            part.starts.push_back(uint32_t(part.glyf.size()));
            const qsizetype start = offset(g), end = offset(g + 1);
            if (end <= start || end > glyf.size() || end - start < 10)
                continue;
            const QByteArray glyph = QByteArray::fromRawData(glyf.constData() + start, end - start);
            std::optional<Outline> outline = ReadSimpleGlyph(glyph);
            if (!outline) {  // a composite: its parts are grown
                part.glyf.append(glyph.constData(), size_t(glyph.size()));
                part.glyf.resize((part.glyf.size() + 3) / 4 * 4, '\0');
                continue;
            }
            Embolden(*outline, grow);
            Box box;
            WriteSimpleGlyph(*outline, box, part.glyf);
            changes[g] = {box.xMin - SfntS16(glyph, 2), box.yMax - SfntS16(glyph, 8)};
            Box& all = part.all;
            all = {std::min(all.xMin, box.xMin), std::min(all.yMin, box.yMin), std::max(all.xMax, box.xMax),
                   std::max(all.yMax, box.yMax)};
        }
    };
    std::vector<std::thread> running;
    for (size_t k = 0; k < threads; ++k) {
        parts[k].from = glyphs * k / threads;
        parts[k].to = glyphs * (k + 1) / threads;
        if (k + 1 < threads)
            running.emplace_back(work, std::ref(parts[k]));
        else
            work(parts[k]);
    }
    for (std::thread& thread : running)
        thread.join();

    size_t total = 0;
    for (const Part& part : parts)
        total += part.glyf.size();
    QByteArray newGlyf(qsizetype(total), Qt::Uninitialized);
    Bytes newLoca;
    Box all{INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
    size_t base = 0;
    for (const Part& part : parts) {
        for (const uint32_t start : part.starts)
            PutU32(newLoca, uint32_t(base + start));
        std::copy(part.glyf.begin(), part.glyf.end(), newGlyf.begin() + qsizetype(base));
        base += part.glyf.size();
        all = {std::min(all.xMin, part.all.xMin), std::min(all.yMin, part.all.yMin), std::max(all.xMax, part.all.xMax),
               std::max(all.yMax, part.all.yMax)};
    }
    PutU32(newLoca, uint32_t(total));
    tables["glyf"] = newGlyf;
    tables["loca"] = QByteArray(newLoca.data(), qsizetype(newLoca.size()));
    QByteArray& newHead = tables["head"];
    SetU16(newHead, 50, 1);  // long offsets
    if (all.xMin <= all.xMax) {
        SetU16(newHead, 36, std::min<int32_t>(SfntS16(newHead, 36), all.xMin));
        SetU16(newHead, 38, std::min<int32_t>(SfntS16(newHead, 38), all.yMin));
        SetU16(newHead, 40, std::max<int32_t>(SfntS16(newHead, 40), all.xMax));
        SetU16(newHead, 42, std::max<int32_t>(SfntS16(newHead, 42), all.yMax));
    }
    if (tables.Has("hhea") && tables["hhea"].size() >= 36)
        ShiftBearings(tables["hmtx"], SfntU16(tables["hhea"], 34), changes, false);
    if (tables.Has("vhea") && tables["vhea"].size() >= 36)
        ShiftBearings(tables["vmtx"], SfntU16(tables["vhea"], 34), changes, true);
    return true;
}

// The bold member's names: the family's, with the style Bold.
QByteArray BoldNames(const QString& family)
{
    QString postScript = family;
    postScript.remove(QLatin1Char(' '));
    const QString names[] = {family, QStringLiteral("Bold"), family + QStringLiteral(" Bold"), postScript + QStringLiteral("-Bold")};
    const uint16_t ids[] = {1, 2, 4, 6};
    Bytes strings;
    Bytes table;
    PutU16(table, 0);
    PutU16(table, 4);
    PutU16(table, 6 + 4 * 12);
    for (size_t i = 0; i < 4; ++i) {
        Bytes utf16;
        for (const QChar c : names[i])
            PutU16(utf16, c.unicode());
        PutU16(table, 3);       // Windows
        PutU16(table, 1);       // Unicode BMP
        PutU16(table, 0x0409);  // English
        PutU16(table, ids[i]);
        PutU16(table, int32_t(utf16.size()));
        PutU16(table, int32_t(strings.size()));
        strings += utf16;
    }
    table += strings;
    return QByteArray(table.data(), qsizetype(table.size()));
}

void MarkBold(SfntTables& tables)
{
    QByteArray& head = tables["head"];
    SetU16(head, 44, (SfntU16(head, 44) & ~0x0002) | 0x0001);  // macStyle: bold, not italic
    QByteArray& os2 = tables["OS/2"];
    if (os2.size() >= 64) {
        SetU16(os2, 4, 700);                                      // usWeightClass
        SetU16(os2, 62, (SfntU16(os2, 62) & ~0x0041) | 0x0020);  // fsSelection: bold, not regular or italic
    }
}

}  // namespace

QByteArray EmboldenedFontFile(const QRawFont& regular, double grow)
{
    if (!regular.isValid())
        return {};
    SfntTables tables;
    for (const char* tag : {"head", "loca", "glyf", "hmtx", "vmtx"})
        tables[tag] = regular.fontTable(tag);
    for (const char* tag : kKeptTables)
        tables[tag] = regular.fontTable(tag);
    if (!RewriteOutlines(tables, grow))
        return {};
    MarkBold(tables);
    tables["name"] = BoldNames(regular.familyName());
    return WriteSfntFile(tables);
}

namespace {

// Raise when the made file changes: a file made by another version is not used.
constexpr int kMadeFileVersion = 2;

// Another program making the same member holds its lock this long at most
// (a CJK face takes a few seconds on a busy machine); a lock held longer,
// or by a program that is gone, is taken over.
constexpr int kMakingLockMs = 120000;

bool Installed(int id, const QString& family)
{
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
}

// Outlines grow by half of kEmPerEmboldening's part of the em on each side.
double GrowthOf(const QRawFont& regular) { return regular.unitsPerEm() / kEmPerEmboldening / 2; }

// A member made now installed from memory; its id, else -1.
int InstallMade(const QByteArray& made, const QString& family)
{
    const int id = made.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(made);
    return Installed(id, family) ? id : -1;
}

// The table directory of a font file open at file, 16 bytes an entry;
// empty when it is not a TrueType file.
QByteArray DirectoryOf(QFile& file)
{
    file.seek(0);
    const QByteArray head = file.read(12);
    if (head.size() < 12 || SfntU32(head, 0) != 0x00010000u)
        return {};
    return file.read(16 * qint64(SfntU16(head, 4)));
}

// The offset and length of table tag in a directory, else 0.
std::pair<qint64, qint64> TableIn(const QByteArray& directory, const char* tag)
{
    for (qsizetype at = 0; at + 16 <= directory.size(); at += 16)
        if (directory.mid(at, 4) == tag)
            return {SfntU32(directory, at + 8), SfntU32(directory, at + 12)};
    return {0, 0};
}

// A bold TrueType face: its head marks it bold and its OS/2 (when there) is
// of a bold weight. A few small reads, not the file.
bool IsBoldFontFile(QFile& file, const QByteArray& directory)
{
    const auto [headAt, headSize] = TableIn(directory, "head");
    if (headSize < 54 || !file.seek(headAt))
        return false;
    const QByteArray head = file.read(54);
    if (head.size() < 54 || !(SfntU16(head, 44) & 0x0001))
        return false;
    const auto [os2At, os2Size] = TableIn(directory, "OS/2");
    if (os2Size == 0)
        return true;
    if (os2Size < 6 || !file.seek(os2At))
        return false;
    const QByteArray os2 = file.read(6);
    return os2.size() == 6 && SfntU16(os2, 4) >= 600;
}

// What a load reads lies before the outlines (WriteSfntFile): asked of the
// disk at once, as one read, rather than table by table.
void PrefetchAllButOutlines(const QFile& file, const QByteArray& directory)
{
    if (const auto [glyfAt, glyfSize] = TableIn(directory, "glyf"); glyfAt > 0)
        ::posix_fadvise(file.handle(), 0, glyfAt, POSIX_FADV_WILLNEED);
}

// The kept member at path installed when it is the one made (whole as its
// record says, and bold); its id, else -1.
int InstallKept(const QString& path, const QString& family)
{
    if (!IsKeptFileWhole(path))
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray directory = DirectoryOf(file);
    if (!IsBoldFontFile(file, directory))
        return -1;
    PrefetchAllButOutlines(file, directory);
    const int id = QFontDatabase::addApplicationFont(path);
    if (Installed(id, family))
        return id;
    QFontDatabase::removeApplicationFont(id);
    return -1;
}

// The family's regular face, as its member is made from; invalid when the
// machine gives another face for the name.
QRawFont RegularFaceOf(const QString& family)
{
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setPixelSize(64);
    const QRawFont regular = QRawFont::fromFont(font);
    return regular.familyName() == family ? regular : QRawFont();
}

}  // namespace

QString KeptMemberPath(const QRawFont& regular, const QString& folder)
{
    const double grow = GrowthOf(regular);
    QCryptographicHash key(QCryptographicHash::Sha1);
    key.addData(regular.familyName().toUtf8());
    key.addData(regular.fontTable("head"));
    key.addData(regular.fontTable("maxp"));
    key.addData(QByteArray::number(grow) + '/' + QByteArray::number(kMadeFileVersion));
    return folder + QLatin1Char('/') + QString::fromLatin1(key.result().toHex()) + QStringLiteral(".ttf");
}

int InstallKeptMember(const QRawFont& regular, const QString& folder)
{
    const QString family = regular.familyName();
    const QString path = folder.isEmpty() ? QString() : KeptMemberPath(regular, folder);
    if (path.isEmpty())
        return InstallMade(EmboldenedFontFile(regular, GrowthOf(regular)), family);
    if (const int id = InstallKept(path, family); id >= 0)
        return id;
    // Programs started together make it once: the others wait for it here
    // and use what the first one kept.
    QDir().mkpath(folder);
    QLockFile making(path + QStringLiteral(".lock"));
    making.setStaleLockTime(kMakingLockMs);
    const bool locked = making.tryLock(kMakingLockMs);
    if (const int id = InstallKept(path, family); id >= 0)
        return id;
    const QByteArray made = EmboldenedFontFile(regular, GrowthOf(regular));
    if (locked && !made.isEmpty())
        KeepFile(path, made);
    if (locked)
        making.unlock();
    return InstallMade(made, family);
}

QString KeptMembersFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/vellumor/emboldened");
}

bool HasBoldMember(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return QFontDatabase::weight(family, style) >= kBoldMemberWeight;
    });
}

bool AddEmboldenedMember(const QString& family)
{
    static std::map<QString, bool> added;
    const auto found = added.find(family);
    if (found != added.end())
        return found->second;
    const QRawFont regular = RegularFaceOf(family);
    const bool ok = regular.isValid() && InstallKeptMember(regular, KeptMembersFolder()) >= 0;
    added[family] = ok;
    return ok;
}

std::vector<int> InstallKeptMembers(const QStringList& families, const QString& folder)
{
    std::vector<int> ids;
    // A look at the folder, not a face loaded per family, when nothing more
    // is kept.
    const qsizetype kept = folder.isEmpty() ? 0 : QDir(folder).entryList({QStringLiteral("*.ttf")}, QDir::Files).size();
    for (const QString& family : families) {
        if (qsizetype(ids.size()) >= kept)
            break;
        if (HasBoldMember(family))
            continue;
        const QRawFont regular = RegularFaceOf(family);
        if (!regular.isValid())
            continue;
        if (const int id = InstallKept(KeptMemberPath(regular, folder), family); id >= 0)
            ids.push_back(id);
    }
    return ids;
}
