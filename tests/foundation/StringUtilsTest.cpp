/*
 * Checks the string helpers with tables of inputs and expected outputs. The helpers cover
 * assignment that reuses a string's own buffer, trimming with different leading and trailing blank
 * sets, splitting, left-to-right replacement, and removal of marked spans and angle tags. They
 * also cover Chinese numerals, code-point counting and slicing over UTF-16 surrogate pairs, and
 * fitting a rectangle to an aspect ratio. Each row prints its input when it fails, so the failing
 * case is named.
 */
#include <gtest/gtest.h>

#include "foundation/text/StringUtils.h"

namespace {

// Gives gtest a std::string, so failure messages show the input text.
std::string Utf8(const QString& s)
{
    return s.toStdString();
}

}  // namespace

// A string that is not shared takes what fits in its own room; a shared one
// is left as it is for whoever shares it.
TEST(AssignInOwnRoom, FillsItsOwnRoomButNeverASharedString)
{
    QString text(QStringLiteral("abcdef"));
    // The literal's data is static; detaching gives text a buffer of its own, whose address can
    // then be compared after assignment.
    text.detach();
    const QChar* room = text.constData();
    // Three characters fit in the six-character buffer, so the buffer is reused and constData
    // stays the same.
    AssignInOwnRoom(text, u"xyz");
    EXPECT_EQ(text, QStringLiteral("xyz"));
    EXPECT_EQ(text.constData(), room);
    // The source overlaps the destination, so "yz" has to be read before it is written over.
    AssignInOwnRoom(text, QStringView(text).sliced(1));
    EXPECT_EQ(text, QStringLiteral("yz")) << "from a part of itself";

    // Sharing the buffer with kept makes text take a new buffer, and kept stays as it was.
    const QString kept = text;
    AssignInOwnRoom(text, u"q");
    EXPECT_EQ(kept, QStringLiteral("yz"));
    EXPECT_EQ(text, QStringLiteral("q"));
    EXPECT_EQ(text.capacity(), 1) << "a new string of exactly the size";
}

TEST(TrimBlanks, LeadingAndTrailingSetsDiffer)
{
    struct Case { const char16_t* text; const char16_t* leading; const char16_t* trailing; };
    // The leading set removes space, tab and U+3000 but not CR; the trailing set also removes CR
    // and LF. Blanks inside the text stay.
    const Case cases[] = {
        {u"\x3000 a", u"a", u"\x3000 a"},
        {u"a\r\n", u"a\r\n", u"a"},
        {u"\ra", u"\ra", u"\ra"},               // CR is not a leading blank
        {u"\t \x3000", u"", u""},
        {u"", u"", u""},
        {u" a b\t\x3000", u"a b\t\x3000", u" a b"},
    };
    for (const Case& c : cases) {
        QString leading = QString::fromUtf16(c.text);
        TrimLeadingBlanks(leading);
        EXPECT_EQ(leading, QString::fromUtf16(c.leading)) << Utf8(QString::fromUtf16(c.text));
        QString trailing = QString::fromUtf16(c.text);
        TrimTrailingBlanks(trailing);
        EXPECT_EQ(trailing, QString::fromUtf16(c.trailing)) << Utf8(QString::fromUtf16(c.text));
    }
}

