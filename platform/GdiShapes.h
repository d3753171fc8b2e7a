#pragma once
// GDI's pixel rules for lines and shapes, shared by the Dc backends that
// draw them (a QPainter, a PDF page): which pixels a line, a box or an arc
// covers, before any backend draws it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include <QRectF>

#include "platform/Dc.h"

inline bool IsThinPen(const DcPen& pen) { return pen.width <= 1; }

// The pixels from a towards b, b left out, as [low, high).
inline std::pair<int32_t, int32_t> HalfOpen(int32_t a, int32_t b)
{
    return b > a ? std::pair(a, b) : std::pair(b + 1, a + 1);
}

// GDI accepts the corners in either order.
inline void NormalizeBox(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

// The outline of a shape over left..right-1, top..bottom-1: a thin pen's
// pixels fall on this box's edges; a wide pen is centred on them.
inline QRectF OutlineBox(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return QRectF(left, top, right - left - 1, bottom - top - 1);
}

// Degrees counter-clockwise from three o'clock (y grows downward).
inline double RadialAngle(double cx, double cy, int32_t x, int32_t y)
{
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

// An arc's start and span in degrees, counter-clockwise, from the radials
// through (xs, ys) and (xe, ye) of the box's centre; equal radials give
// the whole ellipse.
struct ArcSpan {
    double start = 0;
    double span = 0;
};
inline ArcSpan ArcSpanOf(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
                         int32_t ye)
{
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    ArcSpan arc;
    arc.start = RadialAngle(cx, cy, xs, ys);
    arc.span = RadialAngle(cx, cy, xe, ye) - arc.start;
    if (arc.span <= 0)
        arc.span += 360;
    return arc;
}

// One-pixel lines side by side that make one thick line (a frame line of
// several pixels is drawn as that many one-pixel lines), gathered into the
// band they cover, to be drawn as one.
class LineBand {
public:
    // Grows the band by line when it lies along it, touching its end, in
    // its colour; false when it does not (the caller draws Take() and
    // starts a band with it).
    bool Grow(const WinRect& line, ColorRef color)
    {
        const WinRect& b = box_;
        const bool along =
            !b.IsEmpty() && color == color_ &&
            ((line.top == b.top && line.bottom == b.bottom && (line.left == b.right || line.right == b.left)) ||
             (line.left == b.left && line.right == b.right && (line.top == b.bottom || line.bottom == b.top)));
        if (along)
            box_ = {std::min(b.left, line.left), std::min(b.top, line.top), std::max(b.right, line.right),
                    std::max(b.bottom, line.bottom)};
        return along;
    }
    void Start(const WinRect& line, ColorRef color)
    {
        box_ = line;
        color_ = color;
    }
    // The band waiting (an empty box when none), no longer waiting.
    WinRect Take() { return std::exchange(box_, WinRect()); }
    ColorRef Color() const { return color_; }

private:
    WinRect box_;
    ColorRef color_ = 0;
};

// A one-pixel line's half-open box when it lies along an axis (the pen
// thin); empty for any other line.
inline WinRect AxisLineBox(QPoint from, QPoint to)
{
    if (from.y() == to.y() && from.x() != to.x()) {
        const auto [x0, x1] = HalfOpen(from.x(), to.x());
        return {x0, from.y(), x1, from.y() + 1};
    }
    if (from.x() == to.x() && from.y() != to.y()) {
        const auto [y0, y1] = HalfOpen(from.y(), to.y());
        return {from.x(), y0, from.x() + 1, y1};
    }
    return {};
}
