/*
 * Checks the Windows-style integer helpers: MulDiv's rounding and wide product, atoi-like parsing
 * that clamps on overflow instead of wrapping, ColorRef's byte order, and WinRect's conversion to
 * QRect with exclusive right and bottom edges.
 */
#include <gtest/gtest.h>

#include "platform/TextNumbers.h"
#include "platform/WinTypes.h"

TEST(MulDiv, RoundsHalfAwayFromZeroWithWideIntermediate)
{
    struct Case { int32_t a, b, c, expected; };
    // 2000000000 * 3 is 6000000000, past INT32_MAX (2147483647), so 1500000000 comes out only if
    // the product is formed wider before dividing by 4.
    const Case cases[] = {
        {10, 1, 4, 3},          // 2.5 -> 3
        {-10, 1, 4, -3},        // -2.5 -> -3
        {9, 1, 4, 2},           // 2.25 -> 2
        {1200, 72, 96, 900},    // font size in points
        {2000000000, 3, 4, 1500000000},  // product beyond 32 bits
        {5, 7, 0, -1},          // zero divisor
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(ParseIntLikeAtoi, ReadsLeadingDigitsOnly)
{
    struct Case { const char16_t* text; int32_t expected; };
    // Leading spaces, tabs and newlines and one sign are skipped, then digits are read up to the
    // first non-digit; a space between sign and digit ends the number at once, so "- 3" reads 0.
    const Case cases[] = {
        {u"12abc", 12}, {u"abc", 0}, {u"", 0}, {u"  -45", -45}, {u"+7,", 7},
        {u"\t\n3", 3}, {u"- 3", 0}, {u"00032", 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIntLikeAtoi(QStringView(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// A number past int32 never wraps: it reads as the nearest end, said so,
// with the number as it was written.
TEST(ParseIntLikeAtoi, NeverWrapsPastInt32)
{
    struct Case {
        const char16_t* text;
        int32_t value;
        bool overflowed;
        const char16_t* written;
    };
    // 4294967296 and 4294967297 are 2^32 and 2^32 + 1, which a 32-bit wrap would turn into 0 and
    // 1; both must clamp to INT32_MAX. The written view keeps the sign and leading zeros, drops
    // the spaces and trailing text around them, and is empty when no digit follows.
    const Case cases[] = {
        {u"2147483647", INT32_MAX, false, u"2147483647"},
        {u"-2147483648", INT32_MIN, false, u"-2147483648"},
        {u"2147483648", INT32_MAX, true, u"2147483648"},
        {u"-2147483649", INT32_MIN, true, u"-2147483649"},
        {u"4294967296", INT32_MAX, true, u"4294967296"},
        {u"4294967297", INT32_MAX, true, u"4294967297"},
        {u"99999999999999999999", INT32_MAX, true, u"99999999999999999999"},
        {u"-99999999999999999999", INT32_MIN, true, u"-99999999999999999999"},
        {u" +4294967297,X", INT32_MAX, true, u"+4294967297"},
        {u"0000000000000000000000042", 42, false, u"0000000000000000000000042"},
        {u"-", 0, false, u""},
        {u"x12", 0, false, u""},
    };
    for (const Case& c : cases) {
        const TTextNumber number = ReadTextNumber(QStringView(c.text));
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(number.value, c.value);
        EXPECT_EQ(ParseIntLikeAtoi(QStringView(c.text)), c.value);
        EXPECT_EQ(number.overflowed, c.overflowed);
        EXPECT_EQ(number.written.toString(), QString::fromUtf16(c.written));
    }
}

TEST(ColorRef, StoresRedInTheLowByte)
{
    // Red goes to bits 0-7, green to 8-15 and blue to 16-23, so (0x12, 0x34, 0x56) reads
    // 0x00563412 with a zero top byte.
    const ColorRef c = Rgb(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x00563412u);
    EXPECT_EQ(ToQColor(c), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), c);
}

TEST(WinRect, ConvertsWithExclusiveEdges)
{
    const WinRect r{10, 20, 110, 70};
    // Right and bottom lie one past the last pixel, so the width is 110 - 10 = 100 and the height
    // 70 - 20 = 50, and converting back restores the same four edges.
    EXPECT_EQ(r.ToQRect(), QRect(10, 20, 100, 50));
    EXPECT_EQ(WinRect::FromQRect(r.ToQRect()), r);
}
