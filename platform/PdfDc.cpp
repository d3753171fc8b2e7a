/*
 * Writes a Dc's calls as PDF operators appended to the document's page content. Text goes through
 * text_, which writes into that same content, and one-pixel axis lines gather in band_; other
 * drawing first ends the open text and draws the band. graphics_ caches the fill, stroke, line
 * width and end style last written, so each is written only on a change. The cache is reset on a
 * new page and put back from saved_ when a clip's Q restores the state.
 */
#include "platform/PdfDc.h"

#include <QImage>
#include <QPainterPath>

#include "platform/GdiShapes.h"
#include "platform/PdfDocument.h"
#include "platform/PdfFonts.h"
#include "platform/PdfImages.h"
#include "platform/PdfNumbers.h"
#include "platform/PdfShapingFonts.h"

namespace {

// The lean of a face slanted for a synthetic italic: FreeType's oblique
// (12 degrees), as the page on the screen shows it.
constexpr double kSyntheticItalicSkew = 0x0366A / 65536.0;
// A colour channel to three decimals keeps all 256 levels apart.
constexpr int kColourDecimals = 3;
// Onto the centre of the pixel a coordinate names.
constexpr double kPixelCentre = 0.5;

int Grey(ColorRef color) { return qGray(RedOf(color), GreenOf(color), BlueOf(color)); }

}  // namespace

PdfDc::PdfDc(PdfDocument& document)
    : ShapedTextDc(PdfShapingFonts(document.Setup().resolution)),
      document_(document),
      out_(document.Content()),
      text_(document.Content())
{
}

PdfDc::~PdfDc() { EndDrawing(); }

// The text object is ended before the clip's Q, since a text object may not hold a save or restore
// of the graphics state.
void PdfDc::EndDrawing()
{
    EndText();
    CloseClip();
}

void PdfDc::NewPage()
{
    EndDrawing();
    const bool clipped = clipped_;
    document_.NewPage();
    // A new page's content starts from the default graphics state, so the cached values and the
    // text state are dropped.
    graphics_ = Graphics();
    text_.Forget();
    if (clipped)
        OpenClip();
}

int32_t PdfDc::GetDeviceCaps(DeviceCap cap) const
{
    const PdfSetup& setup = document_.Setup();
    switch (cap) {
    case DeviceCap::HorzRes:
        return setup.device.width();
    case DeviceCap::VertRes:
        return setup.device.height();
    case DeviceCap::LogPixelsX:
    case DeviceCap::LogPixelsY:
        return setup.resolution;
    }
    return 0;
}

void PdfDc::EndText()
{
    text_.End();
    FlushBand();
}

void PdfDc::Colour(ColorRef color, const char* rgb, const char* grey)
{
    if (document_.Setup().grey) {
        // Three decimals keep the levels apart: 1/255 is written 0.004 and 2/255 is written 0.008.
        AppendPdfNumber(out_, Grey(color) / 255.0, kColourDecimals);
        out_ += grey;
        return;
    }
    for (const int channel : {RedOf(color), GreenOf(color), BlueOf(color)})
        AppendPdfNumber(out_, channel / 255.0, kColourDecimals);
    out_ += rgb;
}

void PdfDc::UseFill(ColorRef color)
{
    if (graphics_.fill == color)
        return;
    // text_ writes into the same content, so its open string is closed before the colour operator
    // follows.
    text_.CloseString();
    Colour(color, "rg\n", "g\n");
    graphics_.fill = color;
}

void PdfDc::UsePen()
{
    EndText();
    const DcPen& pen = State().pen;
    // A thin pen is one device pixel with flat ends; a wide one has round
    // ends and joins, as GDI draws it.
    const double width = IsThinPen(pen) ? 1.0 : pen.width;
    const bool round = !IsThinPen(pen);
    // Each setting is written only when it differs from the cached one: w for the width, J and j
    // for caps and joins (1 round, 0 butt and miter), RG or G for the colour.
    if (width != graphics_.lineWidth) {
        AppendPdfNumber(out_, width);
        out_ += "w\n";
        graphics_.lineWidth = width;
    }
    if (round != graphics_.roundEnds) {
        out_ += round ? "1 J 1 j\n" : "0 J 0 j\n";
        graphics_.roundEnds = round;
    }
    if (graphics_.stroke != pen.color) {
        Colour(pen.color, "RG\n", "G\n");
        graphics_.stroke = pen.color;
    }
}

