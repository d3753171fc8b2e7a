#include "foundation/io/TextFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include "foundation/text/StringUtils.h"
#include "foundation/text/Utf8Validity.h"
#include "platform/Prompter.h"
#include "platform/SafeWriteFile.h"

// The written units go out as they lie in memory: UTF-16LE.
static_assert(std::endian::native == std::endian::little, "the text files are written little-endian");

namespace {
const char16_t kCrLf[2] = {u'\r', u'\n'};

// Byte-order marks, longest first where one begins another.
struct Mark {
    std::string_view bytes;
    TTextFile::Encoding encoding;
};
constexpr Mark kMarks[] = {
    {"\xFF\xFE", TTextFile::Utf16LE},
    {"\xFE\xFF", TTextFile::Utf16BE},
    {"\xEF\xBB\xBF", TTextFile::Utf8},
    {"\xEF\xBB", TTextFile::Refused},
    {"\xFF\xFF", TTextFile::Refused},
};

// The encoding of a file by its first bytes, and how many of them to skip.
// Anything without a mark, a file of one byte too, is 8-bit text: UTF-8 when
// it is UTF-8 throughout, else ANSI.
Mark DetectEncoding(std::string_view head)
{
    for (const Mark& mark : kMarks)
        if (head.starts_with(mark.bytes))
            return mark;
    return {{}, TTextFile::Ansi};
}

// An unmarked text is UTF-8 when its bytes are mostly well-formed UTF-8,
// counted over the whole file: at least four well-formed characters beyond
// ASCII for each ill-formed stretch (a text of ASCII alone is UTF-8 too).
// The ill-formed stretches are then read as U+FFFD. A GBK text comes out
// near one such character to five stretches (its pairs rarely form UTF-8,
// and its "联通" begins with C1, which only begins overlong forms), a UTF-8
// text with a stray byte or a line pasted from a GBK text far above.
// Anything else is read as GBK.
constexpr int64_t kCharactersPerError = 4;

bool MostlyUtf8(const Utf8Validity& utf8) { return utf8.Errors() * kCharactersPerError <= utf8.Characters(); }

// Whether no bytes still to come (left of them) could make the text mostly
// UTF-8: each further character takes at least two.
bool NeverMostlyUtf8(const Utf8Validity& utf8, qint64 left)
{
    return utf8.Errors() * kCharactersPerError > utf8.Characters() + std::max<qint64>(left, 0) / 2;
}

constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";

qsizetype Occurrences(std::string_view text, std::string_view part)
{
    qsizetype n = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

uint16_t LoadUnit(const char* p)
{
    uint16_t unit;
    std::memcpy(&unit, p, 2);
    return unit;
}

// Where bytes from..end, which begin at a character, may be cut so that no
// character is split: before a sequence the end cuts short. A character of
// UTF-8 is found back from the end by its lead byte; a GBK character's
// second byte may look like a first one, so GBK is walked from the start.
int32_t Utf8CharacterEnd(const uint8_t* p, int32_t from, int32_t end)
{
    for (int32_t i = end - 1; i >= std::max(from, end - 4); --i) {
        if ((p[i] & 0xC0) == 0x80)
            continue;  // a continuation byte: the lead is further back
        const int32_t length = p[i] >= 0xF0 ? 4 : p[i] >= 0xE0 ? 3 : p[i] >= 0xC0 ? 2 : 1;
        return end - i < length ? i : end;
    }
    return end;
}

// A GBK lead byte takes the byte after it: a pair, or, when that byte is no
// second byte, U+FFFD and that byte on its own (the decoder knows no
// four-byte forms).
int32_t GbkCharacterEnd(const uint8_t* p, int32_t from, int32_t end)
{
    int32_t i = from;
    while (i < end) {
        const int32_t length = p[i] >= 0x81 && p[i] <= 0xFE ? 2 : 1;
        if (i + length > end)
            return i;
        i += length;
    }
    return end;
}
}  // namespace

// Reading works on bytes; an element (a byte, or a UTF-16 unit) is unit bytes
// wide. A partial element at the end of a chunk stays in the unread tail.
struct TTextFile::ReadState {
    std::unique_ptr<QIODevice> file;
    std::unique_ptr<char[]> buffer;  // the read chunk and one spare byte
    int32_t chunk = 0;
    int32_t cursor = 0;  // bytes
    int32_t count = 0;   // bytes valid
    int32_t unit = 1;
    // CR and LF as the elements lie in memory, in the file's byte order.
    uint16_t cr = '\r';
    uint16_t lf = '\n';
    TTextFile::Encoding encoding = TTextFile::Ansi;
    bool swap = false;       // UTF-16BE
    bool fileEnded = false;  // a read of the file gave less than asked
    bool finished = false;   // the last line has been returned
    bool afterCr = false;    // the previous line ended with CR
    bool cutLine = false;    // the previous line was cut by the buffer's end
    QStringDecoder decoder;  // 8-bit encodings
    std::unique_ptr<QChar[]> decoded;  // a decoded 8-bit line
    qsizetype decodedRoom = 0;
    qint64 taken = 0;  // bytes read from the file before the buffer's start
    qint64 size = 0;   // the file's, when it was opened
    int32_t line = 0;  // the number of the line last returned, from 1

