/*
 * Answers the Dc's text metrics, extents and ink boxes from the selected font as the shared
 * MadeFonts made it. The font's index there is cached, and it is looked up again only when the
 * state's font serial or the fonts' generation changes.
 */
#include "platform/ShapedTextDc.h"

#include <QFontMetrics>

#include "platform/GdiFont.h"

const ShapedTextDc::MadeFont& ShapedTextDc::CurrentFont()
{
    // Both checks are needed: a new font selected in the state, or the fonts renumbered by a new
    // generation, would leave current_ naming the wrong font.
    if (fontSerial_ != FontSerial() || generation_ != fonts_->Generation()) {
        current_ = fonts_->IndexOf(State().font);
        fontSerial_ = FontSerial();
        generation_ = fonts_->Generation();
    }
    return fonts_->At(current_);
}

TextMetrics ShapedTextDc::GetTextMetrics()
{
    const MadeFont& made = CurrentFont();
    TextMetrics tm;
    tm.height = made.height;
    // The internal leading is whatever the made height holds beyond the em height the request
    // asked for.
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
