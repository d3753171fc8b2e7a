/*
 * Implements the UTF-16 helpers: assigning into a string's own buffer, trimming blanks, splitting,
 * replacing, cutting marked spans, Chinese numerals, code-point stepping and aspect-keeping
 * fitting of a rectangle. Every code-point step goes through IsSurrogatePairAt or
 * NextCodePointIndex, so a lone surrogate always counts as one code point. NumberToChinese splits
 * a number into a 万 group and a group below 10,000, and NumeralBelow10000 writes each group from
 * the digit table through SingleDigitToChinese.
 */
#include "foundation/text/StringUtils.h"

#include <array>
#include <cstring>

namespace {

// Indexed by digit − 1; zero has no entry here.
constexpr std::array<char16_t, 9> kChineseDigits = {u'一', u'二', u'三', u'四', u'五', u'六', u'七', u'八', u'九'};


// The numeral of 1 … 9,999 without the numeral for zero: 千 and 百 places
// with their digit, 十 with its digit only from 2 up, then the units digit.
QString NumeralBelow10000(int32_t n)
{
    struct Place { int32_t value; char16_t name; };
    static constexpr Place kPlaces[] = {{1000, u'千'}, {100, u'百'}};
    QString numeral;
    for (const Place& place : kPlaces) {
        // A zero place is skipped and no zero numeral is written: 1005 gives 一千 and then, with 百
        // and 十 skipped, 五, so 一千五.
        const int32_t digit = n / place.value % 10;
        if (digit != 0)
            numeral += SingleDigitToChinese(digit) + QChar(place.name);
        n %= place.value;
    }
    const int32_t tens = n / 10;
    if (tens != 0) {
        // A tens digit of 1 gives a bare 十: 15 is 十五, 25 is 二十五.
        if (tens >= 2)
            numeral += SingleDigitToChinese(tens);
        numeral += u'十';
    }
    // A units digit of 0 adds nothing, because SingleDigitToChinese(0) is empty: 110 gives 一百十.
    numeral += SingleDigitToChinese(n % 10);
    return numeral;
}

}  // namespace

void AssignInOwnRoom(QString& text, QStringView from)
{
    // Only an unshared buffer with room for from.size() units is reused; otherwise from is copied
    // into a new string.
    if (!text.isDetached() || text.capacity() < from.size()) {
        text = from.toString();
        return;
    }
    // from may lie in text itself.
    std::memmove(text.data(), from.data(), size_t(from.size()) * sizeof(QChar));
    // Shrinking or growing within the capacity keeps the buffer, so no allocation happens.
    text.resize(from.size());
}

bool IsLeadingBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\x3000';
}

bool IsTrailingBlank(QChar c)
{
    return IsLeadingBlank(c) || c == u'\r' || c == u'\n';
}

void TrimLeadingBlanks(QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && IsLeadingBlank(text[i]))
        ++i;
    text.remove(0, i);
}

void TrimTrailingBlanks(QString& text)
{
    qsizetype n = text.size();
    // Stops at the first unit from the end that is not a blank, so blanks inside the text stay.
    while (n > 0 && IsTrailingBlank(text[n - 1]))
        --n;
    text.truncate(n);
}

void SplitByChar(QStringView text, char separator, std::vector<QString>& pieces)
{
    // The separator is widened by its byte value, so a negative char gives U+0080 … U+00FF rather
    // than a sign-extended unit.
    const QChar sep{char16_t(uint8_t(separator))};
    qsizetype from = 0;
    // The loop ends once from reaches the end, which is why a trailing separator adds no empty
    // piece and an empty text adds none.
    while (from < text.size()) {
        const qsizetype at = text.indexOf(sep, from);
        if (at < 0) {
            pieces.push_back(text.mid(from).toString());
            return;
        }
        pieces.push_back(text.mid(from, at - from).toString());
        from = at + 1;
    }
}

QString ReplaceAllText(QStringView text, QStringView oldText, QStringView newText)
{
    // An empty oldText would be found at the same place forever.
    if (oldText.isEmpty() || oldText == newText)
        return text.toString();
    QString result;
    qsizetype from = 0;
    // The search resumes after each match, so matches never overlap: "aaa" with "aa" replaced by
    // "b" gives "ba".
    for (qsizetype at; (at = text.indexOf(oldText, from)) >= 0; from = at + oldText.size()) {
        result += text.mid(from, at - from);
        result += newText;
    }
    result += text.mid(from);
    return result;
}