    uint16_t At(int32_t offset) const
    {
        return unit == 1 ? uint8_t(buffer[offset]) : LoadUnit(buffer.get() + offset);
    }
    bool HasElement() const { return count - cursor >= unit; }
    // The end of the whole elements in the buffer.
    int32_t WholeEnd() const { return cursor + (count - cursor) / unit * unit; }

    // The end of the whole characters in the buffer, where a line longer
    // than the buffer is cut: the character the buffer's end splits (a
    // UTF-8 or GBK sequence, a surrogate pair) goes with the next piece.
    int32_t CharacterEnd() const
    {
        const int32_t end = WholeEnd();
        const auto* p = reinterpret_cast<const uint8_t*>(buffer.get());
        int32_t cut = end;
        if (unit == 2) {
            const uint16_t last = end > cursor ? LoadUnit(buffer.get() + end - 2) : 0;
            if (QChar::isHighSurrogate(swap ? qbswap(last) : last))
                cut = end - 2;
        } else if (end > cursor) {
            cut = encoding == TTextFile::Utf8 ? Utf8CharacterEnd(p, cursor, end) : GbkCharacterEnd(p, cursor, end);
        }
        // A buffer too small for one character is cut where it ends.
        return cut > cursor ? cut : end;
    }

    // Whether the file, from the first chunk in the buffer on, reads as
    // UTF-8 (MostlyUtf8). The file is read through the buffer, to its end or
    // until the verdict is sure, and the first chunk is read again.
    bool ReadsAsUtf8()
    {
        Utf8Validity utf8;
        utf8.Feed(std::string_view(buffer.get(), size_t(count)));
        qint64 left = size - count;
        if (!fileEnded) {
            for (qint64 got = 0; !NeverMostlyUtf8(utf8, left) && (got = file->read(buffer.get(), chunk)) > 0;) {
                utf8.Feed(std::string_view(buffer.get(), size_t(got)));
                left -= got;
            }
            cursor = count = 0;
            taken = 0;
            if (!file->seek(0) || !Refill())
                fileEnded = true;
        }
        utf8.Finish();
        return MostlyUtf8(utf8);
    }

    // Moves the unread tail to the start and fills the buffer up behind it;
    // false when the file gives nothing more.
    bool Refill()
    {
        if (fileEnded)
            return false;
        const int32_t keep = count - cursor;
        taken += cursor;
        std::memmove(buffer.get(), buffer.get() + cursor, size_t(keep));
        const qint64 got = std::max<qint64>(file->read(buffer.get() + keep, chunk - keep), 0);
        fileEnded = got < chunk - keep;
        cursor = 0;
        count = keep + int32_t(got);
        return got > 0;
    }

    int32_t FindLineEnd() const
    {
        const char* p = buffer.get();
        if (unit == 1) {
            for (int32_t i = cursor; i < count; ++i)
                if (p[i] == '\r' || p[i] == '\n')
                    return i;
            return -1;
        }
        for (int32_t i = cursor; i + 1 < count; i += 2) {
            const uint16_t u = LoadUnit(p + i);
            if (u == cr || u == lf)
                return i;
        }
        return -1;
    }