void PdfDc::FillBox(int32_t left, int32_t top, int32_t right, int32_t bottom, ColorRef color)
{
    // Half-open: a box from x 10 to 13 and y 5 to 6 is written as the rectangle 10 5 3 1, three
    // pixels of one row; an empty or inverted box writes nothing.
    if (right <= left || bottom <= top)
        return;
    EndText();
    UseFill(color);
    AppendPdfInteger(out_, left);
    AppendPdfInteger(out_, top);
    AppendPdfInteger(out_, right - left);
    AppendPdfInteger(out_, bottom - top);
    out_ += "re f\n";
}

void PdfDc::AddBand(const WinRect& line, ColorRef color)
{
    // Only the text object is ended here, not EndText, which would draw the very band this line
    // may join.
    text_.End();
    if (band_.Grow(line, color))
        return;
    FlushBand();
    band_.Start(line, color);
}

void PdfDc::FlushBand()
{
    const WinRect b = band_.Take();
    if (b.IsEmpty())
        return;
    FillBox(b.left, b.top, b.right, b.bottom, band_.Color());
}

void PdfDc::PathOp(const QPainterPath& path, const char* op)
{
    // Each point is shifted half a pixel onto its pixel's centre, so a one-pixel stroke covers
    // whole pixels rather than straddling two.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        AppendPdfNumber(out_, e.x + kPixelCentre);
        AppendPdfNumber(out_, e.y + kPixelCentre);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            out_ += "m\n";
            break;
        case QPainterPath::LineToElement:
            out_ += "l\n";
            break;
        // A curve arrives as a CurveToElement and two CurveToDataElements, and each writes its
        // coordinates. The operator c follows only the last, giving x1 y1 x2 y2 x3 y3 c.
        case QPainterPath::CurveToElement:
            break;
        case QPainterPath::CurveToDataElement:
            // The second control point is followed by the end point.
            if (i + 1 < path.elementCount() && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement)
                break;
            out_ += "c\n";
            break;
        }
    }
    out_ += op;
    out_ += '\n';
}

void PdfDc::TextOut(int32_t x, int32_t y, QStringView text)
{
    const MadeFont& made = CurrentFont();
    const GlyphRuns::Shaped& shaped = made.runs->Shape(text.toString());
    const QPoint at = Device(x, y);
    // The opaque background and the band are drawn before the glyphs, so the text lies on top; a
    // text with no runs still gets its background.
    if (State().bkMode == BkMode::Opaque)
        FillBox(at.x(), at.y(), at.x() + shaped.advance, at.y() + made.height, State().bkColor);
    FlushBand();
    if (shaped.runs.empty())
        return;
    UseFill(State().textColor);
    PdfFonts& fonts = document_.Fonts();
    // A stretch of 0 or less is taken as 100.
    const double stretch = made.font.stretch() > 0 ? made.font.stretch() : 100;
    const QPointF origin(at.x(), at.y() + made.ascent);
    // Counts glyphs across all runs, pairing each with its entry in shaped.texts; a glyph past the
    // end of those entries gets an empty string.
    size_t glyph = 0;
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont raw = run.rawFont();
        // A face without the italic asked for is slanted, as Qt slants it.
        const bool slanted = made.request.italic && !fonts.IsItalicFace(raw);
        PdfGlyph shown{.size = raw.pixelSize(), .stretch = stretch, .skew = slanted ? kSyntheticItalicSkew : 0.0};
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i, ++glyph) {
            const PdfFonts::Code code =
                fonts.CodeOf(raw, indexes[i], glyph < shaped.texts.size() ? shaped.texts[glyph] : QString(), stretch);
            shown.font = code.font;
            shown.code = code.code;
            shown.bytes = code.bytes;
            shown.width = code.width;
            // Glyph positions are relative to the baseline origin, one ascent below the cell top.
            shown.x = origin.x() + positions[i].x();
            shown.y = origin.y() + positions[i].y();
            text_.Show(shown);
        }
    }
}

void PdfDc::DrawLine(QPoint from, QPoint to)
{
    const DcPen& pen = State().pen;
    if (from == to)
        return;
    from += ViewportOrg();
    to += ViewportOrg();
    // A thin pen along an axis joins the band; other lines are stroked with S.
    if (const WinRect box = AxisLineBox(from, to); IsThinPen(pen) && !box.IsEmpty()) {
        AddBand(box, pen.color);
        return;
    }
    UsePen();
    QPainterPath path(from);
    path.lineTo(to);
    PathOp(path, "S");
}

void PdfDc::Polyline(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    UsePen();
    QPainterPath path(points[0] + ViewportOrg());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i] + ViewportOrg());
    PathOp(path, "S");
}

