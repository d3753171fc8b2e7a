#pragma once
// Whether a PDF file was written whole. The printer's PDF engine does not
// report a failed write (a full disk): what it wrote is checked instead.
#include <QByteArrayView>
#include <QString>

// The document as the PDF engine writes it, with any updates appended
// after it: it ends with a trailer, and every cross-reference section, from
// the last back along /Prev to the first, stands where it is said to and
// says where each object in use begins, which is where it does. A write
// lost anywhere moves or cuts something and is found.
bool IsWholePdf(QByteArrayView pdf);
bool IsWholePdfFile(const QString& path);
