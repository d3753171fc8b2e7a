/*
 * Draws a Dc's calls on a QPainter and holds back two kinds of output: text of one colour gathers
 * in pending_, and one-pixel lines along an axis gather in band_. AddBand draws waiting text first
 * and TextOut draws the waiting band first, so at most one of the two waits at a time and drawing
 * order is kept. Other drawing, viewport and clip changes and the destructor flush both. Text and
 * shapes share the painter's pen, so painterTextColor_ remembers the text colour last set, and ~0u
 * marks it unknown after any other pen change.
 */
#include "platform/PainterDc.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include "platform/DarkeningLayer.h"
#include "platform/GdiFont.h"
#include "platform/GdiShapes.h"

namespace {

// Only Qt's raster engine is taken to do raster operations such as the AND blit; every other
// engine counts as a vector target.
bool CanAndBits(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

}  // namespace

PainterDc::PainterDc(QPainter& painter, Options options)
    : ShapedTextDc(std::make_shared<MadeFonts>(painter.device(), options.antialiasText)),
      painter_(painter),
      options_(options),
      base_(painter.worldTransform()), vector_(!CanAndBits(painter))
{
    // Shapes are drawn without antialiasing and images are scaled without smoothing, so they land
    // on whole pixels.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

PainterDc::~PainterDc() { Flush(); }

void PainterDc::Flush()
{
    FlushBand();
    FlushText();
}

void PainterDc::FlushText()
{
    if (pending_.Empty())
        return;
    if (painterTextColor_ != pendingColor_) {
        painter_.setPen(ToQColor(pendingColor_));
        painterTextColor_ = pendingColor_;
    }
    pending_.Draw(painter_);
}

int32_t PainterDc::GetDeviceCaps(DeviceCap cap) const
{
    const QPaintDevice* device = painter_.device();
    if (!device)
        return 0;
    switch (cap) {
    case DeviceCap::HorzRes:
        return device->width();
    case DeviceCap::VertRes:
        return device->height();
    case DeviceCap::LogPixelsX:
        return device->logicalDpiX();
    case DeviceCap::LogPixelsY:
        return device->logicalDpiY();
    }
    return 0;
}

void PainterDc::ViewportChanged()
{
    // Waiting text and bands belong to the transform in place when they were added, so they are
    // drawn before it changes. With base_ the identity and the origin at (5, 10), the point (0, 0)
    // then lands on device (5, 10).
    Flush();
    painter_.setWorldTransform(QTransform::fromTranslate(ViewportOrg().x(), ViewportOrg().y()) * base_);
}

void PainterDc::TextOut(int32_t x, int32_t y, QStringView text)
{
    const MadeFont& made = CurrentFont();
    const GlyphRuns::Shaped& shaped = made.runs->Shape(text.toString());
    // A batch holds one colour, so a new colour draws what waits first.
    if (State().textColor != pendingColor_)
        Flush();
    pendingColor_ = State().textColor;
    if (State().bkMode == BkMode::Opaque) {
        Flush();
        FillSpan(x, y, x + shaped.advance, y + made.height, State().bkColor);
    }
    FlushBand();
    // Text is placed by its baseline: a cell top at y 100 in a font of ascent 13 puts the baseline
    // at 113.
    const QPointF baseline(x, y + made.ascent);
    pending_.Add(shaped, baseline);
}

void PainterDc::UsePen()
{
    Flush();
    painterTextColor_ = ~0u;
    const DcPen& pen = State().pen;
    if (IsThinPen(pen))
        painter_.setPen(QPen(ToQColor(pen.color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
        painter_.setPen(QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void PainterDc::UseBrush()
{
    const DcBrush& brush = State().brush;
    painter_.setBrush(brush.null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
}

void PainterDc::FillSpan(int32_t left, int32_t top, int32_t right, int32_t bottom, ColorRef color)
{
    Flush();
    // Half-open: right and bottom lie outside, so (10, 10, 13, 11) fills three pixels of one row;
    // an empty or inverted span draws nothing.
    if (right > left && bottom > top)
        painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
}

void PainterDc::AddBand(const WinRect& line, ColorRef color)
{
    FlushText();
    if (band_.Grow(line, color))
        return;
    FlushBand();
    band_.Start(line, color);
}

void PainterDc::FlushBand()
{
    const WinRect b = band_.Take();
    if (b.IsEmpty())
        return;
    if (!vector_) {
        painter_.fillRect(b.ToQRect(), ToQColor(band_.Color()));
        return;
    }
    // Along its longer side, as wide as the shorter one.
    const double width = b.Width(), height = b.Height();
    // A square band counts as upright. A band from x 10 to 13 and y 20 to 60 becomes a line at x
    // 11.5 from y 20 to 60, drawn with a 3-pixel pen and flat caps, which covers exactly the band.
    const bool upright = height >= width;
    painterTextColor_ = ~0u;
    painter_.setPen(QPen(ToQColor(band_.Color()), upright ? width : height, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    if (upright)
        painter_.drawLine(QPointF(b.left + width / 2, b.top), QPointF(b.left + width / 2, b.bottom));
    else
        painter_.drawLine(QPointF(b.left, b.top + height / 2), QPointF(b.right, b.top + height / 2));
}

void PainterDc::DrawLine(QPoint from, QPoint to)
{
    const DcPen& pen = State().pen;
    if (from == to)
        return;
    // A thin line along an axis joins the band, and other lines are stroked. The points need no
    // origin shift, since the painter's transform carries it.
    if (const WinRect box = AxisLineBox(from, to); IsThinPen(pen) && !box.IsEmpty()) {
        AddBand(box, pen.color);
        return;
    }
    UsePen();
    painter_.drawLine(from, to);
}

void PainterDc::Polyline(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    UsePen();
    painter_.drawPolyline(points.data(), int(points.size()));
}

void PainterDc::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    NormalizeBox(left, top, right, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    const DcPen& pen = State().pen;
    if (!State().brush.null)
        FillSpan(left, top, right, bottom, State().brush.color);
    if (!IsThinPen(pen)) {
        UsePen();
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(OutlineBox(left, top, right, bottom));
        return;
    }
    // A thin outline is four one-pixel spans inside the box: for (10, 10, 20, 15), rows 10 and 14
    // and columns 10 and 19.
    FillSpan(left, top, right, top + 1, pen.color);
    FillSpan(left, bottom - 1, right, bottom, pen.color);
    FillSpan(left, top, left + 1, bottom, pen.color);
    FillSpan(right - 1, top, right, bottom, pen.color);
}

void PainterDc::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ew, int32_t eh)
{
    NormalizeBox(left, top, right, bottom);
    UsePen();
    UseBrush();
    // ew and eh are the corner ellipse's full width and height, while Qt takes radii, hence the
    // halving.
    painter_.drawRoundedRect(OutlineBox(left, top, right, bottom), ew / 2.0, eh / 2.0, Qt::AbsoluteSize);
}

void PainterDc::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    NormalizeBox(left, top, right, bottom);
    UsePen();
    UseBrush();
    painter_.drawEllipse(OutlineBox(left, top, right, bottom));
}

void PainterDc::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
                    int32_t ye)
{
    NormalizeBox(left, top, right, bottom);
    const ArcSpan arc = ArcSpanOf(left, top, right, bottom, xs, ys, xe, ye);
    UsePen();
    painter_.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, so a start of 90 is passed as 1440.
    painter_.drawArc(OutlineBox(left, top, right, bottom), int(std::lround(arc.start * 16)),
                     int(std::lround(arc.span * 16)));
}

void PainterDc::Polygon(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    UsePen();
    UseBrush();
    painter_.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
}

void PainterDc::SelectClipRect(const WinRect& deviceRect)
{
    Flush();
    // Set without the origin's shift: the painter keeps a clip where it
    // lands on the device, whatever the transform does afterwards.
    const QTransform current = painter_.worldTransform();
    painter_.setWorldTransform(QTransform());
    painter_.setClipRect(deviceRect.ToQRect());
    painter_.setWorldTransform(current);
}

void PainterDc::ClearClip()
{
    Flush();
    painter_.setClipping(false);
}

bool PainterDc::StretchBlt(const WinRect& dest, const QImage& image, const WinRect& src, RasterOp op)
{
    Flush();
    // A null image or empty source reports failure; an empty destination succeeds with nothing
    // drawn.
    if (image.isNull() || src.IsEmpty())
        return false;
    if (dest.IsEmpty())
        return true;
    painter_.save();
    painterTextColor_ = ~0u;
    if (op == RasterOp::Copy) {
        painter_.drawImage(dest.ToQRect(), image, src.ToQRect());
    } else if (CanAndBits(painter_)) {
        painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter_.drawImage(dest.ToQRect(), image, src.ToQRect());
    } else {
        const QImage layer = DarkeningLayer(image, src.ToQRect());
        painter_.drawImage(dest.ToQRect(), layer, layer.rect());
    }
    painter_.restore();
    return true;
}
