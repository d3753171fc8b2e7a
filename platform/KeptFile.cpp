/*
 * Keeps a file together with a one-line record beside it, so a later run can tell whether the file
 * is still exactly as written. KeepFile writes the data and then a record of its size, checksum
 * and stat stamp. IsKeptFileWhole compares the current stamp with the recorded one and reads the
 * file only when they differ. A file that still matches by size and checksum is accepted, and its
 * record is rewritten with the new stamp.
 */
#include "platform/KeptFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sys/stat.h>

#include <QFile>

#include "platform/SafeWriteFile.h"

namespace {

constexpr char kRecordMark[] = "vellumor-kept-file 1";

// Compared field by field; size is -1 until a stat fills it in.
struct Stamp {
    uint64_t device = 0, inode = 0;
    int64_t size = -1;
    int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const Stamp&) const = default;
};

struct Record {
    int64_t size = -1;
    uint64_t checksum = 0;
    Stamp stamp;
};

bool StampOf(const QString& path, Stamp& stamp)
{
    struct stat info {};
    // A missing path, or one that is not a regular file (a directory, say), has no stamp, so it is
    // never whole.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // For example, 2 s and 5 ns give 2000000005.
    const auto ns = [](const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    stamp = {uint64_t(info.st_dev), uint64_t(info.st_ino), int64_t(info.st_size), ns(info.st_mtim), ns(info.st_ctim)};
    return true;
}

QByteArray RecordText(const Record& r)
{
    // The mark, then seven numbers separated by spaces: size, checksum, device, inode, stamp size,
    // modified, changed.
    return QByteArray(kRecordMark) + ' ' + QByteArray::number(qlonglong(r.size)) + ' ' +
           QByteArray::number(qulonglong(r.checksum)) + ' ' + QByteArray::number(qulonglong(r.stamp.device)) + ' ' +
           QByteArray::number(qulonglong(r.stamp.inode)) + ' ' + QByteArray::number(qlonglong(r.stamp.size)) + ' ' +
           QByteArray::number(qlonglong(r.stamp.modified)) + ' ' + QByteArray::number(qlonglong(r.stamp.changed)) + '\n';
}

bool ReadRecord(const QByteArray& record, Record& r)
{
    const QByteArray text = record.trimmed();
    const qsizetype markEnd = qsizetype(std::strlen(kRecordMark));
    // The mark whole: "...file 12" is another version's, not this one's.
    if (!text.startsWith(kRecordMark) || text.size() == markEnd || !std::isspace(uchar(text[markEnd])))
        return false;
    // simplified() collapses any run of whitespace, so tabs or doubled spaces still split into the
    // seven fields.
    const QList<QByteArray> f = text.mid(markEnd).simplified().split(' ');
    if (f.size() != 7)
        return false;
    bool ok[7] = {};
    r.size = f[0].toLongLong(&ok[0]);
    r.checksum = f[1].toULongLong(&ok[1]);
    r.stamp = {f[2].toULongLong(&ok[2]), f[3].toULongLong(&ok[3]), f[4].toLongLong(&ok[4]), f[5].toLongLong(&ok[5]),
               f[6].toLongLong(&ok[6])};
    // r may be partly filled even when this returns false.
    return std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; });
}

bool ReadRecord(const QString& path, Record& r)
{
    QFile file(KeptFileRecordPath(path));
    return file.open(QIODevice::ReadOnly) && ReadRecord(file.read(256), r);
}

bool WriteRecord(const QString& path, const Record& r)
{
    const QByteArray text = RecordText(r);
    SafeWriteFile file;
    return file.Open(KeptFileRecordPath(path)) && file.Write(text.constData(), text.size()) && file.Commit();
}

// The whole file's size and checksum, read through a mapping.
bool Measure(const QString& path, int64_t& size, uint64_t& checksum)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    size = file.size();
    // An empty file is not mapped; its checksum is that of no bytes.
    if (size == 0) {
        checksum = KeptFileChecksum(nullptr, 0);
        return true;
    }
    const uchar* data = file.map(0, size);
    if (!data)
        return false;
    checksum = KeptFileChecksum(reinterpret_cast<const char*>(data), qsizetype(size));
    file.unmap(const_cast<uchar*>(data));
    return true;
}

}  // namespace

uint64_t KeptFileChecksum(const char* data, qsizetype size)
{
    // Eight bytes at a time, each word mixed into the sum before the next,
    // so that a changed byte or a moved block changes it: a few milliseconds
    // for a file of many megabytes.
    constexpr uint64_t kPrime = 0x100000001B3ull;
    // The size is mixed into the seed, so inputs of different lengths start from different sums. A
    // size of 11 takes one 8-byte word here and then 3 single bytes below.
    uint64_t sum = 0xCBF29CE484222325ull ^ uint64_t(size);
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, data + at, 8);
        sum = (sum ^ word) * kPrime;
        // Folds the high bits back into the low ones before the next word is mixed in.
        sum ^= sum >> 29;
    }
    for (; at < size; ++at)
        sum = (sum ^ uint8_t(data[at])) * kPrime;
    return sum;
}

QString KeptFileRecordPath(const QString& path) { return path + QStringLiteral(".record"); }

bool IsKeptFileWhole(const QString& path)
{
    Record record;
    Stamp now;
    if (!StampOf(path, now) || !ReadRecord(path, record))
        return false;
    // Same stamp and size: taken as it is, without reading it.
    if (now == record.stamp && now.size == record.size)
        return true;
    int64_t size = -1;
    uint64_t checksum = 0;
    // A size mismatch rejects the file before it is read.
    if (now.size != record.size || !Measure(path, size, checksum) || size != record.size || checksum != record.checksum)
        return false;
    // Whole, with another stamp (copied, restored, touched): recorded anew.
    record.stamp = now;
    // The result is ignored because the file is whole either way; if the write fails, the next
    // check reads the file again.
    WriteRecord(path, record);
    return true;
}

bool KeepFile(const QString& path, const QByteArray& data)
{
    SafeWriteFile file;
    if (!file.Open(path) || !file.Write(data.constData(), data.size()) || !file.Commit())
        return false;
    // The checksum is taken from the bytes in memory, without reading the written file back.
    Record record{data.size(), KeptFileChecksum(data.constData(), data.size()), {}};
    // The stamp is taken after Commit, so it is the stamp of the file now at path; if stat fails,
    // no record is written.
    return StampOf(path, record.stamp) && WriteRecord(path, record);
}

std::optional<QByteArray> RewrittenKeptFileRecord(const QByteArray& text)
{
    Record record;
    if (!ReadRecord(text, record))
        return std::nullopt;
    // Parsing and formatting again gives the record in its usual spacing.
    return RecordText(record);
}
