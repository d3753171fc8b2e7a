#include <gtest/gtest.h>

#include "support/ScratchFiles.h"

#include <QFile>
#include <QRegularExpression>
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

// The decoder may give one U+FFFD or several for one stretch of bad bytes:
// a run of them counts as one.
QString OneForEachRun(QString text)
{
    static const QRegularExpression run(QStringLiteral("\uFFFD+"));
    return text.replace(run, QStringLiteral("\uFFFD"));
}

}  // namespace

// A text without a mark is UTF-8 when its bytes are mostly UTF-8 over the
// whole file, also when a sequence or a bad byte lies beyond the first
// chunk; else GBK. Bytes that could not be decoded are U+FFFD, and the first
// line that held any is kept (the pieces of a line cut by the buffer count
// as that line).
TEST_F(TextFileTest, AnUnmarkedTextIsUtf8WhenItIsMostlyUtf8)
{
    const QString tianDi = QStringLiteral("天地");
    const QString lianTong = QStringLiteral("联通");
    const QString verse = QStringLiteral("天地玄黃，宇宙洪荒。日月盈昃，辰宿列張。\n").repeated(4);
    const QString gbkLine = QStringLiteral("子曰：學而時習之");
    const QString bad = QStringLiteral("\uFFFD");
    const int32_t any = -1;  // a file the decoder reads with replacements of its own
    const struct {
        const char* name;
        QByteArray bytes;
        TTextFile::Encoding encoding;
        QString text;  // null: not looked at
        int32_t replacedLine;
    } cases[] = {
        {"marked UTF-8", "\xEF\xBB\xBF" + tianDi.toUtf8(), TTextFile::Utf8, tianDi, 0},
        {"marked UTF-8 with a bad byte", "\xEF\xBB\xBF" + tianDi.toUtf8() + "\na\xFF", TTextFile::Utf8,
         tianDi + "a" + bad, 2},
        {"UTF-16LE", Utf16(tianDi, TTextFile::Utf16LE), TTextFile::Utf16LE, tianDi, 0},
        {"UTF-16BE", Utf16(tianDi, TTextFile::Utf16BE), TTextFile::Utf16BE, tianDi, 0},
        {"unmarked UTF-8", tianDi.toUtf8(), TTextFile::Utf8, tianDi, 0},
        {"unmarked UTF-8 outside the basic plane", QStringLiteral("a\U00020000b").toUtf8(), TTextFile::Utf8,
         QStringLiteral("a\U00020000b"), 0},
        {"U+FFFD written in UTF-8 is no replacement", QStringLiteral("天\uFFFD地").toUtf8(), TTextFile::Utf8,
         QStringLiteral("天\uFFFD地"), 0},
        {"ASCII", "ab", TTextFile::Utf8, QStringLiteral("ab"), 0},
        {"GBK", Gbk(tianDi), TTextFile::Ansi, tianDi, 0},
        // C1 AA CD A8 has the shape of two UTF-8 characters, but C1 only
        // begins an overlong form.
        {"GBK in the shape of UTF-8", Gbk(lianTong), TTextFile::Ansi, lianTong, 0},
        {"GBK after a long stretch of UTF-8 bytes", "abcdefghij" + Gbk(tianDi), TTextFile::Ansi,
         QStringLiteral("abcdefghij") + tianDi, 0},
        {"GBK with a lead byte alone at the end", Gbk(tianDi) + "\n\xC9", TTextFile::Ansi, tianDi + bad, 2},
        {"GBK lines", Gbk(verse + gbkLine), TTextFile::Ansi, QString(verse + gbkLine).remove(u'\n'), 0},
        {"UTF-8 cut short at the end", tianDi.toUtf8().chopped(1), TTextFile::Ansi, QString(), any},
        {"a UTF-16 surrogate in UTF-8 form", "a\xED\xA0\x80", TTextFile::Ansi, QString(), any},
        // Mostly UTF-8: read as UTF-8, the bad bytes replaced.
        {"UTF-8 with one GBK line", verse.toUtf8() + Gbk(gbkLine) + "\n" + verse.toUtf8(), TTextFile::Utf8,
         QString(), 5},
        {"UTF-8 with a stray FF", verse.toUtf8() + "\xFF" + verse.toUtf8(), TTextFile::Utf8,
         QString(verse + bad + verse).remove(u'\n'), 5},
        {"UTF-8 with an overlong form", verse.toUtf8() + "\xE0\x80\x80", TTextFile::Utf8,
         QString(verse).remove(u'\n') + bad, 5},
        {"UTF-8 cut short at the end of a long text", verse.toUtf8() + tianDi.toUtf8().chopped(1), TTextFile::Utf8,
         QString(verse).remove(u'\n') + QStringLiteral("天") + bad, 5},
        {"UTF-8 cut short inside a line", verse.toUtf8() + "\xE5\xA4" "a\n", TTextFile::Utf8,
         QString(verse).remove(u'\n') + bad + u'a', 5},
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
                EXPECT_EQ(OneForEachRun(text).toStdString(), c.text.toStdString()) << c.name << " chunk " << chunk;
            }
            if (c.replacedLine != any) {
                EXPECT_EQ(file.FirstReplacedLine(), c.replacedLine) << c.name << " chunk " << chunk;
            }
            EXPECT_TRUE(file.Close());
            if (c.replacedLine != any) {
                EXPECT_EQ(file.FirstReplacedLine(), c.replacedLine) << c.name << " kept after Close";
            }
        }
    }
}

