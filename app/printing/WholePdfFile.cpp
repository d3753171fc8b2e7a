/*
 * Checks a written PDF by reading it back. The bytes must begin with the PDF header and parse into
 * a cross-reference structure, and every in-use entry of every section must find its object,
 * number and generation, at the offset it states.
 */
#include "app/printing/WholePdfFile.h"

#include <algorithm>
#include <string_view>

#include <QFile>

#include "platform/PdfStructure.h"

namespace {

bool EverySectionHolds(std::string_view pdf, const PdfStructure& structure)
{
    return std::all_of(structure.Sections().begin(), structure.Sections().end(), [pdf](const PdfXrefSection& section) {
        return std::all_of(section.entries.begin(), section.entries.end(), [pdf](const PdfXrefEntry& entry) {
            return !entry.inUse || IsPdfObjectAt(pdf, entry.offset, entry.object, entry.generation);
        });
    });
}

}  // namespace

bool IsWholePdf(QByteArrayView bytes)
{
    const std::string_view pdf(bytes.data(), size_t(bytes.size()));
    if (!pdf.starts_with("%PDF-"))
        return false;
    const std::optional<PdfStructure> structure = PdfStructure::Read(pdf);
    return structure && EverySectionHolds(pdf, *structure);
}

bool IsWholePdfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    // Mapped rather than read, so the file is checked in place; an empty file or a failed map
    // counts as not whole.
    const uchar* data = file.map(0, file.size());
    if (!data)
        return false;
    const bool whole = IsWholePdf(QByteArrayView(reinterpret_cast<const char*>(data), file.size()));
    file.unmap(const_cast<uchar*>(data));
    return whole;
}
