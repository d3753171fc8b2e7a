// The text layer of a PDF file drawn through the page drawing's Dc: the
// characters beyond the basic plane that Qt's PDF writer leaves out of its
// ToUnicode maps are added by an update appended to the document, which
// pdftotext then reads; a document the log does not describe is left as
// it is.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/PainterDc.h"
#include "platform/PdfGlyphLog.h"
#include "platform/PdfTextLayer.h"

using namespace Qt::StringLiterals;

namespace {

const QString kText = u"自稱𤣥黃子有𤓰與𧦬"_s;

// The text drawn a character at a time, as the page drawing draws it, into
// a PDF document; the glyphs go into log.
QByteArray DrawnDocument(PdfGlyphLog* log, const QString& text = kText)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        QPainter painter(&pdf);
        PainterDc dc(painter, PainterDc::Options{.printing = true, .glyphLog = log});
        dc.SelectFont(DcFont{-200, 0, 400, false, u"宋体"_s});
        int x = 200;
        for (const uint c : text.toUcs4()) {
            dc.TextOut(x, 400, QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
            x += 220;
        }
    }
    return bytes;
}

QString PdfText(const QTemporaryDir& dir, const QByteArray& pdf)
{
    const QString path = dir.filePath(u"text.pdf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    process.start(u"pdftotext"_s, {path, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).remove(u'\n').remove(u'\f').remove(u' ');
}

}  // namespace

TEST(PdfTextLayer, CharactersBeyondTheBasicPlaneAreRead)
{
    QTemporaryDir dir;
    PdfGlyphLog log;
    const QByteArray pdf = DrawnDocument(&log);
    ASSERT_NE(PdfText(dir, pdf), kText);  // as Qt writes it
    const QByteArray mended = WithTextBeyondTheBasicPlane(pdf, log);
    EXPECT_TRUE(mended.startsWith(pdf));  // an update appended
    EXPECT_EQ(PdfText(dir, mended), kText);
    // Nothing more to mend the second time round.
    EXPECT_EQ(PdfText(dir, WithTextBeyondTheBasicPlane(mended, log)), kText);
}

// A log of other glyphs (one more beyond the basic plane than the document
// drew) cannot say which number is which glyph: nothing is added. Nor to
// what is no PDF.
TEST(PdfTextLayer, ADocumentTheLogDoesNotDescribeStaysAsItIs)
{
    PdfGlyphLog drawn;
    const QByteArray pdf = DrawnDocument(&drawn);
    PdfGlyphLog more;
    DrawnDocument(&more, kText + u"𤣦"_s);
    EXPECT_EQ(WithTextBeyondTheBasicPlane(pdf, more), pdf);
    EXPECT_EQ(WithTextBeyondTheBasicPlane(pdf, PdfGlyphLog()), pdf);
    const QByteArray notPdf = "not a PDF";
    EXPECT_EQ(WithTextBeyondTheBasicPlane(notPdf, drawn), notPdf);
}
