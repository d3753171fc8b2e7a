#pragma once
// Where a print job draws its sheets: a paged device through Qt (a printer,
// the preview's printer, Qt's PDF writer) or a PDF file of our own. Each
// gives one Dc for every sheet, and starts sheet after sheet.
#include <optional>

#include <QPainter>

#include "platform/PainterDc.h"
#include "platform/PdfDc.h"

class PdfDocument;
class QPagedPaintDevice;

class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    // The Dc of the first sheet; nullptr when nothing can be drawn.
    virtual Dc* Begin() = 0;
    // Ends the sheet drawn and starts the next.
    virtual void NextSheet() = 0;
    // Ends the last sheet; the Dc is gone afterwards.
    virtual void End() = 0;
};

// A painter on a paged device for the job's length, so a document holding
// several volumes carries each font once.
class DevicePrintSurface final : public PrintSurface {
public:
    explicit DevicePrintSurface(QPagedPaintDevice& device) : device_(device) {}
    ~DevicePrintSurface() override { End(); }

    Dc* Begin() override;
    void NextSheet() override;
    void End() override;

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    std::optional<PainterDc> dc_;
};

// The pages of a PDF document of our own; its owner finishes it.
class PdfPrintSurface final : public PrintSurface {
public:
    explicit PdfPrintSurface(PdfDocument& document) : document_(document) {}
    ~PdfPrintSurface() override { End(); }

    Dc* Begin() override;
    void NextSheet() override;
    void End() override;

private:
    PdfDocument& document_;
    std::optional<PdfDc> dc_;
};
