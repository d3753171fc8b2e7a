/*
 * Formats numbers for PDF content by scaling to a fixed count of decimals, rounding to an integer
 * and writing it without trailing zeros, each followed by a space.
 */
#include "platform/PdfNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr int kMostDecimals = 6;

}  // namespace

void AppendPdfInteger(std::string& out, int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
    out += ' ';
}

double PdfRounded(double value, int decimals)
{
    // decimals is clamped to 0..6 so it always indexes the table of powers.
    const double scale = double(kPowersOfTen[std::clamp(decimals, 0, kMostDecimals)]);
    return double(std::llround(value * scale)) / scale;
}

void AppendPdfNumber(std::string& out, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMostDecimals);
    int64_t scaled = std::llround(value * double(kPowersOfTen[decimals]));
    // -0.25 with 2 decimals: scaled is -25, written as '-' then 25, whole 0 and fraction 25,
    // giving "-.25 ".
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    const int64_t whole = scaled / kPowersOfTen[decimals];
    int64_t fraction = scaled % kPowersOfTen[decimals];
    char digits[32];
    char* end = digits;
    // ".5" for 0.5: a reader takes either.
    if (whole != 0 || fraction == 0)
        end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    if (fraction != 0) {
        // 1.5 with 2 decimals: fraction 50 trims to 5 with one decimal left, giving "1.5 ".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --decimals;
        }
        *end++ = '.';
        for (int i = decimals - 1; i >= 0; --i)
            *end++ = char('0' + fraction / kPowersOfTen[i] % 10);
    }
    out.append(digits, end);
    out += ' ';
}
