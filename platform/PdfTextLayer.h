#pragma once
// Mends the text layer of a PDF file that Qt's PDF writer finished: the
// characters beyond the basic plane that its ToUnicode maps leave out (see
// PdfGlyphLog) are added to the maps of their fonts, in an update appended
// to the file as PDF allows, so that a reader finds and copies them as the
// paper shows them. A file the log does not match (another writer, a face
// whose glyphs are not the ones logged) is left as it is.
#include <QByteArray>
#include <QString>

class PdfGlyphLog;

// The document with the update appended; unchanged when nothing needs
// mending or the document is not as the log describes.
QByteArray WithTextBeyondTheBasicPlane(const QByteArray& pdf, const PdfGlyphLog& glyphs);

// The same on a file, written through SafeWriteFile; true when the file
// needed nothing or was mended.
bool MendPdfTextLayer(const QString& path, const PdfGlyphLog& glyphs);
