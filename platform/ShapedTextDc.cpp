#include "platform/ShapedTextDc.h"

#include <QFontMetrics>

#include "platform/GdiFont.h"

namespace {

// A page uses a handful of fonts; a long-lived Dc starts its list afresh
// rather than let it grow.
constexpr size_t kMostMadeFonts = 32;

}  // namespace

const ShapedTextDc::MadeFont& ShapedTextDc::CurrentFont()
{
    if (fontSerial_ == FontSerial())
        return fonts_[current_];
    fontSerial_ = FontSerial();
    const DcFont& request = State().font;
    for (size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].request == request) {
            current_ = i;
            return fonts_[i];
        }
    }
    if (fonts_.size() >= kMostMadeFonts)
        fonts_.clear();
    MadeFont made;
    made.request = request;
    made.font = MakeGdiFont(request, antialias_).font;
    const QFontMetrics metrics(made.font);
    made.ascent = metrics.ascent();
    made.height = metrics.ascent() + metrics.descent();
    made.runs = std::make_unique<GlyphRuns>(made.font, device_);
    fonts_.push_back(std::move(made));
    current_ = fonts_.size() - 1;
    return fonts_.back();
}

TextMetrics ShapedTextDc::GetTextMetrics()
{
    const MadeFont& made = CurrentFont();
    TextMetrics tm;
    tm.height = made.height;
    tm.internalLeading = tm.height - EmHeightOf(made.request);
    tm.externalLeading = QFontMetrics(made.font).leading();
    return tm;
}

QSize ShapedTextDc::GetTextExtent(QStringView text)
{
    const MadeFont& made = CurrentFont();
    return QSize(made.runs->Shape(text.toString()).advance, made.height);
}

WinRect ShapedTextDc::GetInkBox(QStringView text)
{
    const MadeFont& made = CurrentFont();
    return InkBoxOf(made.font, made.ascent, text);
}
