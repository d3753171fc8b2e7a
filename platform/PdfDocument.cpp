/*
 * Writes a PDF file as its pages are drawn. The constructor reserves object numbers for the page
 * tree and the shared resources, then opens the first page. That page's content grows in content_
 * until NewPage or Finish writes it as a stream plus a page dictionary. After the last page,
 * Finish writes the fonts, the resources dictionary, the page tree (which holds the paper size and
 * resources for every page), the document information and the catalog, then lets the writer close
 * the file.
 */
#include "platform/PdfDocument.h"

#include <algorithm>

#include <QDateTime>

#include "platform/PdfFonts.h"
#include "platform/PdfImages.h"
#include "platform/PdfNumbers.h"
#include "platform/PdfObjectWriter.h"

namespace {

constexpr double kPointsPerInch = 72.0;
// The placing transformation is exact to far below a device pixel.
constexpr int kMatrixDecimals = 6;

// An indirect reference to object with generation 0, written as the number followed by "0 R".
std::string Reference(int32_t object)
{
    std::string out;
    AppendPdfInteger(out, object);
    return out + "0 R";
}

// A text string of the document information: UTF-16BE after its mark.
std::string TextString(const QString& text)
{
    // Each UTF-16 unit becomes four hex digits, most significant first: 'A' (0x0041) gives 0041.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    for (const QChar unit : text)
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kHex[(unit.unicode() >> shift) & 0xF];
    return out + ">";
}

}  // namespace

PdfDocument::PdfDocument(QIODevice& out, const PdfSetup& setup)
    : setup_(setup), writer_(std::make_unique<PdfObjectWriter>(out, setup.deflateLevel))
{
    fonts_ = std::make_unique<PdfFonts>(*writer_);
    images_ = std::make_unique<PdfImages>(*writer_, setup.grey);
    // Reserved now so that each page dictionary can name its parent, and the tree can name its
    // resources, before either object is written at the end.
    pageTree_ = writer_->Reserve();
    resources_ = writer_->Reserve();
    OpenPage();
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::OpenPage()
{
    // Device pixels, y down from the drawn area's top-left, to points on
    // the paper, y up from its bottom-left.
    const double scale = kPointsPerInch / std::max(setup_.resolution, 1);
    // At 600 pixels an inch the scale is 0.12, so the matrix is [0.12 0 0 -0.12 ox
    // paperHeight-oy]. Device pixel (600, 600) then lands 72 points right of the origin and 72
    // points below it. A resolution of 0 or less is taken as 1.
    content_.clear();
    AppendPdfNumber(content_, scale, kMatrixDecimals);
    content_ += "0 0 ";
    AppendPdfNumber(content_, -scale, kMatrixDecimals);
    AppendPdfNumber(content_, setup_.origin.x(), kMatrixDecimals);
    AppendPdfNumber(content_, setup_.paper.height() - setup_.origin.y(), kMatrixDecimals);
    content_ += "cm\n";
}

void PdfDocument::EndPage()
{
    // A page's object numbers are reserved only when it ends. The page dictionary carries no
    // MediaBox or Resources; it inherits both from the tree.
    const int32_t page = writer_->Reserve();
    const int32_t contents = writer_->Reserve();
    writer_->Stream(contents, "", content_);
    writer_->Object(page, "<</Type/Page/Parent " + Reference(pageTree_) + "/Contents " + Reference(contents) + ">>");
    pages_.push_back(page);
    // Only one page's content is held at a time.
    content_.clear();
}

void PdfDocument::NewPage()
{
    EndPage();
    OpenPage();
}

bool PdfDocument::Finish()
{
    // A second call writes nothing and only reports whether writing failed.
    if (finished_)
        return !writer_->Failed();
    finished_ = true;
    // Ends the page left open, so a finished document has at least one page even when nothing was
    // drawn.
    EndPage();
    // Only now, with every page drawn, does each face's list of glyphs stop growing.
    fonts_->Write();
    std::string resources = "<</ProcSet[/PDF/Text/ImageB/ImageC]";
    if (!fonts_->Empty()) {
        resources += "/Font<<";
        fonts_->AppendResources(resources);
        resources += ">>";
    }
    if (!images_->Empty()) {
        resources += "/XObject<<";
        images_->AppendResources(resources);
        resources += ">>";
    }
    writer_->Object(resources_, resources + ">>");
    // The paper and the resources are the same on every page: the tree
    // holds them once for all.
    std::string tree = "<</Type/Pages/MediaBox[0 0 ";
    AppendPdfNumber(tree, setup_.paper.width());
    AppendPdfNumber(tree, setup_.paper.height());
    tree += "]/Resources " + Reference(resources_) + "/Count " + std::to_string(pages_.size()) + "/Kids[";
    for (const int32_t page : pages_)
        tree += Reference(page) + ' ';
    writer_->Object(pageTree_, tree + "]>>");
    const int32_t info = writer_->Reserve();
    std::string information = "<</Producer " + TextString(QStringLiteral("Vellumor")) + "/CreationDate(D:" +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() +
                              ")";
    if (!setup_.title.isEmpty())
        information += "/Title " + TextString(setup_.title);
    if (!setup_.creator.isEmpty())
        information += "/Creator " + TextString(setup_.creator);
    writer_->Object(info, information + ">>");
    const int32_t catalog = writer_->Reserve();
    writer_->Object(catalog, "<</Type/Catalog/Pages " + Reference(pageTree_) + ">>");
    // The catalog and the information object go to the writer, which closes the file; its result
    // is the method's.
    return writer_->Finish(catalog, info);
}
