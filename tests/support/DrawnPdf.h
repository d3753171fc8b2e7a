#pragma once
// A PDF document drawn through the page drawing's Dc, as a print draws it:
// a text a character at a time, in the face of 宋体 at a given weight.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "platform/PainterDc.h"
#include "platform/PdfGlyphLog.h"

struct DrawnPdfOptions {
    int32_t weight = kFontWeightNormal;
    QPagedPaintDevice::PdfVersion version = QPagedPaintDevice::PdfVersion_1_4;
};

// The document Qt's writer makes of text; the glyphs drawn go into log.
inline QByteArray DrawnPdf(PdfGlyphLog* log, const QString& text, DrawnPdfOptions options = {})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPdfVersion(options.version);
    pdf.setResolution(600);
    QPainter painter(&pdf);
    {
        PainterDc dc(painter, PainterDc::Options{.printing = true, .glyphLog = log});
        dc.SelectFont(DcFont{-200, 0, options.weight, false, QStringLiteral("宋体")});
        int x = 200;
        for (const char32_t c : text.toUcs4()) {
            dc.TextOut(x, 400, QString::fromUcs4(&c, 1));
            x += 220;
        }
    }
    painter.end();
    return bytes;
}
