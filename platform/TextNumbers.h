#pragma once
// Numbers in the text forms are read the way C's atoi reads them: leading
// white space, an optional sign, then digits up to the first other character.
// "12abc" is 12, "abc" is 0. QString::toInt would refuse both.
//
// Unlike atoi, a number never wraps: digits past what an int32 holds give
// the nearest end (INT32_MAX or INT32_MIN), and the reader is told so, with
// the number as it was written, to refuse or name it.
#include <cstdint>

#include <QStringView>

struct TTextNumber {
    int32_t value = 0;
    // The digits went past int32; value is the nearest end.
    bool overflowed = false;
    // The number as written: its sign and digits, without what stood
    // around them.
    QStringView written;
};

TTextNumber ReadTextNumber(QStringView text);
// ReadTextNumber's value.
int32_t ParseIntLikeAtoi(QStringView text);
