/*
 * Reads a face's table directory into SfntTables and writes a TrueType file back from them.
 * Reading keeps each table that lies wholly inside the file, as a copy or as a view of its bytes.
 * Writing lays the tables out 4-byte aligned with glyf last, fills one buffer, then writes the
 * tag-ordered directory with checksums and sets head's checkSumAdjustment.
 */
#include "platform/SfntTables.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QString>
#include <QtEndian>

namespace {

constexpr qsizetype kDirectoryHead = 12;
constexpr qsizetype kDirectoryEntry = 16;
constexpr uint32_t kFileCheckSum = 0xB1B0AFBAu;
// A collection ("ttcf") holds its faces' directory offsets from byte 12.
constexpr uint32_t kCollectionTag = 0x74746366u;
constexpr qsizetype kCollectionHead = 12;

// The outline formats a font file may declare.
constexpr uint32_t kSfntVersions[] = {0x00010000u, 0x74727565u /* true */, 0x4F54544Fu /* OTTO */};

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
qsizetype Padded(qsizetype size) { return (size + 3) / 4 * 4; }

}  // namespace

uint32_t SfntCheckSum(QByteArrayView data)
{
    uint32_t sum = 0;
    const qsizetype whole = data.size() / 4 * 4;
    for (qsizetype at = 0; at < whole; at += 4)
        sum += qFromBigEndian<quint32>(data.data() + at);
    uint32_t last = 0;
    // The 0 to 3 trailing bytes form one word padded on the right: a 6-byte table ending in 01 02
    // adds 0x01020000.
    for (qsizetype at = whole; at < whole + 4; ++at)
        last = last << 8 | (at < data.size() ? uint8_t(data[at]) : 0u);
    return sum + last;
}

bool SfntIsItalic(const SfntTables& face)
{
    constexpr uint16_t kMacStyleItalic = 0x0002;
    constexpr uint16_t kFsSelectionItalicOrOblique = 0x0001 | 0x0200;
    return (SfntU16(face["head"], SfntField::kHeadMacStyle) & kMacStyleItalic) ||
           (SfntU16(face["OS/2"], SfntField::kOs2FsSelection) & kFsSelectionItalicOrOblique);
}

const QByteArray& SfntTables::operator[](const char* tag) const
{
    static const QByteArray none;
    const auto found = byTag.find(QByteArray::fromRawData(tag, qsizetype(qstrlen(tag))));
    return found == byTag.end() ? none : found->second;
}

SfntTables ReadSfntFile(QByteArrayView file, qsizetype directory, SfntRead read)
{
    SfntTables tables;
    // A negative directory (SfntFaceDirectory's -1) or an unknown version gives no tables.
    if (directory < 0 ||
        std::find(std::begin(kSfntVersions), std::end(kSfntVersions), SfntU32(file, directory)) == std::end(kSfntVersions))
        return tables;
    const qsizetype count = SfntU16(file, directory + 4);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = directory + kDirectoryHead + i * kDirectoryEntry;
        if (entry + kDirectoryEntry > file.size())
            break;
        const qsizetype offset = SfntU32(file, entry + 8);
        const qsizetype length = SfntU32(file, entry + 12);
        // Tested as length against what remains after offset, so offset + length cannot overflow.
        if (offset > file.size() || length > file.size() - offset)
            continue;
        const QByteArrayView table = file.sliced(offset, length);
        // A tag listed twice keeps its last entry; a view shares the file's bytes instead of
        // copying them.
        tables.byTag[file.sliced(entry, 4).toByteArray()] =
            read == SfntRead::Views ? QByteArray::fromRawData(table.data(), table.size()) : table.toByteArray();
    }
    return tables;
}

qsizetype SfntFaceDirectory(QByteArrayView file, int32_t index)
{
    if (SfntU32(file, 0) != kCollectionTag)
        return index == 0 ? 0 : -1;
    // The collection's face count stands at byte 8; index 2 then reads its directory offset at
    // byte 20 and needs the file to reach byte 24.
    if (index < 0 || uint32_t(index) >= SfntU32(file, 8))
        return -1;
    const qsizetype at = kCollectionHead + qsizetype(index) * 4;
    return at + 4 <= file.size() ? qsizetype(SfntU32(file, at)) : -1;
}

namespace {

struct Placed {
    QByteArray tag;
    QByteArrayView data;
    qsizetype size = 0;
    bool inPlace = false;  // the outlines, written into the file
    qsizetype offset = 0;
};

// The tables that are not empty, and the outlines, in tag order as the
// directory must be.
std::vector<Placed> TablesOf(const SfntTables& tables, const SfntOutlines& outlines)
{
    std::vector<Placed> placed;
    // Empty tables are left out, and a glyf among the tables gives way to the outlines when they
    // are written in place.
    for (const auto& [tag, data] : tables.byTag)
        if (!data.isEmpty() && !(outlines.write && tag == "glyf"))
            placed.push_back({tag, data, data.size()});
    if (outlines.write)
        placed.push_back({"glyf", {}, outlines.size, true});
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.tag < b.tag; });
    return placed;
}

