#include <gtest/gtest.h>

#include "support/ScratchFiles.h"

#include <QFile>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>

#include "foundation/io/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompter.h"

namespace {
const QString kRefused = QStringLiteral("本程序不支持该编码！");

QByteArray Bytes(std::initializer_list<uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(std::data(bytes)), qsizetype(bytes.size()));
}

// An ASCII text in one of the encodings, with its byte-order mark.
QByteArray Encode(const char* text, TTextFile::Encoding encoding)
{
    QByteArray out;
    if (encoding == TTextFile::Utf16LE)
        out = "\xFF\xFE";
    else if (encoding == TTextFile::Utf16BE)
        out = "\xFE\xFF";
    else if (encoding == TTextFile::Utf8)
        out = "\xEF\xBB\xBF";
    for (const char* p = text; *p; ++p) {
        if (encoding == TTextFile::Utf16BE)
            out.append('\0');
        out.append(*p);
        if (encoding == TTextFile::Utf16LE)
            out.append('\0');
    }
    return out;
}

class TextFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("a.txt");
    ScriptedPrompter prompter;  // fails on any message a test does not expect

    void Store(const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Every line of the stored bytes; "failed" when the open fails.
    QStringList ReadLines(const QByteArray& bytes, int32_t chunk = TTextFile::kReadChunk)
    {
        Store(bytes);
        TTextFile file(chunk);
        if (!file.OpenRead(path))
            return {QStringLiteral("failed")};
        QStringList lines;
        QString line;
        while (file.ReadLine(line))
            lines << line;
        EXPECT_FALSE(file.ReadLine(line));  // the end stays the end
        EXPECT_TRUE(file.Close());
        return lines;
    }
};
}  // namespace

