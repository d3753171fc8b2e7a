// The structure of a PDF file as the print reads it to check it is whole:
// the cross-reference chain, dictionaries and streams. What is read must
// hold together: every object's own offset lies in it.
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
    (void)IsWholePdf(bytes);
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
