#pragma once
// The tables of an sfnt font file (TrueType, OpenType) as our font code reads
// and writes them. Fields are big-endian; a field that does not lie wholly
// inside its table reads as 0, so that a damaged or short table is read as
// zeros, never out of bounds.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <QByteArray>
#include <QByteArrayView>

inline uint16_t SfntU16(QByteArrayView data, qsizetype at)
{
    if (at < 0 || at > data.size() - 2)
        return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(data.data()) + at;
    return uint16_t(p[0] << 8 | p[1]);
}

inline int16_t SfntS16(QByteArrayView data, qsizetype at) { return int16_t(SfntU16(data, at)); }

inline uint32_t SfntU32(QByteArrayView data, qsizetype at)
{
    if (at < 0 || at > data.size() - 4)
        return 0;
    return uint32_t(SfntU16(data, at)) << 16 | SfntU16(data, at + 2);
}

// Where the fields our font code reads and writes stand in their tables,
// and the least a table holds to have them.
namespace SfntField {
inline constexpr qsizetype kHeadCheckSumAdjustment = 8;
inline constexpr qsizetype kHeadUnitsPerEm = 18;
inline constexpr qsizetype kHeadBox = 36;  // xMin, yMin, xMax, yMax
inline constexpr qsizetype kHeadMacStyle = 44;
inline constexpr qsizetype kHeadIndexToLocFormat = 50;
inline constexpr qsizetype kHeadSize = 54;
inline constexpr qsizetype kMaxpNumGlyphs = 4;
inline constexpr qsizetype kMaxpSize = 6;
inline constexpr qsizetype kHheaAscender = 4;
inline constexpr qsizetype kHheaDescender = 6;
inline constexpr qsizetype kHheaNumberOfHMetrics = 34;
inline constexpr qsizetype kHheaSize = 36;
inline constexpr qsizetype kOs2FsSelection = 62;
inline constexpr qsizetype kOs2TypoAscender = 68;
inline constexpr qsizetype kOs2TypoDescender = 70;
inline constexpr qsizetype kPostIsFixedPitch = 12;
}  // namespace SfntField

// The flags of a simple glyph's points.
namespace SfntPoint {
inline constexpr uint8_t kOnCurve = 0x01;
inline constexpr uint8_t kShortX = 0x02;
inline constexpr uint8_t kShortY = 0x04;
inline constexpr uint8_t kRepeat = 0x08;
inline constexpr uint8_t kSameOrPositiveX = 0x10;
inline constexpr uint8_t kSameOrPositiveY = 0x20;
}  // namespace SfntPoint

// Appended to a std::string: it grows by doubling, which the many small
// appends of a font file want.
inline void PutU16(std::string& out, uint32_t value)
{
    out.push_back(char(value >> 8 & 0xFF));
    out.push_back(char(value & 0xFF));
}

inline void PutU32(std::string& out, uint32_t value)
{
    PutU16(out, value >> 16);
    PutU16(out, value & 0xFFFF);
}

// Written in place; the field must lie inside data.
inline void SetU16(char* data, uint32_t value)
{
    data[0] = char(value >> 8 & 0xFF);
    data[1] = char(value & 0xFF);
}

inline void SetU16(QByteArray& data, qsizetype at, uint32_t value) { SetU16(data.data() + at, value); }

inline void SetU32(QByteArray& data, qsizetype at, uint32_t value)
{
    SetU16(data, at, value >> 16);
    SetU16(data, at + 2, value & 0xFFFF);
}

// The sum of the data's big-endian words, the last padded with zeros.
uint32_t SfntCheckSum(QByteArrayView data);

// A face's tables by tag ("head", "cvt ", "OS/2").
struct SfntTables {
    std::map<QByteArray, QByteArray> byTag;

    // The table; empty when there is none.
    const QByteArray& operator[](const char* tag) const;
    QByteArray& operator[](const char* tag) { return byTag[QByteArray(tag)]; }
    bool Has(const char* tag) const { return !(*this)[tag].isEmpty(); }
};

// Whether the tables read are copied out of the file or are views into it
// (which the file must then outlive).
enum class SfntRead { Copies, Views };

// The tables of the face whose directory starts at directory (0 for a
// file that is not a collection); none when its directory cannot be read.
// A table reaching past the file's end is left out.
SfntTables ReadSfntFile(QByteArrayView file, qsizetype directory = 0, SfntRead read = SfntRead::Copies);

// Where face index of a font file (a collection's member, or 0 of a
// single face) has its directory; -1 when it has none.
qsizetype SfntFaceDirectory(QByteArrayView file, int32_t index);

// Outlines written straight into the file rather than copied into it:
// they are most of a font file, and each copy of them faults its pages in.
struct SfntOutlines {
    qsizetype size = 0;
    std::function<void(char* into)> write;  // writes size bytes
};

// A TrueType font file of the tables that are not empty, with the outlines
// (when they are written in place) as its glyf: the directory in tag order,
// each table 4-byte aligned with its checksum, head's checkSumAdjustment
// set. The outlines come last, so that everything a load reads (names,
// character map, metrics, glyph locations) lies together in the file's
// first part.
QByteArray WriteSfntFile(const SfntTables& tables, const SfntOutlines& outlines = {});

// Where a glyph's outline starts in glyf by its loca, short (offsets / 2)
// or long; -1 past the locations.
inline qsizetype SfntGlyphOffset(QByteArrayView loca, bool longOffsets, uint32_t glyph)
{
    const qsizetype entry = longOffsets ? 4 : 2;
    if ((qsizetype(glyph) + 1) * entry > loca.size())
        return -1;
    return longOffsets ? qsizetype(SfntU32(loca, glyph * entry)) : qsizetype(SfntU16(loca, glyph * entry)) * 2;
}

// A glyph's advance and left side bearing in an hmtx table whose first
// longMetrics entries hold both: past them, the last advance repeats and the
// bearings stand alone.
struct SfntMetric {
    int32_t advance = 0;
    int32_t bearing = 0;
};
SfntMetric SfntHorizontalMetric(QByteArrayView hmtx, uint32_t longMetrics, uint32_t glyph);

// Whether the face is italic or oblique by its own tables (head's macStyle
// or OS/2's fsSelection), whatever style it was asked for by.
bool SfntIsItalic(const SfntTables& face);

// Name record 6 of a 'name' table: Windows or Unicode (UTF-16BE) or
// Macintosh Roman (ASCII in PostScript names); empty when there is none.
QByteArray SfntPostscriptName(QByteArrayView name);
