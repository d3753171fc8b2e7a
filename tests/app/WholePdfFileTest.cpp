#include <gtest/gtest.h>

#include <QBuffer>

#include "app/printing/WholePdfFile.h"
#include "platform/PdfDc.h"
#include "platform/PdfDocument.h"
#include "platform/PdfStructure.h"

namespace {

// A document of a few pages with text and lines, as the print writes one.
QByteArray SmallPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PdfDocument document(buffer, PdfSetup());
    {
        PdfDc dc(document);
        dc.SelectFont(DcFont{-100, 0, kFontWeightNormal, false, QStringLiteral("宋体")});
        for (int page = 0; page < 3; ++page) {
            if (page > 0)
                dc.NewPage();
            dc.TextOut(100, 100 + page * 50, QStringLiteral("學而時習之 %1").arg(page));
            dc.MoveTo(0, 0);
            dc.LineTo(2000, 2000 + page);
        }
    }
    document.Finish();
    return bytes;
}

// An update appended as a writer appends one: a new object, a section for
// it, and a trailer whose /Prev is what the document's end says, whatever
// stands there.
QByteArray WithUpdate(const QByteArray& pdf)
{
    const std::string_view bytes(pdf.constData(), size_t(pdf.size()));
    const qsizetype open = pdf.indexOf("<<", pdf.lastIndexOf("trailer"));
    const qsizetype end = pdf.lastIndexOf("startxref");
    const std::string_view trailer = bytes.substr(size_t(open), size_t(end - open));
    const int64_t size = PdfInteger(PdfDictionaryValue(trailer, "/Size")).value_or(0);
    QByteArray out = pdf;
    const qsizetype object = out.size();
    out += QByteArray::number(size) + " 0 obj\n(added)\nendobj\n";
    const qsizetype xref = out.size();
    out += "xref\n" + QByteArray::number(size) + " 1\n" + QByteArray::number(object).rightJustified(10, '0') +
           " 00000 n \ntrailer\n<< /Size " + QByteArray::number(size + 1) + " /Prev " +
           QByteArray::number(PdfStartXref(bytes)) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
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
        {"with an update appended", WithUpdate(whole), true},
        {"with two updates appended", WithUpdate(WithUpdate(whole)), true},
        {"200 bytes of the body lost, then an update appended", WithUpdate(whole.left(1000) + whole.mid(1200)), false},
        {"a block lost in the table, then an update appended",
         WithUpdate(whole.left(table + 30) + whole.mid(table + 50)), false},
        {"with an update appended, cut", WithUpdate(whole).chopped(30), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWholePdf(c.bytes), c.isWhole) << c.what;
}

}  // namespace