TEST(SplitByChar, KeepsInnerAndLeadingEmptyPiecesButNotATrailingOne)
{
    struct Case { const char16_t* text; char sep; std::vector<QString> pieces; };
    const Case cases[] = {
        {u"a,,b", ',', {"a", "", "b"}},
        {u",a", ',', {"", "a"}},
        {u"a,b,", ',', {"a", "b"}},
        {u"", ',', {}},
        {u",", ',', {""}},
        {u"abc", '|', {"abc"}},
        {u"1+2+3", '+', {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        // The vector starts with an entry that must survive, since SplitByChar appends to what is
        // already there.
        std::vector<QString> pieces{"kept"};
        SplitByChar(QStringView(c.text), c.sep, pieces);
        std::vector<QString> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << Utf8(QString::fromUtf16(c.text));
    }
}

TEST(ReplaceAllText, ScansLeftToRightWithoutRescanning)
{
    struct Case { const char16_t* text; const char16_t* oldText; const char16_t* newText; const char16_t* expected; };
    // In "aaa" the first "aa" becomes "b" and the scan resumes after the match, so the overlapping
    // second "aa" is never taken.
    const Case cases[] = {
        {u"aaa", u"aa", u"b", u"ba"},
        {u"abab", u"a", u"aa", u"aabaab"},   // replacements are not scanned again
        {u"xyz", u"q", u"r", u"xyz"},
        {u"xyz", u"y", u"y", u"xyz"},
        {u"xyz", u"", u"r", u"xyz"},          // empty old text: a copy, no endless loop
        {u"a-b-", u"-", u"", u"ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAllText(QStringView(c.text), QStringView(c.oldText), QStringView(c.newText)),
                  QString::fromUtf16(c.expected))
            << Utf8(QString::fromUtf16(c.text));
}

TEST(RemoveMarkedSpans, RemovesEachClosedSpanAndCountsThem)
{
    struct Case { const char16_t* text; const char16_t* start; const char16_t* end; const char16_t* expected; int32_t count; };
    // A span needs its start marker before its end marker. An unclosed final start keeps its text,
    // as in a[1]b[2, which gives ab[2 with a count of 1.
    const Case cases[] = {
        {u"x[1]y[2]z", u"[", u"]", u"xyz", 2},
        {u"x[1y", u"[", u"]", u"x[1y", 0},
        {u"x]1[y", u"[", u"]", u"x]1[y", 0},
        {u"a[1]b[2", u"[", u"]", u"ab[2", 1},
        {u"a<!--c-->b<!---->", u"<!--", u"-->", u"ab", 2},
        {u"abc", u"", u"", u"abc", 0},        // two empty markers: nothing, no endless loop
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(RemoveMarkedSpans(text, QStringView(c.start), QStringView(c.end)), c.count) << Utf8(QString::fromUtf16(c.text));
        EXPECT_EQ(text, QString::fromUtf16(c.expected));
    }
}

TEST(StripAngleTags, LeavesAnUnclosedBracket)
{
    struct Case { const char16_t* text; const char16_t* expected; };
    // Each '<' pairs with the first '>' after it: in a<b<c>d> the span <b<c> goes, and the last
    // '>' is left.
    const Case cases[] = {
        {u"a<b>c<d", u"ac<d"},
        {u"<TZ1><M=3>x", u"x"},
        {u"a<b<c>d>", u"ad>"},
        {u"a>b", u"a>b"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf16(c.text);
        StripAngleTags(text);
        EXPECT_EQ(text, QString::fromUtf16(c.expected)) << Utf8(QString::fromUtf16(c.text));
    }
}

TEST(ChineseNumerals, NumbersDigitsAndSingleDigits)
{
    struct Case { int32_t n; const char16_t* expected; };
    // Zeros inside a number are not written: 1005 is 一千五 and 110 is 一百十. Values outside 1 to
    // 99999999 give an empty string.
    const Case numbers[] = {
        {1, u"一"}, {10, u"十"}, {15, u"十五"}, {20, u"二十"}, {110, u"一百十"}, {1005, u"一千五"},
        {1010, u"一千十"}, {10000, u"一万"}, {10010, u"一万十"}, {120000, u"十二万"},
        {99999999, u"九千九百九十九万九千九百九十九"},
        {0, u""}, {-5, u""}, {100000000, u""},
    };
    for (const Case& c : numbers)
        EXPECT_EQ(NumberToChinese(c.n), QString::fromUtf16(c.expected)) << c.n;

    // Only 1 to 9 give a digit; 0 and 10 give an empty string.
    const Case digits[] = {{1, u"一"}, {9, u"九"}, {0, u""}, {10, u""}};
    for (const Case& c : digits)
        EXPECT_EQ(SingleDigitToChinese(c.n), QString::fromUtf16(c.expected)) << c.n;

    // Each ASCII digit maps on its own, 0 to ○, and other characters pass through unchanged.
    EXPECT_EQ(DigitsToChinese(u"2020"), QString::fromUtf16(u"二○二○"));
    EXPECT_EQ(DigitsToChinese(u"第19a"), QString::fromUtf16(u"第一九a"));
}

// U+20000 is the surrogate pair D840 DC00.
TEST(CodePoints, CountOffsetAndCutCountASurrogatePairOnce)
{
    const char16_t text[] = u"a\xD840\xDC00" u"b";
    EXPECT_EQ(CountCodePoints(text, 4), 3);

    struct CountCase { const char16_t* units; int32_t n; int32_t expected; };
    // n counts UTF-16 units to scan; a negative n counts nothing.
    const CountCase counts[] = {
        {u"a\xD840\xDC00" u"b", 4, 3},
        {u"a\xD840\xDC00" u"b", 2, 2},   // a high surrogate in the last unit counts alone
        {u"\xD840", 1, 1},
        {u"\xDC00\xD840", 2, 2},          // a low surrogate alone is a unit
        {u"\xD840<b>", 4, 4},             // a lone high surrogate leaves the "<" after it
        {u"\xD840\xD840\xDC00", 3, 2},     // a high surrogate pairs with a low one only
        {u"", 0, 0},
        {u"ab", -1, 0},
    };
    for (const CountCase& c : counts)
        EXPECT_EQ(CountCodePoints(c.units, c.n), c.expected) << c.n;

    struct OffsetCase { int32_t k; int32_t offset; };
    // Turns k code points into a unit offset: k = 2 passes 'a' and the pair, giving offset 3. k is
    // clamped to 0 at the low end and to the length 4 at the high end.
    const OffsetCase offsets[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 3}, {3, 4}, {9, 4}};
    for (const OffsetCase& c : offsets)
        EXPECT_EQ(CodePointOffset(QStringView(text), c.k), c.offset) << c.k;

    struct MidCase { int32_t start, count; const char16_t* expected; };
    // Start and count are in code points. A count that runs past the end is cut short, and a zero
    // or negative count, or a start past the end, gives an empty string.
    const MidCase mids[] = {
        {1, 1, u"\xD840\xDC00"}, {0, 2, u"a\xD840\xDC00"}, {2, 5, u"b"},
        {1, 0, u""}, {1, -1, u""}, {4, 1, u""},
    };
    for (const MidCase& c : mids)
        EXPECT_EQ(MidByCodePoints(QStringView(text), c.start, c.count), QString::fromUtf16(c.expected))
            << c.start << "," << c.count;

    // A trailing lone high surrogate is a whole code point of its own.
    EXPECT_EQ(MidByCodePoints(u"a\xD840", 1, 1), QString::fromUtf16(u"\xD840"));
    // So is one before any unit but a low surrogate.
    EXPECT_EQ(MidByCodePoints(u"\xD840<b", 1, 1), QString::fromUtf16(u"<"));
    // The lone surrogate and '<' are two code points, ending at unit 2.
    EXPECT_EQ(CodePointOffset(u"\xD840<b", 2), 2);
    // A lone high surrogate advances one unit; a surrogate pair advances two.
    EXPECT_EQ(NextCodePointIndex(u"\xD840<", 0), 1);
    EXPECT_EQ(NextCodePointIndex(u"\xD840\xDC00", 0), 2);
}

TEST(FitRectKeepAspect, CentresAtTheLargestSizeAndKeepsTheAreaForEmptySizes)
{
    struct Case { int32_t w, h; WinRect area; WinRect expected; };
    // 200x100 into a 100x100 area gives width 100 and height 50, centred between 25 and 75. A zero
    // or negative image size, or an area with no width or no height, returns the area unchanged.
    const Case cases[] = {
        {200, 100, {0, 0, 100, 100}, {0, 25, 100, 75}},
        {100, 200, {0, 0, 100, 100}, {25, 0, 75, 100}},
        {50, 50, {10, 20, 110, 220}, {10, 70, 110, 170}},
        {3, 1, {0, 0, 10, 10}, {0, 3, 10, 6}},       // D = 3.33: top 3, height 3
        {0, 100, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {100, -1, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {100, 100, {5, 5, 5, 50}, {5, 5, 5, 50}},    // zero-width area
        {100, 100, {5, 50, 60, 50}, {5, 50, 60, 50}},
    };
    for (const Case& c : cases) {
        const WinRect r = FitRectKeepAspect(c.w, c.h, c.area);
        EXPECT_EQ(r, c.expected) << c.w << "x" << c.h << " -> " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}
