// The structure of a PDF file as the print reads it to check it is whole
// and to mend its text layer: the cross-reference chain, dictionaries,
// streams, and the update appended. What is read must hold together: an
// update appended to a document keeps it readable with one section more,
// and a whole document stays whole.
#include "FuzzTarget.h"

#include <cstdlib>

#include "app/printing/WholePdfFile.h"
#include "platform/PdfGlyphLog.h"
#include "platform/PdfStructure.h"
#include "platform/PdfTextLayer.h"
#include "support/DrawnPdf.h"

namespace {

const QString kText = QStringLiteral("自稱𤣥黃子有𤓰與𧦬");

// The glyphs of the regular document, the log its mend is made from.
const PdfGlyphLog& Glyphs()
{
    static const PdfGlyphLog log = [] {
        PdfGlyphLog drawn;
        DrawnPdf(&drawn, kText);
        return drawn;
    }();
    return log;
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    fprintf(stderr, "pdf_structure: %s\n", what);
    std::abort();
}

void Walk(const PdfStructure& structure)
{
    for (const auto& [object, offset] : structure.Objects()) {
        const std::string_view dictionary = structure.Dictionary(object);
        (void)PdfDictionaryEntries(dictionary);
        (void)structure.StreamData(object);
        Require(structure.ObjectAround(offset) >= 0, "an object's own offset is in no object");
    }
}

}  // namespace

// The file.
void FuzzOne(FuzzInput input)
{
    const QByteArray bytes = input.RestBytes();
    const std::string_view pdf(bytes.constData(), size_t(bytes.size()));
    const std::optional<PdfStructure> structure = PdfStructure::Read(pdf);
    if (!structure)
        return;
    Walk(*structure);
    const std::string update = TextLayerUpdate(pdf, Glyphs());
    if (update.empty())
        return;
    const std::string mended = std::string(pdf) + update;
    const std::optional<PdfStructure> reread = PdfStructure::Read(mended);
    Require(reread && reread->Sections().size() == structure->Sections().size() + 1, "the update is not read");
    Require(!IsWholePdf(bytes) || IsWholePdf(QByteArray::fromStdString(mended)), "the update broke a whole file");
}

void WriteSeeds(SeedWriter& seeds)
{
    const struct {
        const char* name;
        int32_t weight;
        QPagedPaintDevice::PdfVersion version;
    } documents[] = {
        {"regular", 400, QPagedPaintDevice::PdfVersion_1_4},
        {"bold", 700, QPagedPaintDevice::PdfVersion_1_4},
        {"pdf-a", 400, QPagedPaintDevice::PdfVersion_A1b},
        {"pdf-1.6", 400, QPagedPaintDevice::PdfVersion_1_6},
    };
    for (const auto& document : documents) {
        PdfGlyphLog log;
        const QByteArray pdf = DrawnPdf(&log, kText, {document.weight, document.version});
        seeds.Add(QString::fromLatin1(document.name), pdf);
        const std::string update = TextLayerUpdate({pdf.constData(), size_t(pdf.size())}, log);
        seeds.Add(QString::fromLatin1(document.name) + QStringLiteral("-mended"), pdf + QByteArray::fromStdString(update));
    }
}
