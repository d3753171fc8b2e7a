/*
 * Reads an atoi-style int32 from text, saturating at the nearest end instead of wrapping and
 * reporting the overflow along with the written span.
 */
#include "platform/TextNumbers.h"

#include <limits>

TTextNumber ReadTextNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Skips a space and \t through \r, the white space C's isspace knows in the C locale.
    while (i < n && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    const qsizetype from = i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The magnitude of the nearest end: one more below zero than above.
    const uint32_t limit = negative ? uint32_t(std::numeric_limits<int32_t>::max()) + 1u
                                    : uint32_t(std::numeric_limits<int32_t>::max());
    TTextNumber number;
    uint32_t magnitude = 0;
    const qsizetype digits = i;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const uint32_t digit = uint32_t(text[i].unicode() - u'0');
        // This refuses a digit before the multiply could pass limit. For example, above zero with
        // magnitude 214748364, the digit 8 gives (2147483647-8)/10 = 214748363, so it overflows,
        // while 7 gives 214748364 and is taken. Later digits are still consumed.
        if (magnitude > (limit - digit) / 10u)
            number.overflowed = true;
        else
            magnitude = magnitude * 10u + digit;
    }
    if (number.overflowed)
        magnitude = limit;
    // Unsigned negation makes a magnitude of 2147483648 come out as INT32_MIN without signed
    // overflow.
    number.value = negative ? int32_t(0u - magnitude) : int32_t(magnitude);
    // This is empty when no digit follows, as for "abc" or a lone "-"; otherwise the span begins
    // at the sign.
    number.written = i > digits ? text.mid(from, i - from) : QStringView();
    return number;
}

int32_t ParseIntLikeAtoi(QStringView text) { return ReadTextNumber(text).value; }