void PutDirectory(char* file, const std::vector<Placed>& placed)
{
    const uint32_t count = uint32_t(placed.size());
    // power is the largest power of two not above count and log2 its exponent: 11 tables give 8
    // and 3, so the header holds 128, 3 and 176 - 128 = 48.
    uint32_t power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    std::string directory;
    PutU32(directory, kSfntVersions[0]);
    PutU16(directory, count);
    PutU16(directory, power * 16);
    PutU16(directory, log2);
    PutU16(directory, count * 16 - power * 16);
    for (const Placed& table : placed) {
        directory += table.tag.leftJustified(4, ' ', true).toStdString();
        // The sum is taken from bytes already in file, so every table must be written before the
        // directory is.
        PutU32(directory, SfntCheckSum(QByteArrayView(file + table.offset, table.size)));
        PutU32(directory, uint32_t(table.offset));
        PutU32(directory, uint32_t(table.size));
    }
    std::copy(directory.begin(), directory.end(), file);
}

}  // namespace

QByteArray WriteSfntFile(const SfntTables& tables, const SfntOutlines& outlines)
{
    std::vector<Placed> placed = TablesOf(tables, outlines);
    // The outlines last.
    std::vector<Placed*> layout;
    // layout orders the bytes with glyf last while placed keeps tag order for the directory; both
    // refer to the same entries, so offsets set through layout reach PutDirectory.
    for (Placed& table : placed)
        if (table.tag != "glyf")
            layout.push_back(&table);
    for (Placed& table : placed)
        if (table.tag == "glyf")
            layout.push_back(&table);
    // Tables start after the directory: with 3 tables that is 12 + 48 = 60, and a 5-byte first
    // table puts the next at 68.
    qsizetype size = kDirectoryHead + kDirectoryEntry * qsizetype(placed.size());
    for (Placed* table : layout) {
        table->offset = size;
        size += Padded(table->size);
    }
    // One buffer, each byte written once: the outlines are most of it.
    QByteArray file(size, Qt::Uninitialized);
    char* const bytes = file.data();
    for (const Placed* table : layout) {
        if (table->inPlace)
            outlines.write(bytes + table->offset);
        else
            std::copy(table->data.begin(), table->data.end(), bytes + table->offset);
        // Every offset is a multiple of 4, so this zeros only the table's padding up to the next
        // table's start.
        std::fill(bytes + table->offset + table->size, bytes + Padded(table->offset + table->size), '\0');
    }
    // head's sum, and the file's, are taken with its checkSumAdjustment zero.
    const auto head = std::find_if(placed.begin(), placed.end(), [](const Placed& table) { return table.tag == "head"; });
    // The field needs head to reach byte 12; a shorter or missing head leaves the file's sum
    // unadjusted.
    const bool adjusted = head != placed.end() && head->size >= SfntField::kHeadCheckSumAdjustment + 4;
    const qsizetype adjustment = adjusted ? head->offset + SfntField::kHeadCheckSumAdjustment : 0;
    if (adjusted)
        SetU32(file, adjustment, 0);
    PutDirectory(bytes, placed);
    // The adjustment is an aligned word, so it adds itself to the file's sum, making it
    // kFileCheckSum modulo 2^32; head's directory sum stays the one taken with zero.
    if (adjusted)
        SetU32(file, adjustment, kFileCheckSum - SfntCheckSum(file));
    return file;
}

SfntMetric SfntHorizontalMetric(QByteArrayView hmtx, uint32_t longMetrics, uint32_t glyph)
{
    if (longMetrics == 0)
        return {};
    // With longMetrics 3, glyph 5 takes the advance of entry 2 (byte 8) and its bearing from byte
    // 3 * 4 + 2 * 2 = 16.
    if (glyph < longMetrics)
        return {SfntU16(hmtx, qsizetype(glyph) * 4), SfntS16(hmtx, qsizetype(glyph) * 4 + 2)};
    return {SfntU16(hmtx, qsizetype(longMetrics - 1) * 4),
            SfntS16(hmtx, qsizetype(longMetrics) * 4 + qsizetype(glyph - longMetrics) * 2)};
}

QByteArray SfntPostscriptName(QByteArrayView name)
{
    const uint16_t count = SfntU16(name, 2);
    const uint16_t strings = SfntU16(name, 4);
    for (uint16_t i = 0; i < count; ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        const uint16_t platform = SfntU16(name, record);
        const uint16_t nameId = SfntU16(name, record + 6);
        const uint16_t length = SfntU16(name, record + 8);
        // A record's offset counts from the string storage, whose start is read from byte 4.
        const qsizetype at = qsizetype(strings) + SfntU16(name, record + 10);
        if (nameId != 6 || length == 0 || at + length > name.size())
            continue;
        const QByteArrayView bytes = name.sliced(at, length);
        // Platforms 3 and 0 hold UTF-16BE units, and an odd last byte is dropped; the first usable
        // record 6 in table order is returned.
        if (platform == 3 || platform == 0) {
            QString text;
            for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
                text += QChar(SfntU16(bytes, k));
            return text.toLatin1();
        }
        if (platform == 1)
            return bytes.toByteArray();
    }
    return {};
}
