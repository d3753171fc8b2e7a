#pragma once
// A PDF file of our own, written front to back as its pages are drawn: each
// page's content is packed and written when the page ends, so memory stays
// flat however many pages a document has; the fonts, with just the glyphs
// the pages drew, the shared resources, the page tree and the document
// information follow at the end. The device pixels of the pages' content
// (y down, from the top-left of the drawn area) are placed on the paper in
// points (y up) by one transformation at the start of each page.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

class PdfFonts;
class PdfImages;
class PdfObjectWriter;
class QIODevice;

struct PdfSetup {
    QSizeF paper{595.28, 841.89};  // points, as the sheet lies (A4 upright)
    QPointF origin;                // the drawn area's top-left, points from the paper's top-left
    QSize device{4961, 7016};      // the drawn area in device pixels
    int resolution = 600;          // device pixels an inch
    bool grey = false;             // colours and pictures in shades of grey
    QString title;
    QString creator;
    int deflateLevel = 1;          // 1 fastest .. 9 smallest
};

class PdfDocument {
public:
    // Writes to out, which is open for writing; the first page is open.
    PdfDocument(QIODevice& out, const PdfSetup& setup);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    const PdfSetup& Setup() const { return setup_; }
    PdfFonts& Fonts() { return *fonts_; }
    PdfImages& Images() { return *images_; }
    // The content of the open page, in device pixels.
    std::string& Content() { return content_; }

    // Ends the open page and opens the next.
    void NewPage();
    // Ends the open page and writes the rest of the file. False when
    // anything could not be written: the file is then not whole.
    bool Finish();
    int32_t Pages() const { return int32_t(pages_.size()); }

private:
    void OpenPage();
    void EndPage();

    PdfSetup setup_;
    std::unique_ptr<PdfObjectWriter> writer_;
    std::unique_ptr<PdfFonts> fonts_;
    std::unique_ptr<PdfImages> images_;
    int32_t pageTree_ = 0;
    int32_t resources_ = 0;
    std::vector<int32_t> pages_;
    std::string content_;
    bool finished_ = false;
};
