#include "platform/MadeFonts.h"

#include <QFontMetrics>

#include "platform/GdiFont.h"

namespace {

// A page uses a handful of fonts; a long-lived list starts afresh rather
// than let it grow.
constexpr size_t kMostMadeFonts = 32;

}  // namespace

size_t MadeFonts::IndexOf(const DcFont& request)
{
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].request == request)
            return i;
    if (fonts_.size() >= kMostMadeFonts) {
        fonts_.clear();
        ++generation_;
    }
    Font made;
    made.request = request;
    made.font = MakeGdiFont(request, antialias_).font;
    const QFontMetrics metrics(made.font);
    made.ascent = metrics.ascent();
    made.height = metrics.ascent() + metrics.descent();
    made.runs = std::make_unique<GlyphRuns>(made.font, device_);
    fonts_.push_back(std::move(made));
    return fonts_.size() - 1;
}
