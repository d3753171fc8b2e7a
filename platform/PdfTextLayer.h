#pragma once
// Mends the text layer of a PDF file that Qt's PDF writer finished: the
// characters beyond the basic plane that its ToUnicode maps leave out (see
// PdfGlyphLog) are added to the maps of their fonts, in an update appended
// to the file as PDF allows (new maps, a cross-reference section for them
// and a trailer keeping every key of the one before), so that a reader
// finds and copies them as the paper shows them. A file the log does not
// match (another writer, a face whose glyphs are not the ones logged) is
// left as it is.
#include <string>
#include <string_view>

#include <QString>

class PdfGlyphLog;

// The update to append to the document; empty when nothing needs mending
// or the document is not as the log describes.
std::string TextLayerUpdate(std::string_view pdf, const PdfGlyphLog& glyphs);

// Appends the update to the file itself, a few kilobytes after what is
// there. True when the file needed nothing or the update was written;
// false when the file cannot be read or the update not written whole (a
// full disk), which leaves a part of it at the end of the file.
bool AppendTextLayer(const QString& path, const PdfGlyphLog& glyphs);