int32_t RemoveMarkedSpans(QString& text, QStringView startMarker, QStringView endMarker)
{
    // Two empty markers would match an empty span at the same place forever.
    if (startMarker.isEmpty() && endMarker.isEmpty())
        return 0;
    QString result;
    int32_t count = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(startMarker, from);
        if (start < 0)
            break;
        // The end marker is looked for only after the start marker. A start with no end after it
        // stops the scan, so any later start markers stay as well.
        const qsizetype end = text.indexOf(endMarker, start + startMarker.size());
        if (end < 0)
            break;
        result += QStringView(text).mid(from, start - from);
        from = end + endMarker.size();
        ++count;
    }
    // With nothing removed, text is left as it was and not rebuilt.
    if (count == 0)
        return 0;
    result += QStringView(text).mid(from);
    text = result;
    return count;
}

void StripAngleTags(QString& text)
{
    RemoveMarkedSpans(text, u"<", u">");
}

QString NumberToChinese(int32_t n)
{
    // The upper bound keeps n / 10000 at most 9,999, which NumeralBelow10000 can write.
    if (n < 1 || n > 99999999)
        return QString();
    if (n < 10000)
        return NumeralBelow10000(n);
    // 150005 gives 十五 + 万 + 五, that is 十五万五; 120000 gives 十二万 with nothing after 万.
    QString numeral = NumeralBelow10000(n / 10000) + u'万';
    if (n % 10000 > 0)
        numeral += NumeralBelow10000(n % 10000);
    return numeral;
}

QString SingleDigitToChinese(int32_t digit)
{
    if (digit < 1 || digit > 9)
        return QString();
    return QString(QChar(kChineseDigits[size_t(digit - 1)]));
}

QString DigitsToChinese(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c == u'0')
            result += u'\x25CB';
        else if (c >= u'1' && c <= u'9')
            result += kChineseDigits[size_t(c.unicode() - u'1')];
        else
            result += c;
    }
    return result;
}

int32_t CountCodePoints(const char16_t* units, int32_t n)
{
    int32_t count = 0;
    // count grows once per step; a high surrogate as the last unit has no partner and counts as
    // one.
    for (int32_t i = 0; i < n; ++count)
        i += IsSurrogatePairAt(units, n, i) ? 2 : 1;
    return count;
}

int32_t CodePointOffset(QStringView text, int32_t k)
{
    qsizetype i = 0;
    // A k past the last code point gives text.size().
    for (int32_t j = 0; j < k && i < text.size(); ++j)
        i = NextCodePointIndex(text, i);
    return int32_t(i);
}

QStringView MidViewByCodePoints(QStringView text, int32_t start, int32_t count)
{
    if (count <= 0)
        return QStringView();
    // A start past the end gives from == text.size() and so an empty view.
    const qsizetype from = CodePointOffset(text, start);
    qsizetype to = from;
    for (int32_t j = 0; j < count && to < text.size(); ++j)
        to = NextCodePointIndex(text, to);
    return text.mid(from, to - from);
}

QString MidByCodePoints(QStringView text, int32_t start, int32_t count)
{
    return MidViewByCodePoints(text, start, count).toString();
}

WinRect FitRectKeepAspect(int32_t w, int32_t h, const WinRect& area)
{
    const double areaW = double(area.right) - double(area.left);
    const double areaH = double(area.bottom) - double(area.top);
    if (w <= 0 || h <= 0 || areaW <= 0 || areaH <= 0)
        return area;
    WinRect fit = area;
    // Compares how much each side must shrink: when the height ratio is smaller, the picture fills
    // the width and is centred vertically. For 200 x 100 into (0, 0, 100, 100): 1 < 2, d = 50, top
    // = 25.5 truncated to 25, bottom = 75.
    if (h / areaH < w / areaW) {
        const double d = areaW * h / w;
        fit.top = int32_t((areaH - d) * 0.5 + area.top + 0.5);
        fit.bottom = fit.top + int32_t(d + 0.5);
    } else {
        const double d = areaH * w / h;
        fit.left = int32_t((areaW - d) * 0.5 + area.left + 0.5);
        fit.right = fit.left + int32_t(d + 0.5);
    }
    return fit;
}