    // The line is the bytes from the cursor to end, up to a zero element.
    // True when bytes of it could not be decoded and were replaced.
    bool Take(int32_t end, QString& line)
    {
        char* from = buffer.get() + cursor;
        if (unit == 2) {
            const auto* units = reinterpret_cast<const char16_t*>(from);
            const int32_t n = (end - cursor) / 2;
            AssignInOwnRoom(line, QStringView(units, std::find(units, units + n, u'\0') - units));
            if (swap)
                for (QChar& c : line)
                    c = QChar(char16_t(c.unicode() >> 8 | c.unicode() << 8));
            return false;
        }
        const void* zero = std::memchr(from, 0, size_t(end - cursor));
        const int32_t n = zero ? int32_t(static_cast<const char*>(zero) - from) : end - cursor;
        // A sequence cut short by the end of the line must still give U+FFFD
        // instead of vanishing: decode the line with a LF behind it (never
        // part of a multi-byte sequence) and drop the LF again. The byte at
        // from[n] is the consumed line end, a zero, the spare byte, or the
        // first byte of a character cut off for the next piece: kept.
        const char kept = from[n];
        from[n] = '\n';
        const qsizetype room = decoder.requiredSpace(n + 1);
        if (room > decodedRoom) {
            decodedRoom = std::max(room, 2 * decodedRoom);
            decoded = std::make_unique_for_overwrite<QChar[]>(size_t(decodedRoom));
        }
        const QChar* out = decoder.appendToBuffer(decoded.get(), QByteArrayView(from, n + 1));
        from[n] = kept;
        AssignInOwnRoom(line, QStringView(decoded.get(), out - decoded.get() - 1));
        return MadeReplacements(line, std::string_view(from, size_t(n)));
    }

