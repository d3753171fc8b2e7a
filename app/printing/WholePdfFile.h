#pragma once
// Whether a PDF file was written whole. The printer's PDF engine does not
// report a failed write (a full disk): what it wrote is checked instead.
#include <QByteArrayView>
#include <QString>

// The document as the PDF engine writes it: it ends with its trailer, its
// cross-reference table stands where the trailer says, and every object in
// use begins where the table says. A write lost anywhere moves or cuts
// something and is found.
bool IsWholePdf(QByteArrayView pdf);
bool IsWholePdfFile(const QString& path);
