#pragma once
// What every Dc that draws real glyphs does alike with the selected font:
// the font made from the request, its GDI metrics, the extent and ink of a
// text, and the text shaped as it is shaped for drawing on the device
// (MadeFonts.h). A PainterDc and a PdfDc shaping on the same kind of device
// get the same glyphs at the same places.
#include <memory>

#include "platform/Dc.h"
#include "platform/MadeFonts.h"

class ShapedTextDc : public Dc {
public:
    TextMetrics GetTextMetrics() override;
    QSize GetTextExtent(QStringView text) override;
    WinRect GetInkBox(QStringView text) override;

protected:
    // fonts: the Dc's own, or ones shared by the Dcs of one kind of device.
    explicit ShapedTextDc(std::shared_ptr<MadeFonts> fonts) : fonts_(std::move(fonts)) {}

    using MadeFont = MadeFonts::Font;
    // The selected font.
    const MadeFont& CurrentFont();

private:
    std::shared_ptr<MadeFonts> fonts_;
    size_t current_ = 0;
    uint32_t fontSerial_ = ~0u;
    uint32_t generation_ = 0;
};
