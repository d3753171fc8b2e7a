#pragma once
// What every Dc that draws real glyphs does alike with the selected font:
// the font made from the request (MakeGdiFont), its GDI metrics, the
// extent and ink of a text, and the text shaped once per font as it is
// shaped for drawing on the device. A PainterDc and a PdfDc shaping on the
// same kind of device get the same glyphs at the same places.
#include <memory>
#include <vector>

#include <QFont>

#include "platform/Dc.h"
#include "platform/GlyphRuns.h"

class QPaintDevice;

class ShapedTextDc : public Dc {
public:
    TextMetrics GetTextMetrics() override;
    QSize GetTextExtent(QStringView text) override;
    WinRect GetInkBox(QStringView text) override;

protected:
    // Texts are shaped as drawing on device shapes them; antialias false
    // draws glyphs in plain pixels.
    ShapedTextDc(const QPaintDevice* device, bool antialias) : device_(device), antialias_(antialias) {}

    // A requested font as made for Qt, with the metrics every text call needs.
    struct MadeFont {
        DcFont request;
        QFont font;
        int ascent = 0;
        int height = 0;  // ascent + descent: GDI's tmHeight
        // The texts drawn in it, shaped once.
        std::unique_ptr<GlyphRuns> runs;
    };
    // The selected font, made once per request (fonts are selected and put
    // back around every measurement, so the same few come back all the time).
    const MadeFont& CurrentFont();

private:
    const QPaintDevice* device_;
    bool antialias_;
    std::vector<MadeFont> fonts_;
    size_t current_ = 0;
    uint32_t fontSerial_ = ~0u;
};
