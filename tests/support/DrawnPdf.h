#pragma once
// A PDF document of our own drawn through the page drawing's Dc, as a print
// draws it: a text a character at a time, in the face of 宋体 at a given
// weight, at 600 dots an inch.
#include <QBuffer>

#include "platform/PdfDc.h"
#include "platform/PdfDocument.h"

struct DrawnPdfOptions {
    int32_t weight = kFontWeightNormal;
};

inline QByteArray DrawnPdf(const QString& text, DrawnPdfOptions options = {})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PdfDocument document(buffer, PdfSetup());
    {
        PdfDc dc(document);
        dc.SelectFont(DcFont{-200, 0, options.weight, false, QStringLiteral("宋体")});
        int x = 200;
        for (const char32_t c : text.toUcs4()) {
            dc.TextOut(x, 400, QString::fromUcs4(&c, 1));
            x += 220;
        }
    }
    document.Finish();
    return bytes;
}
