#include "app/printing/WholePdfFile.h"

#include <algorithm>

#include <QFile>

namespace {

// One entry of the cross-reference table: "oooooooooo ggggg n \n".
constexpr qsizetype kEntrySize = 20;
// The trailer's end is looked for in this many last bytes.
constexpr qsizetype kTailSize = 1024;

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The unsigned decimal at `at` (after spaces), moving past it; -1 without one.
qint64 NumberAt(QByteArrayView text, qsizetype& at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    qint64 value = -1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = (value < 0 ? 0 : value * 10) + (text[at] - '0');
    return value;
}

// Where the cross-reference table begins, from "startxref N %%EOF" at the end.
qint64 TableOffset(QByteArrayView pdf)
{
    const qsizetype from = std::max<qsizetype>(0, pdf.size() - kTailSize);
    const QByteArrayView tail = pdf.sliced(from);
    const qsizetype mark = tail.lastIndexOf(QByteArrayView("startxref"));
    if (mark < 0)
        return -1;
    qsizetype at = mark + 9;
    const qint64 offset = NumberAt(tail, at);
    while (at < tail.size() && IsSpace(tail[at]))
        ++at;
    if (!tail.sliced(at).startsWith(QByteArrayView("%%EOF")))
        return -1;
    for (at += 5; at < tail.size(); ++at)
        if (!IsSpace(tail[at]))
            return -1;
    return offset;
}

// Object `number` begins at `offset`: "number generation obj".
bool ObjectAt(QByteArrayView pdf, qint64 offset, qint64 number)
{
    if (offset <= 0 || offset >= pdf.size())
        return false;
    qsizetype at = qsizetype(offset);
    return NumberAt(pdf, at) == number && NumberAt(pdf, at) >= 0 &&
           pdf.sliced(at).startsWith(QByteArrayView(" obj"));
}

}  // namespace

bool IsWholePdf(QByteArrayView pdf)
{
    if (!pdf.startsWith(QByteArrayView("%PDF-")))
        return false;
    const qint64 table = TableOffset(pdf);
    if (table <= 0 || table >= pdf.size() || !pdf.sliced(qsizetype(table)).startsWith(QByteArrayView("xref")))
        return false;
    qsizetype at = qsizetype(table) + 4;
    // Sections of "first count" and their entries, up to the trailer.
    for (;;) {
        while (at < pdf.size() && IsSpace(pdf[at]))
            ++at;
        if (at >= pdf.size())
            return false;
        if (pdf.sliced(at).startsWith(QByteArrayView("trailer")))
            return true;
        const qint64 first = NumberAt(pdf, at);
        const qint64 count = NumberAt(pdf, at);
        while (at < pdf.size() && IsSpace(pdf[at]))
            ++at;
        if (first < 0 || count < 0 || at + count * kEntrySize > pdf.size())
            return false;
        for (qint64 k = 0; k < count; ++k, at += kEntrySize) {
            const QByteArrayView entry = pdf.sliced(at, kEntrySize);
            qsizetype digits = 0;
            const qint64 offset = NumberAt(entry, digits);
            if (entry[17] == 'n' && !ObjectAt(pdf, offset, first + k))
                return false;
            if (entry[17] != 'n' && entry[17] != 'f')
                return false;
        }
    }
}

bool IsWholePdfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const uchar* data = file.map(0, file.size());
    if (!data)
        return false;
    const bool whole = IsWholePdf(QByteArrayView(reinterpret_cast<const char*>(data), file.size()));
    file.unmap(const_cast<uchar*>(data));
    return whole;
}