// The one GBK line as it would come after three copies of the sample text.
TEST_F(TextFileTest, OneGbkLineInAUtf8TextIsReplacedAlone)
{
    QFile sample(QStringLiteral(VELLUMOR_SAMPLES "/sample.txt"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray utf8 = sample.readAll();
    ASSERT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    utf8.remove(0, 3);
    if (!utf8.endsWith('\n'))
        utf8 += "\r\n";
    const QByteArray bytes = utf8.repeated(3) + Gbk(QStringLiteral("子曰：學而時習之")) + "\r\n" + utf8;
    const QStringList sampleLines = ReadLines(utf8);
    const QStringList lines = ReadLines(bytes);
    QStringList expected = sampleLines + sampleLines + sampleLines;
    const qsizetype gbkAt = expected.size();
    expected << lines.value(gbkAt);
    expected += sampleLines;
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(lines[gbkAt].contains(QChar(0xFFFD)));
    EXPECT_FALSE(lines[gbkAt].contains(QStringLiteral("學")));
    TTextFile file;
    ASSERT_TRUE(file.OpenRead(path));
    for (QString line; file.ReadLine(line);) {
    }
    EXPECT_EQ(file.encoding(), TTextFile::Utf8);
    EXPECT_EQ(file.FirstReplacedLine(), gbkAt + 1);
}

// Past the first chunk of the real buffer: a 9 MB UTF-8 text whose one
// GBK line, and another whose stray byte, lie beyond its first 8 MiB, one
// right at the chunk's end, cutting a sequence short there.
TEST_F(TextFileTest, ABadLinePastTheFirstChunkLeavesTheRestUtf8)
{
    const QByteArray line = QStringLiteral("天地玄黃，宇宙洪荒。日月盈昃，辰宿列張。").toUtf8() + "\n";
    const qsizetype before = TTextFile::kReadChunk / line.size();
    const QByteArray head = line.repeated(before);
    const QByteArray tail = line.repeated((1024 * 1024) / line.size());
    // Pads the head so that the bad bytes begin at the chunk's last byte.
    const QByteArray pad(TTextFile::kReadChunk - head.size() - 1, 'a');
    const struct {
        const char* name;
        QByteArray bad;
        bool onlyReplaced;
    } cases[] = {
        {"GBK line", Gbk(QStringLiteral("子曰：學而時習之")), false},
        {"stray FF", "\xFF", true},
        {"sequence cut short at the chunk's end", "\xE5", true},
        {"sequence cut short across the chunk's end", "\xE5\xA4", true},
    };
    for (const auto& c : cases) {
        Store(head + pad + c.bad + "\n" + tail);
        TTextFile file;
        ASSERT_TRUE(file.OpenRead(path));
        EXPECT_EQ(file.encoding(), TTextFile::Utf8) << c.name;
        QStringList lines;
        for (QString read; file.ReadLine(read);)
            lines << read;
        EXPECT_EQ(file.FirstReplacedLine(), before + 1) << c.name;
        ASSERT_EQ(lines.size(), before + 1 + tail.count('\n')) << c.name;
        const QString whole = QString::fromUtf8(line.chopped(1));
        EXPECT_EQ(lines.count(whole), lines.size() - 1) << c.name << ": every other line whole";
        EXPECT_TRUE(lines[before].startsWith(QString::fromLatin1(pad))) << c.name;
        const QString rest = lines[before].mid(pad.size());
        EXPECT_TRUE(rest.contains(QChar(0xFFFD))) << c.name;
        if (c.onlyReplaced) {
            EXPECT_EQ(rest.count(QChar(0xFFFD)), rest.size()) << c.name;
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
