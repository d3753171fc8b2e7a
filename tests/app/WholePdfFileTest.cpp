#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "app/printing/WholePdfFile.h"

namespace {

// A document of a few pages with text and lines, as the print writes one.
QByteArray SmallPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    QPainter painter(&pdf);
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            pdf.newPage();
        painter.drawText(100, 100 + page * 50, QStringLiteral("學而時習之 %1").arg(page));
        painter.drawLine(0, 0, 2000, 2000 + page);
    }
    painter.end();
    return bytes;
}

// What a lost write (a full disk part way) leaves of a document: only a
// document written to its end, with nothing lost on the way, is whole.
TEST(WholePdfFile, OnlyADocumentWrittenToItsEndIsWhole)
{
    const QByteArray whole = SmallPdf();
    ASSERT_GT(whole.size(), 2000);
    const qsizetype table = whole.lastIndexOf("\nxref\n") + 1;
    ASSERT_GT(table, 0);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool isWhole;
    };
    const Case cases[] = {
        {"whole", whole, true},
        {"without its last line end", whole.chopped(1), true},
        {"cut by seven bytes", whole.chopped(7), false},
        {"cut in half", whole.left(whole.size() / 2), false},
        {"a block lost in the middle", whole.left(1000) + whole.mid(1512), false},
        {"a block lost in the table", whole.left(table + 30) + whole.mid(table + 50), false},
        {"the start lost", whole.mid(512), false},
        {"empty", QByteArray(), false},
        {"more after its end", whole + "garbage", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWholePdf(c.bytes), c.isWhole) << c.what;
}

}  // namespace