TEST_F(TextFileTest, ReadsEachEncodingByItsMark)
{
    const QStringList shanGao = {QStringLiteral("山高"), QStringLiteral("a")};
    const struct { const char* name; QByteArray bytes; QStringList lines; } cases[] = {
        {"UTF-16LE", Bytes({0xFF, 0xFE, 0x71, 0x5C, 0xD8, 0x9A, 0x0D, 0x00, 0x0A, 0x00, 0x61, 0x00}), shanGao},
        {"UTF-16BE", Bytes({0xFE, 0xFF, 0x5C, 0x71, 0x9A, 0xD8, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x61}), shanGao},
        {"UTF-8", Bytes({0xEF, 0xBB, 0xBF, 0xE5, 0xB1, 0xB1, 0xE9, 0xAB, 0x98, 0x0D, 0x0A, 0x61}), shanGao},
        {"GBK", Bytes({0xC9, 0xBD, 0xB8, 0xDF, 0x0D, 0x0A, 0x61}), shanGao},
        {"one byte", Bytes({0x61}), {"a"}},
        {"mark only", Bytes({0xFF, 0xFE}), {}},
        {"odd last byte of UTF-16", Bytes({0xFF, 0xFE, 0x61, 0x00, 0x62}), {"a"}},
        // A zero ends the line's text; the line end after it still counts.
        {"zero unit", Bytes({0xFF, 0xFE, 0x61, 0x00, 0x00, 0x00, 0x62, 0x00, 0x0A, 0x00, 0x63, 0x00}), {"a", "c"}},
        {"zero byte", Bytes({0x61, 0x00, 0x62, 0x0A, 0x63}), {"a", "c"}},
        // Bytes that are not GBK become U+FFFD, also a lead byte without its
        // second byte at the end of a line or of the file.
        {"bad GBK", Bytes({0xC9, 0x20, 0x61, 0xC9, 0x0D, 0x0A, 0xB8}),
         {QStringLiteral("\uFFFD a\uFFFD"), QStringLiteral("\uFFFD")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLines(c.bytes), c.lines) << c.name;
}

TEST_F(TextFileTest, RefusesUnknownMarksWithAMessage)
{
    const QByteArray cases[] = {Bytes({0xEF, 0xBB, 0x41}), Bytes({0xEF, 0xBB}), Bytes({0xFF, 0xFF, 0x61, 0x00})};
    for (const QByteArray& bytes : cases) {
        prompter.ExpectTell(kRefused);
        Store(bytes);
        TTextFile file;
        EXPECT_FALSE(file.OpenRead(path));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.encoding(), TTextFile::Refused);
        EXPECT_TRUE(prompter.Done());
    }
}

TEST_F(TextFileTest, AnEmptyOrMissingFileFailsSilently)
{
    EXPECT_EQ(ReadLines({}), QStringList{"failed"});
    TTextFile file;
    EXPECT_FALSE(file.OpenRead(dir.filePath("missing.txt")));
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(TextFileTest, CrLfAndCrLfEachEndALine)
{
    const struct { const char* text; QStringList lines; } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n", {"a"}},
        {"a\n", {"a"}},
        {"\r\n", {""}},
        {"ab", {"ab"}},
    };
    // Every encoding, and chunks small enough to cut each text at every place.
    const TTextFile::Encoding encodings[] = {TTextFile::Ansi, TTextFile::Utf8, TTextFile::Utf16LE, TTextFile::Utf16BE};
    for (const auto& c : cases)
        for (TTextFile::Encoding encoding : encodings)
            for (int32_t chunk : {4, 5, 6, 7, TTextFile::kReadChunk})
                EXPECT_EQ(ReadLines(Encode(c.text, encoding), chunk), c.lines)
                    << "text " << QByteArray(c.text).toPercentEncoding().constData() << " encoding " << encoding
                    << " chunk " << chunk;
}

TEST_F(TextFileTest, LinesMeetTheEndOfAChunk)
{
    const struct { const char* text; int32_t chunk; QStringList lines; } cases[] = {
        {"abc\r\nd", 4, {"abc", "d"}},  // the CR ends the first chunk, its LF starts the next
        {"abc\rd", 4, {"abc", "d"}},
        {"ab\ncdef\ng", 4, {"ab", "cdef", "g"}},
        // A line longer than the whole buffer comes in buffer-sized pieces;
        // the line end after the last piece ends it.
        {"abcdefghij\nk", 4, {"abcd", "efgh", "ij", "k"}},
        {"abcdefgh\r\nk", 4, {"abcd", "efgh", "k"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLines(Encode(c.text, TTextFile::Ansi), c.chunk), c.lines) << c.text;
}

TEST_F(TextFileTest, WritesUtf16WithAMarkAndCrLfBetweenLines)
{
    const struct { QStringList lines; QByteArray bytes; } cases[] = {
        {{}, Bytes({0xFF, 0xFE})},
        {{"a", "b"}, Bytes({0xFF, 0xFE, 0x61, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x62, 0x00})},
        {{"", ""}, Bytes({0xFF, 0xFE, 0x0D, 0x00, 0x0A, 0x00})},
        {{QStringLiteral("山")}, Bytes({0xFF, 0xFE, 0x71, 0x5C})},
    };
    for (const auto& c : cases) {
        TTextFile file;
        ASSERT_TRUE(file.OpenWrite(path));
        for (const QString& line : c.lines)
            file.WriteLine(line);
        ASSERT_TRUE(file.Close());
        EXPECT_EQ(FileBytes(path), c.bytes) << c.lines.join('|').toStdString();
    }
}

TEST_F(TextFileTest, AZeroInTheTextIsWrittenAsZerosToTheGivenLength)
{
    TTextFile file;
    ASSERT_TRUE(file.OpenWrite(path));
    file.WriteLine(u"a\0b", 3);
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(FileBytes(path), Bytes({0xFF, 0xFE, 0x61, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(TextFileTest, LinesLongerThanTheBufferGiveTheSameFile)
{
    const QStringList lines = {QStringLiteral("abcdefghij"), QStringLiteral("k"), QString(), QStringLiteral("山高水長")};
    QByteArray expected;
    for (int32_t threshold : {TTextFile::kWriteThreshold, 2, 3, 4}) {
        TTextFile file(TTextFile::kReadChunk, threshold);
        ASSERT_TRUE(file.OpenWrite(path));
        for (const QString& line : lines)
            file.WriteLine(line);
        ASSERT_TRUE(file.Close());
        if (expected.isEmpty())
            expected = FileBytes(path);
        EXPECT_EQ(FileBytes(path), expected) << threshold;
    }
    EXPECT_EQ(ReadLines(expected), lines);
}

TEST_F(TextFileTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    Store("old");
    for (int32_t threshold : {1024, TTextFile::kWriteThreshold}) {
        TTextFile file(TTextFile::kReadChunk, threshold);
        ASSERT_TRUE(file.OpenWrite(path));
        {
            FileSizeLimit limit(4096);
            for (int i = 0; i < 1000; ++i)
                file.WriteLine(QStringLiteral("a line of text"));
            EXPECT_FALSE(file.Close()) << threshold;
        }
        EXPECT_EQ(FileBytes(path), "old");
    }
}

TEST_F(TextFileTest, AClosedFileReadsAndWritesNothing)
{
    TTextFile file;
    QString line = QStringLiteral("kept");
    EXPECT_FALSE(file.ReadLine(line));
    EXPECT_EQ(line, QStringLiteral("kept"));
    file.WriteLine(QStringLiteral("x"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Close());
}

namespace {

QByteArray Gbk(const QString& text) { return QStringEncoder("GBK").encode(text); }

QByteArray Utf16(const QString& text, TTextFile::Encoding order)
{
    QByteArray out = order == TTextFile::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        out.append(order == TTextFile::Utf16LE ? low : high).append(order == TTextFile::Utf16LE ? high : low);
    }
    return out;
}

}  // namespace

// A text without a mark is UTF-8 when its bytes are UTF-8 throughout, also
// when a sequence or the first bad byte lies beyond the first chunk; else GBK.
TEST_F(TextFileTest, AnUnmarkedTextIsUtf8OnlyWhenItIsUtf8Throughout)
{
    const QString tianDi = QStringLiteral("天地");
    const QString lianTong = QStringLiteral("联通");
    const struct {
        const char* name;
        QByteArray bytes;
        TTextFile::Encoding encoding;
        QString text;
    } cases[] = {
        {"marked UTF-8", "\xEF\xBB\xBF" + tianDi.toUtf8(), TTextFile::Utf8, tianDi},
        {"UTF-16LE", Utf16(tianDi, TTextFile::Utf16LE), TTextFile::Utf16LE, tianDi},
        {"UTF-16BE", Utf16(tianDi, TTextFile::Utf16BE), TTextFile::Utf16BE, tianDi},
        {"unmarked UTF-8", tianDi.toUtf8(), TTextFile::Utf8, tianDi},
        {"unmarked UTF-8 outside the basic plane", QStringLiteral("a\U00020000b").toUtf8(), TTextFile::Utf8,
         QStringLiteral("a\U00020000b")},
        {"ASCII", "ab", TTextFile::Utf8, QStringLiteral("ab")},
        {"GBK", Gbk(tianDi), TTextFile::Ansi, tianDi},
        // C1 AA CD A8 has the shape of two UTF-8 characters, but C1 only
        // begins an overlong form.
        {"GBK in the shape of UTF-8", Gbk(lianTong), TTextFile::Ansi, lianTong},
        {"GBK after a long stretch of UTF-8 bytes", "abcdefghij" + Gbk(tianDi), TTextFile::Ansi,
         QStringLiteral("abcdefghij") + tianDi},
        {"UTF-8 cut short at the end", tianDi.toUtf8().chopped(1), TTextFile::Ansi, QString()},
        {"a UTF-16 surrogate in UTF-8 form", "a\xED\xA0\x80", TTextFile::Ansi, QString()},
    };
    for (const auto& c : cases) {
        for (int32_t chunk : {4, 5, 7, TTextFile::kReadChunk}) {
            Store(c.bytes);
            TTextFile file(chunk);
            ASSERT_TRUE(file.OpenRead(path)) << c.name;
            EXPECT_EQ(file.encoding(), c.encoding) << c.name << " chunk " << chunk;
            QString text;
            for (QString line; file.ReadLine(line);)
                text += line;
            if (!c.text.isNull()) {
                EXPECT_EQ(text, c.text) << c.name << " chunk " << chunk;
            }
            EXPECT_TRUE(file.Close());
        }
    }
}

// A line longer than the buffer comes in pieces, each of whole characters:
// a UTF-8 or GBK sequence, a UTF-16 unit or a surrogate pair that the
// buffer's end would cut starts the next piece instead.
TEST_F(TextFileTest, ALineLongerThanTheBufferIsCutBetweenCharacters)
{
    const QString wide = QStringLiteral("a天\U00020000地b");
    const QString gbkText = QStringLiteral("a天地b联通");
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-8", "\xEF\xBB\xBF" + wide.toUtf8(), wide},
        {"unmarked UTF-8", wide.toUtf8(), wide},
        {"GBK", Gbk(gbkText), gbkText},
        {"UTF-16LE", Utf16(wide, TTextFile::Utf16LE), wide},
        {"UTF-16BE", Utf16(wide, TTextFile::Utf16BE), wide},
    };
    for (const auto& c : cases) {
        for (int32_t chunk = 4; chunk <= 13; ++chunk) {
            const QStringList pieces = ReadLines(c.bytes, chunk);
            for (const QString& piece : pieces) {
                EXPECT_FALSE(piece.contains(QChar(0xFFFD))) << c.name << " chunk " << chunk;
                EXPECT_FALSE(!piece.isEmpty() && piece.back().isHighSurrogate()) << c.name << " chunk " << chunk;
            }
            EXPECT_EQ(pieces.join(QString()), c.text) << c.name << " chunk " << chunk;
        }
    }
}

// The same at the real buffer's size: a line of 10 MiB in GBK (15 MiB in
// UTF-8), the buffer's end falling inside a character.
TEST_F(TextFileTest, ATenMebibyteLineKeepsEveryCharacter)
{
    QString line;
    for (int32_t i = 0; line.size() < 5 * 1024 * 1024; ++i)
        line += QStringLiteral("天地玄黃");
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"unmarked UTF-8", line.toUtf8(), line},
        {"GBK", "a" + Gbk(line), u'a' + line},  // an odd byte first: the end cuts a pair
    };
    for (const auto& c : cases) {
        const QStringList pieces = ReadLines(c.bytes);
        EXPECT_EQ(pieces.size(), 2) << c.name;
        EXPECT_TRUE(pieces.join(QString()) == c.text) << c.name;
    }
}
