// Bold text in a face that has no bold member, fallback faces included
// (HanaMinB, which holds 𤣥𤓰𧦬, has only its regular weight): it is drawn
// with the member made for the face, each glyph once, so that a PDF's text
// layer holds each character once, whichever reader reads it (a reader that
// takes every glyph drawn as text read a glyph drawn twice over twice).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/PdfGlyphLog.h"
#include "platform/PdfStructure.h"
#include "platform/PdfTextLayer.h"
#include "support/DrawnPdf.h"

using namespace Qt::StringLiterals;

namespace {

const QString kText = u"自稱𤣥黃子有𤓰與𧦬"_s;

// The text drawn in weight as the page drawing draws it into a PDF
// document, its text layer mended.
QByteArray DrawnDocument(int32_t weight)
{
    PdfGlyphLog log;
    const QByteArray bytes = DrawnPdf(&log, kText, {.weight = weight});
    return bytes + QByteArray::fromStdString(TextLayerUpdate({bytes.constData(), size_t(bytes.size())}, log));
}

// How many glyphs the pages' contents show: Qt's writer shows each with a
// "Tj" of its own.
qsizetype GlyphsShown(const QByteArray& pdf)
{
    const std::optional<PdfStructure> structure = PdfStructure::Read({pdf.constData(), size_t(pdf.size())});
    if (!structure)
        return -1;
    qsizetype shown = 0;
    for (const auto& [object, offset] : structure->Objects()) {
        const std::string_view page = structure->Dictionary(object);
        if (PdfDictionaryValue(page, "/Type") != "/Page")
            continue;
        const std::optional<int64_t> contents = PdfReference(PdfDictionaryValue(page, "/Contents"));
        const std::optional<std::string_view> data = contents ? structure->StreamData(*contents) : std::nullopt;
        if (!data)
            return -1;
        QByteArray packed(4, '\0');
        qToBigEndian<quint32>(1u << 20, packed.data());
        packed.append(data->data(), qsizetype(data->size()));
        const QByteArray drawn =
            PdfDictionaryValue(structure->Dictionary(*contents), "/Filter").empty() ? packed.mid(4) : qUncompress(packed);
        shown += drawn.count(" Tj\n");
    }
    return shown;
}

// The text a reader gives, without white space; empty when it is not
// installed or fails.
QString ReadText(const QStringList& command)
{
    QProcess process;
    process.start(command.front(), command.mid(1));
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).remove(u'\n').remove(u'\f').remove(u' ');
}

}  // namespace

TEST(BoldTextInAPdf, EachCharacterIsDrawnAndReadOnce)
{
    QTemporaryDir dir;
    for (const int32_t weight : {400, 700}) {
        SCOPED_TRACE(weight);
        const QByteArray pdf = DrawnDocument(weight);
        EXPECT_EQ(GlyphsShown(pdf), kText.toUcs4().size());
        const QString path = dir.filePath(u"bold.pdf"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pdf);
        file.close();
        EXPECT_EQ(ReadText({u"pdftotext"_s, path, u"-"_s}), kText);
        if (!QStandardPaths::findExecutable(u"mutool"_s).isEmpty()) {
            EXPECT_EQ(ReadText({u"mutool"_s, u"draw"_s, u"-q"_s, u"-F"_s, u"txt"_s, u"-o"_s, u"-"_s, path}), kText);
        }
    }
}