    // Every U+FFFD the decoder made stands for bytes it could not decode,
    // but for those of UTF-8 that were U+FFFD in the file.
    bool MadeReplacements(const QString& line, std::string_view bytes) const
    {
        const qsizetype made = line.count(QChar(0xFFFD));
        return made > 0 && (encoding != TTextFile::Utf8 || made > Occurrences(bytes, kUtf8Replacement));
    }
};

TTextFile::TTextFile(int32_t readChunkBytes, int32_t writeThresholdUnits)
    // Room for a byte-order mark and a CR LF in the smallest test sizes.
    : readChunk_(std::max(readChunkBytes, 4)), writeThreshold_(std::max(writeThresholdUnits, 2))
{
}

TTextFile::~TTextFile() = default;

bool TTextFile::IsOpen() const { return read_ || writeFile_; }

bool TTextFile::Close()
{
    bool ok = true;
    if (writeFile_) {
        FlushPending();
        ok = writeFile_->Commit() && !writeFailed_;
        writeFailed_ = !ok;
        writeFile_.reset();
        writeBuffer_.reset();
    }
    read_.reset();
    return ok;
}

// Reading ------------------------------------------------------------------

bool TTextFile::OpenRead(const QString& path)
{
    return StartReading(std::make_unique<QFile>(path), readChunk_);
}

bool TTextFile::OpenReadBuffer(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    // The whole buffer fits in one chunk; a larger one would only cost memory.
    const int32_t chunk = int32_t(std::clamp<qsizetype>(bytes.size(), 4, readChunk_));
    return StartReading(std::move(buffer), chunk);
}

bool TTextFile::StartReading(std::unique_ptr<QIODevice> device, int32_t chunk)
{
    Close();
    firstReplacedLine_ = 0;
    auto r = std::make_unique<ReadState>();
    if (!device->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    r->size = device->size();
    r->file = std::move(device);
    r->chunk = chunk;
    r->buffer = std::make_unique_for_overwrite<char[]>(size_t(chunk) + 1);
    if (!r->Refill())
        return false;  // an empty file

    const Mark mark = DetectEncoding(std::string_view(r->buffer.get(), size_t(r->count)));
    encoding_ = mark.encoding;
    // Texts of this platform's editors come in UTF-8 without a mark.
    if (encoding_ == Ansi && r->ReadsAsUtf8())
        encoding_ = Utf8;
    r->encoding = encoding_;
    if (encoding_ == Refused) {
        TellUser(QStringLiteral("本程序不支持该编码！"));
        return false;
    }
    r->cursor = int32_t(mark.bytes.size());
    if (encoding_ == Utf16LE || encoding_ == Utf16BE) {
        r->unit = 2;
        r->swap = encoding_ == Utf16BE;
        r->cr = r->swap ? 0x0D00 : 0x000D;
        r->lf = r->swap ? 0x0A00 : 0x000A;
    } else {
        // Stateless: each line is decoded on its own.
        r->decoder = encoding_ == Utf8 ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
                                       : QStringDecoder("GBK", QStringDecoder::Flag::Stateless);
    }
    read_ = std::move(r);
    return true;
}

qint64 TTextFile::BytesRead() const { return read_ ? read_->taken + read_->cursor : 0; }

qint64 TTextFile::ByteSize() const { return read_ ? read_->size : 0; }

bool TTextFile::ReadLine(QString& line)
{
    if (!read_ || read_->finished)
        return false;
    ReadState& r = *read_;
    // At the start of a line: an LF right after a CR (also one that ended
    // the previous chunk) belongs to that line end, and the line end that
    // follows a line cut by the buffer ends that line. A line end at the very
    // end of the file gives no empty line after it. A piece after a cut
    // continues the same line.
    bool continues = r.cutLine;
    for (;;) {
        if (!r.HasElement()) {
            if (r.Refill())
                continue;
            r.finished = true;
            r.buffer.reset();
            return false;
        }
        const uint16_t e = r.At(r.cursor);
        if (!(r.afterCr && e == r.lf) && !(r.cutLine && (e == r.cr || e == r.lf)))
            break;
        continues = false;
        r.afterCr = r.cutLine && e == r.cr;
        r.cutLine = false;
        r.cursor += r.unit;
    }
    r.afterCr = r.cutLine = false;
    if (!continues)
        ++r.line;
    for (;;) {
        const int32_t end = r.FindLineEnd();
        if (end >= 0) {
            r.afterCr = r.At(end) == r.cr;
            NoteReplacements(r.Take(end, line));
            r.cursor = end + r.unit;
            return true;
        }
        // No line end in the buffer: the last line of the file, or a line
        // longer than the whole buffer, which is returned in pieces.
        if (r.cursor == 0 || r.fileEnded) {
            const int32_t end = r.fileEnded ? r.WholeEnd() : r.CharacterEnd();
            NoteReplacements(r.Take(end, line));
            r.cursor = end;
            r.cutLine = true;
            return true;
        }
        r.Refill();
    }
}

void TTextFile::NoteReplacements(bool replaced)
{
    if (replaced && firstReplacedLine_ == 0)
        firstReplacedLine_ = read_->line;
}

// Writing ------------------------------------------------------------------

bool TTextFile::OpenWrite(const QString& path, SafeWriteBatch* batch)
{
    Close();
    writeFile_ = std::make_unique<SafeWriteFile>();
    if (!writeFile_->Open(path, batch)) {
        writeFile_.reset();
        return false;
    }
    encoding_ = Utf16LE;
    writeBuffer_ = std::make_unique_for_overwrite<char16_t[]>(size_t(writeThreshold_));
    writeBuffer_[0] = 0xFEFF;
    writeCount_ = 1;
    linesWritten_ = 0;
    writeFailed_ = false;
    return true;
}

void TTextFile::FlushPending()
{
    if (writeCount_ > 0 && !writeFile_->Write(reinterpret_cast<const char*>(writeBuffer_.get()), qint64(writeCount_) * 2))
        writeFailed_ = true;  // SafeWriteFile ignores every later write too
    writeCount_ = 0;
}

// Appends n units (zeros when units is null), writing the buffer out
// whenever it is full, so that a line longer than the buffer goes out in
// pieces and the file gets the same bytes.
void TTextFile::Put(const char16_t* units, int32_t n)
{
    while (n > 0) {
        if (writeCount_ == writeThreshold_)
            FlushPending();
        const int32_t k = std::min(n, writeThreshold_ - writeCount_);
        char16_t* to = writeBuffer_.get() + writeCount_;
        if (units) {
            std::memcpy(to, units, size_t(k) * 2);
            units += k;
        } else {
            std::fill_n(to, k, u'\0');
        }
        writeCount_ += k;
        n -= k;
    }
}

void TTextFile::WriteLine(const char16_t* text, int32_t length)
{
    if (!writeFile_)
        return;
    if (linesWritten_ > 0) {
        if (writeCount_ + 2 > writeThreshold_)
            FlushPending();
        Put(kCrLf, 2);
    }
    length = std::max(length, 0);
    const int32_t copied = text ? int32_t(std::find(text, text + length, u'\0') - text) : 0;
    if (writeCount_ + length > writeThreshold_)
        FlushPending();
    Put(text, copied);
    Put(nullptr, length - copied);
    ++linesWritten_;
}
