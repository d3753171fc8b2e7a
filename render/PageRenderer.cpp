/*
 * Most operations hand themselves (*this) to the installed edition's drawing forms through
 * CurrentDrawing(), so an edition reads and writes this renderer's state as the woodblock form
 * does. The zoom table comes from a fixed list at construction. Its last three entries stay 1
 * until CalcFitZooms fills them in. Zoom lookups fall back to 1.0 for any index outside the table,
 * and UseBox points the glyph engine at one box's fonts.
 */
#include "render/PageRenderer.h"

#include "render/RenderEdition.h"
#include "render/RenderGlobals.h"

namespace {

// 25% to 400%, then fit width, fit height and fit page (set by CalcFitZooms).
constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1, 2, 3, 4, 1, 1, 1};

}  // namespace

PageRenderer::PageRenderer() { BuildZoomTable(); }

// assign replaces the whole table, so calling this again also puts the three fit entries back to
// 1.
void PageRenderer::BuildZoomTable() { ZoomTable.assign(std::begin(kZoomSteps), std::end(kZoomSteps)); }

double PageRenderer::ZoomAt(int32_t index) const
{
    // The sign check comes before the size_t cast, so a negative index cannot wrap to a huge one.
    // For example, index 2 gives 0.75, while -1 or 10 give 1.0.
    return index >= 0 && size_t(index) < ZoomTable.size() ? ZoomTable[size_t(index)] : 1.0;
}

// g_ZoomIndex is a global, so every renderer reads the same index into its own table.
double PageRenderer::GetZoomFactor() const { return ZoomAt(g_ZoomIndex); }

// These forwarders add nothing of their own; an edition that overrides the form changes what the
// renderer does.
void PageRenderer::CalcPageExtent() { CurrentDrawing().CalcPageExtent(*this); }
void PageRenderer::UpdateFrameMetrics() { CurrentDrawing().UpdateFrameMetrics(*this); }
void PageRenderer::UpdateScrollSizes() { CurrentDrawing().UpdateScrollSizes(*this); }

PageRects PageRenderer::ComputePageRects(int32_t page, QPoint origin, bool printing)
{
    return CurrentDrawing().ComputePageRects(*this, page, origin, printing);
}

void PageRenderer::DrawTextLines(Dc& dc, int32_t centreX, int32_t pitch, QStringView column, int32_t x, int32_t y)
{
    CurrentDrawing().DrawTextLines(*this, dc, centreX, pitch, column, x, y);
}

QString PageRenderer::ParseLineTags(QStringView piece) { return CurrentDrawing().ParseLineTags(*this, piece); }

QPoint PageRenderer::DrawFontRun(Dc& dc, QStringView text, int32_t kind, int32_t width, int32_t x, int32_t y)
{
    return CurrentDrawing().DrawFontRun(*this, dc, text, kind, width, x, y);
}

QPoint PageRenderer::AlignInCell(int32_t width, int32_t advance) const
{
    return CurrentDrawing().AlignInCell(*this, width, advance);
}

QPoint PageRenderer::PlaceGlyphs(Dc& dc, QStringView text, int32_t kind, int32_t advance, int32_t width, int32_t pitch,
                                 int32_t x, int32_t y)
{
    return CurrentDrawing().PlaceGlyphs(*this, dc, text, kind, advance, width, pitch, x, y);
}

void PageRenderer::DrawHitHighlight(Dc& dc, const TGlyph& glyph) { CurrentDrawing().DrawHitHighlight(*this, dc, glyph); }

QPoint PageRenderer::DrawBoxedRun(Dc& dc, QStringView text, int32_t kind, const QString& name, int32_t width,
                                  int32_t x, int32_t y)
{
    return CurrentDrawing().DrawBoxedRun(*this, dc, text, kind, name, width, x, y);
}

void PageRenderer::UseBox(TBoxPara& box)
{
    CurBox = &box;
    // CurFontPair points into the box, so the box must outlive its use. The attached fonts always
    // come from ScaledStyle, whichever box is given.
    CurFontPair = &box.MFONT_GROUP;
    CurAttachFonts = &ScaledStyle.ATTACH_FONT_GROUP;
}

TBiaoDianType PageRenderer::PunctuationMode()
{
    // With no current style this gives PUTONG.
    return g_CurrentStyle ? g_CurrentStyle->BIAO_DIAN.BIAODIAN_TYPE : TBiaoDianType::PUTONG;
}