void PdfDc::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    NormalizeBox(left, top, right, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    const QPoint at = Device(left, top);
    const int32_t r = at.x() + right - left, b = at.y() + bottom - top;
    const DcPen& pen = State().pen;
    if (!State().brush.null)
        FillBox(at.x(), at.y(), r, b, State().brush.color);
    // A wide pen strokes the outline box. A thin one becomes four one-pixel boxes inside the
    // rectangle: the top and bottom - 1 rows, and the left and right - 1 columns.
    if (!IsThinPen(pen)) {
        UsePen();
        QPainterPath path;
        path.addRect(OutlineBox(at.x(), at.y(), r, b));
        PathOp(path, "S");
        return;
    }
    FillBox(at.x(), at.y(), r, at.y() + 1, pen.color);
    FillBox(at.x(), b - 1, r, b, pen.color);
    FillBox(at.x(), at.y(), at.x() + 1, b, pen.color);
    FillBox(r - 1, at.y(), r, b, pen.color);
}

void PdfDc::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ew, int32_t eh)
{
    NormalizeBox(left, top, right, bottom);
    const QPoint at = Device(left, top);
    QPainterPath path;
    path.addRoundedRect(OutlineBox(at.x(), at.y(), at.x() + right - left, at.y() + bottom - top), ew / 2.0, eh / 2.0,
                        Qt::AbsoluteSize);
    UsePen();
    if (!State().brush.null)
        UseFill(State().brush.color);
    PathOp(path, State().brush.null ? "S" : "B");
}

void PdfDc::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    NormalizeBox(left, top, right, bottom);
    const QPoint at = Device(left, top);
    QPainterPath path;
    path.addEllipse(OutlineBox(at.x(), at.y(), at.x() + right - left, at.y() + bottom - top));
    UsePen();
    if (!State().brush.null)
        UseFill(State().brush.color);
    PathOp(path, State().brush.null ? "S" : "B");
}

void PdfDc::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
                int32_t ye)
{
    NormalizeBox(left, top, right, bottom);
    const ArcSpan arc = ArcSpanOf(left, top, right, bottom, xs, ys, xe, ye);
    const QPoint at = Device(left, top);
    const QRectF box = OutlineBox(at.x(), at.y(), at.x() + right - left, at.y() + bottom - top);
    QPainterPath path;
    // arcMoveTo starts the path at the arc's first point, so no line runs in from elsewhere.
    path.arcMoveTo(box, arc.start);
    path.arcTo(box, arc.start, arc.span);
    UsePen();
    PathOp(path, "S");
}

void PdfDc::Polygon(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    QPainterPath path(points[0] + ViewportOrg());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i] + ViewportOrg());
    UsePen();
    if (!State().brush.null)
        UseFill(State().brush.color);
    // Closed, filled by the even-odd rule, outlined.
    PathOp(path, State().brush.null ? "s" : "b*");
}

void PdfDc::OpenClip()
{
    // q saves the graphics state, and the clip set by W n holds until the matching Q. saved_ keeps
    // the cache as it stands at the q, so CloseClip can put it back along with the state.
    out_ += "q ";
    AppendPdfInteger(out_, clip_.left);
    AppendPdfInteger(out_, clip_.top);
    AppendPdfInteger(out_, clip_.Width());
    AppendPdfInteger(out_, clip_.Height());
    out_ += "re W n\n";
    saved_ = graphics_;
    clipped_ = true;
}

void PdfDc::CloseClip()
{
    if (!clipped_)
        return;
    out_ += "Q\n";
    graphics_ = saved_;
    // The text state, such as the font, is part of the graphics state that Q restores, so text_
    // must set it again.
    text_.Forget();
    clipped_ = false;
}

void PdfDc::SelectClipRect(const WinRect& deviceRect)
{
    EndText();
    CloseClip();
    clip_ = deviceRect;
    OpenClip();
}

void PdfDc::ClearClip()
{
    EndText();
    CloseClip();
}

bool PdfDc::StretchBlt(const WinRect& dest, const QImage& image, const WinRect& src, RasterOp op)
{
    EndText();
    if (image.isNull() || src.IsEmpty())
        return false;
    if (dest.IsEmpty())
        return true;
    const int32_t resource = document_.Images().ImageOf(image, src.ToQRect(), op);
    const QPoint at = Device(dest.left, dest.top);
    // The image's unit square onto the destination, its first row at the top.
    out_ += "q ";
    AppendPdfInteger(out_, dest.Width());
    out_ += "0 0 ";
    AppendPdfInteger(out_, -dest.Height());
    AppendPdfInteger(out_, at.x());
    AppendPdfInteger(out_, at.y() + dest.Height());
    // For a 100 by 50 destination at (10, 20), this writes 100 0 0 -50 10 70 cm. The unit square's
    // top edge, where the image's first row is, lands at y 20 and its bottom at y 70.
    out_ += "cm/I" + std::to_string(resource) + " Do Q\n";
    return true;
}
