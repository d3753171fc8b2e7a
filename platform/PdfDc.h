#pragma once
// A Dc that draws into the pages of a PdfDocument of our own: every Dc
// operation becomes content of the open page in device pixels, with GDI's
// pixel rules as PainterDc keeps them (lines side by side gathered into one
// band, shapes on the box shrunk by a pixel, text from its cell's top).
//
// Text is shaped as a PainterDc on a PDF writer of the same resolution
// shapes it (PdfShapingFonts.h), so the glyphs and their places are the
// ones Qt's own engine printed; each glyph goes into the document's fonts
// with the text it was drawn for.
// Strokes lie on the centres of the pixels GDI would set; fills cover whole
// pixels. Pictures are image objects, each written once; the AND blit is
// the darkening layer (DarkeningLayer.h).
#include <QBuffer>
#include <QPdfWriter>

#include "platform/PdfTextObject.h"
#include "platform/GdiShapes.h"
#include "platform/ShapedTextDc.h"

class PdfDocument;
class QPainterPath;

class PdfDc : public ShapedTextDc {
public:
    explicit PdfDc(PdfDocument& document);
    // Closes what is open on the page (the text object, the clip).
    ~PdfDc() override;
    PdfDc(const PdfDc&) = delete;
    PdfDc& operator=(const PdfDc&) = delete;

    // Ends the page drawn and opens the next one of the document; a clip
    // selected goes on to it.
    void NewPage();
    // Closes what is open on the page, before the document is finished.
    void EndDrawing();

    bool IsPrinting() const override { return true; }
    int32_t GetDeviceCaps(DeviceCap cap) const override;

    void TextOut(int32_t x, int32_t y, QStringView text) override;
    void Polyline(std::span<const QPoint> points) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ew, int32_t eh) override;
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
             int32_t ye) override;
    void Polygon(std::span<const QPoint> points) override;
    void SelectClipRect(const WinRect& deviceRect) override;
    void ClearClip() override;
    bool StretchBlt(const WinRect& dest, const QImage& image, const WinRect& src, RasterOp op) override;

protected:
    void DrawLine(QPoint from, QPoint to) override;

private:
    // What the page's graphics state holds, to write only what changes;
    // a q saves it and the Q that ends the clip brings it back.
    struct Graphics {
        ColorRef fill = 0;
        ColorRef stroke = 0;
        double lineWidth = 1;
        bool roundEnds = false;
    };

    // Ends the text object and the waiting band: before anything not text.
    void EndText();
    void UseFill(ColorRef color);
    // The pen for a stroke: width, ends and colour.
    void UsePen();
    void Colour(ColorRef color, const char* rgb, const char* grey);
    void FillBox(int32_t left, int32_t top, int32_t right, int32_t bottom, ColorRef color);
    void AddBand(const WinRect& line, ColorRef color);
    void FlushBand();
    // A path in device pixels moved onto the pixel centres, then op.
    void PathOp(const QPainterPath& path, const char* op);
    void OpenClip();
    void CloseClip();
    QPoint Device(int32_t x, int32_t y) const { return QPoint(x, y) + ViewportOrg(); }

    PdfDocument& document_;
    std::string& out_;
    PdfTextObject text_;
    Graphics graphics_;
    Graphics saved_;
    WinRect clip_;
    bool clipped_ = false;
    LineBand band_;
};
