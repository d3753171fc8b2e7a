#include "platform/SfntTables.h"

#include <algorithm>
#include <vector>

#include <QString>

namespace {

constexpr qsizetype kDirectoryHead = 12;
constexpr qsizetype kDirectoryEntry = 16;
constexpr uint32_t kFileCheckSum = 0xB1B0AFBAu;

// The outline formats a font file may declare.
constexpr uint32_t kSfntVersions[] = {0x00010000u, 0x74727565u /* true */, 0x4F54544Fu /* OTTO */};

qsizetype Padded(qsizetype size) { return (size + 3) / 4 * 4; }

}  // namespace

uint32_t SfntCheckSum(QByteArrayView data)
{
    uint32_t sum = 0;
    const qsizetype whole = data.size() / 4 * 4;
    for (qsizetype at = 0; at < whole; at += 4)
        sum += SfntU32(data, at);
    uint32_t last = 0;
    for (qsizetype at = whole; at < whole + 4; ++at)
        last = last << 8 | (at < data.size() ? uint8_t(data[at]) : 0u);
    return sum + last;
}

const QByteArray& SfntTables::operator[](const char* tag) const
{
    static const QByteArray none;
    const auto found = byTag.find(QByteArray::fromRawData(tag, qsizetype(qstrlen(tag))));
    return found == byTag.end() ? none : found->second;
}

SfntTables ReadSfntFile(QByteArrayView file)
{
    SfntTables tables;
    if (std::find(std::begin(kSfntVersions), std::end(kSfntVersions), SfntU32(file, 0)) == std::end(kSfntVersions))
        return tables;
    const qsizetype count = SfntU16(file, 4);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = kDirectoryHead + i * kDirectoryEntry;
        if (entry + kDirectoryEntry > file.size())
            break;
        const qsizetype offset = SfntU32(file, entry + 8);
        const qsizetype length = SfntU32(file, entry + 12);
        if (offset <= file.size() && length <= file.size() - offset)
            tables.byTag[file.sliced(entry, 4).toByteArray()] = file.sliced(offset, length).toByteArray();
    }
    return tables;
}

QByteArray WriteSfntFile(const SfntTables& tables)
{
    using Entry = std::pair<const QByteArray, QByteArray>;
    std::vector<const Entry*> entries;  // in tag order, as the directory must be
    for (const Entry& entry : tables.byTag)
        if (!entry.second.isEmpty())
            entries.push_back(&entry);
    std::vector<const Entry*> layout = entries;
    std::stable_partition(layout.begin(), layout.end(), [](const Entry* entry) { return entry->first != "glyf"; });
    const uint32_t count = uint32_t(entries.size());
    uint32_t power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    std::map<QByteArray, qsizetype> offsets;
    qsizetype offset = kDirectoryHead + kDirectoryEntry * qsizetype(count);
    for (const auto* entry : layout) {
        offsets[entry->first] = offset;
        offset += Padded(entry->second.size());
    }
    std::string directory;
    PutU32(directory, kSfntVersions[0]);
    PutU16(directory, count);
    PutU16(directory, power * 16);
    PutU16(directory, log2);
    PutU16(directory, count * 16 - power * 16);
    for (const auto* entry : entries) {
        const auto& [tag, data] = *entry;
        // head's sum is taken with its checkSumAdjustment zero.
        const uint32_t adjustment = tag == "head" ? SfntU32(data, SfntField::kHeadCheckSumAdjustment) : 0;
        directory += tag.leftJustified(4, ' ', true).toStdString();
        PutU32(directory, SfntCheckSum(data) - adjustment);
        PutU32(directory, uint32_t(offsets[tag]));
        PutU32(directory, uint32_t(data.size()));
    }
    // One buffer of the file's size: the outlines are most of it.
    QByteArray file(offset, '\0');
    std::copy(directory.begin(), directory.end(), file.begin());
    for (const auto* entry : layout)
        std::copy(entry->second.begin(), entry->second.end(), file.begin() + offsets[entry->first]);
    const auto head = offsets.find("head");
    if (head != offsets.end() && tables["head"].size() >= SfntField::kHeadCheckSumAdjustment + 4) {
        SetU32(file, head->second + SfntField::kHeadCheckSumAdjustment, 0);
        SetU32(file, head->second + SfntField::kHeadCheckSumAdjustment, kFileCheckSum - SfntCheckSum(file));
    }
    return file;
}

SfntMetric SfntHorizontalMetric(QByteArrayView hmtx, uint32_t longMetrics, uint32_t glyph)
{
    if (longMetrics == 0)
        return {};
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
        const qsizetype at = qsizetype(strings) + SfntU16(name, record + 10);
        if (nameId != 6 || length == 0 || at + length > name.size())
            continue;
        const QByteArrayView bytes = name.sliced(at, length);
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
