// The text layer of a PDF file drawn through the page drawing's Dc: the
// characters beyond the basic plane that Qt's PDF writer leaves out of its
// ToUnicode maps are added by an update appended to the document, which
// pdftotext then reads; a document the log does not describe is left as
// it is.
#include <gtest/gtest.h>

#include <QFile>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/PdfGlyphLog.h"
#include "platform/PdfStructure.h"
#include "platform/PdfTextLayer.h"
#include "support/DrawnPdf.h"

using namespace Qt::StringLiterals;

namespace {

const QString kText = u"自稱𤣥黃子有𤓰與𧦬"_s;

// The text drawn a character at a time, as the page drawing draws it, into
// a PDF document; the glyphs go into log.
QByteArray DrawnDocument(PdfGlyphLog* log, const QString& text = kText,
                         QPagedPaintDevice::PdfVersion version = QPagedPaintDevice::PdfVersion_1_4)
{
    return DrawnPdf(log, text, {.version = version});
}

// The document with the update appended.
QByteArray Mended(const QByteArray& pdf, const PdfGlyphLog& log)
{
    return pdf + QByteArray::fromStdString(TextLayerUpdate(std::string_view(pdf.constData(), size_t(pdf.size())), log));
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
    const QByteArray mended = Mended(pdf, log);
    EXPECT_GT(mended.size(), pdf.size());  // an update appended
    EXPECT_EQ(PdfText(dir, mended), kText);
    // Nothing more to mend the second time round.
    EXPECT_EQ(PdfText(dir, Mended(mended, log)), kText);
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
    EXPECT_EQ(Mended(pdf, more), pdf);
    EXPECT_EQ(Mended(pdf, PdfGlyphLog()), pdf);
    const QByteArray notPdf = "not a PDF";
    EXPECT_EQ(Mended(notPdf, drawn), notPdf);
}

// The update's trailer keeps every key of the trailer before it, the
// document's /ID of a PDF/A file among them, and sets its own /Size and
// /Prev.
TEST(PdfTextLayer, TheUpdateKeepsTheKeysOfTheTrailerBefore)
{
    PdfGlyphLog log;
    const QByteArray pdf = DrawnDocument(&log, kText, QPagedPaintDevice::PdfVersion_A1b);
    const QByteArray mended = Mended(pdf, log);
    const std::optional<PdfStructure> before = PdfStructure::Read({pdf.constData(), size_t(pdf.size())});
    const std::optional<PdfStructure> after = PdfStructure::Read({mended.constData(), size_t(mended.size())});
    ASSERT_TRUE(before && after);
    ASSERT_EQ(after->Sections().size(), 2u);
    const std::string_view id = PdfDictionaryValue(before->LastTrailer(), "/ID");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(PdfDictionaryValue(after->LastTrailer(), "/ID"), id);
    const auto keys = PdfDictionaryEntries(before->LastTrailer());
    ASSERT_TRUE(keys);
    for (const auto& [key, value] : *keys) {
        if (key == "/Size")
            continue;
        EXPECT_EQ(PdfDictionaryValue(after->LastTrailer(), key), value) << key;
    }
    EXPECT_EQ(PdfInteger(PdfDictionaryValue(after->LastTrailer(), "/Prev")), before->StartXref());
}
