// TEMPORARY: stands in until the font program lands from its own branch.
#include "platform/PdfFontProgram.h"

#include <QRawFont>

PdfFontProgram MakePdfFontProgram(const QRawFont& face, std::span<const quint32> glyphs)
{
    PdfFontProgram program;
    program.unitsPerEm = int32_t(face.unitsPerEm());
    program.ascent = int32_t(face.ascent() * face.unitsPerEm() / face.pixelSize());
    program.descent = -int32_t(face.descent() * face.unitsPerEm() / face.pixelSize());
    program.advances.assign(glyphs.size(), program.unitsPerEm);
    return program;
}
