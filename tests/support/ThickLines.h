#pragma once
// A frame line of n pixels, drawn as GDI draws it: n one-pixel lines side
// by side, length long from (10, 10): upright at x = 100 - k, across at
// y = across + k.
#include "platform/Dc.h"

inline void ThickLines(Dc& dc, int32_t n, int32_t length, int32_t across)
{
    for (int32_t k = 0; k < n; ++k) {
        dc.MoveTo(100 - k, 10);
        dc.LineTo(100 - k, 10 + length);
    }
    for (int32_t k = 0; k < n; ++k) {
        dc.MoveTo(10, across + k);
        dc.LineTo(10 + length, across + k);
    }
}
