// The structure of a PDF file as the print reads it to check it is whole:
// the cross-reference chain and its trailers. What is read must hold
// together: a file said whole has each object where its section says.
#include "FuzzTarget.h"

#include <cstdlib>

#include "app/printing/WholePdfFile.h"
#include "platform/PdfStructure.h"
#include "support/DrawnPdf.h"

namespace {

const QString kText = QStringLiteral("自稱𤣥黃子有𤓰與𧦬");

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    fprintf(stderr, "pdf_structure: %s\n", what);
    std::abort();
}

void Walk(std::string_view pdf, const PdfStructure& structure, bool whole)
{
    for (const PdfXrefSection& section : structure.Sections()) {
        (void)PdfDictionaryEntries(section.trailer);
        for (const PdfXrefEntry& entry : section.entries)
            Require(!whole || !entry.inUse || IsPdfObjectAt(pdf, entry.offset, entry.object, entry.generation),
                    "a whole file's object is not where its section says");
    }
    Require(structure.Objects().size() <= pdf.size(), "more objects than bytes");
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
    Walk(pdf, *structure, IsWholePdf(bytes));
}

void WriteSeeds(SeedWriter& seeds)
{
    const struct {
        const char* name;
        int32_t weight;
    } documents[] = {
        {"regular", 400},
        {"bold", 700},
    };
    for (const auto& document : documents)
        seeds.Add(QString::fromLatin1(document.name), DrawnPdf(kText, {document.weight}));
}
