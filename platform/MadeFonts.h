#pragma once
// The fonts made of a Dc's requests (MakeGdiFont), each with the metrics
// every text call needs and its texts shaped once, as drawing on one device
// shapes them. Fonts are selected and put back around every measurement, so
// the same few come back all the time: each is made once.
#include <cstdint>
#include <memory>
#include <vector>

#include <QFont>

#include "platform/Dc.h"
#include "platform/GlyphRuns.h"

class QPaintDevice;

class MadeFonts {
public:
    // Texts are shaped as drawing on device shapes them; antialias false
    // draws glyphs in plain pixels.
    MadeFonts(const QPaintDevice* device, bool antialias) : device_(device), antialias_(antialias) {}

    struct Font {
        DcFont request;
        QFont font;
        int ascent = 0;
        int height = 0;  // ascent + descent: GDI's tmHeight
        std::unique_ptr<GlyphRuns> runs;
    };
    // The font made for request, and its place among the fonts.
    size_t IndexOf(const DcFont& request);
    Font& At(size_t index) { return fonts_[index]; }
    // Bumped when the list starts afresh, so a place kept is known stale.
    uint32_t Generation() const { return generation_; }

private:
    const QPaintDevice* device_;
    bool antialias_;
    std::vector<Font> fonts_;
    uint32_t generation_ = 0;
};
