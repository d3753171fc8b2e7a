#include "foundation/params/GlyphCells.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "foundation/params/Style.h"

namespace {

// The room across, when it is known: the font's line width and the column
// pitch, halved for a double-line note.
std::optional<int64_t> RoomAcross(const TFontStyle& font, int32_t columnPitch)
{
    if (columnPitch <= 0)
        return std::nullopt;
    const int64_t column = std::min(font.WORD_WIDTH, columnPitch);
    return font.DOUBLE_LINE ? column / 2 : column;
}

void FitGlyph(TFontStyle& font, int32_t columnPitch)
{
    const int64_t height = font.SIZE;
    const int64_t width = font.WIDTH > 0 ? font.WIDTH : font.SIZE;
    const int64_t down = font.WORD_HEIGHT;
    const int64_t across = RoomAcross(font, columnPitch).value_or(width);
    if (height <= 0 || down <= 0 || across <= 0 || (height <= down && width <= across))
        return;
    // The smaller ratio of the two: cell over glyph, down or across.
    const bool byDown = down * width <= across * height;
    const int64_t num = byDown ? down : across;
    const int64_t den = byDown ? height : width;
    font.SIZE = int32_t(height * num / den);
    font.WIDTH = int32_t(int64_t(font.WIDTH) * num / den);
}

void FitBox(TBoxPara& box, TCellSides sides)
{
    const int32_t pitch = sides == TCellSides::DownAndAcross ? box.size.pitch : 0;
    FitGlyph(box.MFONT_GROUP.TEXT_FONT, pitch);
    FitGlyph(box.MFONT_GROUP.ZHU_FONT, pitch);
}

}  // namespace

void FitBoxGlyphsToCells(TStyle& style, TCellSides sides)
{
    FitBox(style.TEXT_BOX, sides);
    FitBox(style.HEAD_BOX, sides);
}
