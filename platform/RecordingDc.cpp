/*
 * Records drawing calls as DcCall values, each with the state and clip of its moment. Record
 * shifts coordinate pairs and Shifted shifts point lists by the viewport origin, while clip
 * rectangles and sizes stay unshifted. Text is measured in one of two ways: synthetically from the
 * DcFont, or, after UseInstalledFaces, from real faces that Installed builds and caches in
 * installed_. GetInkBox falls back to the text extent when faces are synthetic.
 */
#include "platform/RecordingDc.h"

#include <cstdlib>

#include <QFontMetrics>
#include <QImage>

#include "platform/GdiFont.h"

namespace {

// A surrogate pair counts as one code point and a lone surrogate as one: "a" followed by U+1F600
// gives 2.
int32_t CodePoints(QStringView text)
{
    int32_t n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return n;
}

constexpr size_t kMostInstalledFonts = 64;

}  // namespace

// Searches the cache by request and empties it wholly at kMostInstalledFonts. The reference
// returned holds only until the next call, which may clear or grow installed_.
const RecordingDc::InstalledFont& RecordingDc::Installed()
{
    const DcFont& request = State().font;
    for (const InstalledFont& made : installed_)
        if (made.request == request)
            return made;
    if (installed_.size() >= kMostInstalledFonts)
        installed_.clear();
    InstalledFont made{request, MakeGdiFont(request, true).font};
    const QFontMetrics metrics(made.font);
    made.ascent = metrics.ascent();
    // The height has no leading: ascent plus descent only.
    made.height = metrics.ascent() + metrics.descent();
    installed_.push_back(std::move(made));
    return installed_.back();
}

int32_t RecordingDc::GetDeviceCaps(DeviceCap cap) const
{
    switch (cap) {
    case DeviceCap::HorzRes:
        return width_;
    case DeviceCap::VertRes:
        return height_;
    case DeviceCap::LogPixelsX:
    case DeviceCap::LogPixelsY:
        return dpi_;
    }
    // Any other capability gives 0.
    return 0;
}

void RecordingDc::SetDevice(int32_t width, int32_t height, int32_t dpi)
{
    width_ = width;
    height_ = height;
    dpi_ = dpi;
}

TextMetrics RecordingDc::GetTextMetrics()
{
    // A synthetic cell is em-high, with 0 for the other two fields. With installed faces, the
    // second field is the height beyond the em.
    if (!installedFaces_)
        return {EmHeightOf(State().font), 0, 0};
    const InstalledFont& made = Installed();
    return {made.height, made.height - EmHeightOf(State().font), QFontMetrics(made.font).leading()};
}

QSize RecordingDc::GetTextExtent(QStringView text)
{
    const DcFont& font = State().font;
    if (installedFaces_) {
        const InstalledFont& made = Installed();
        return QSize(QFontMetrics(made.font).horizontalAdvance(text.toString()), made.height);
    }
    // A cell is twice |width|, or one em when the width is 0: width -7 makes "ab" 2 × 14 = 28
    // wide.
    const int32_t cell = font.width != 0 ? 2 * std::abs(font.width) : EmHeightOf(font);
    return QSize(cell * CodePoints(text), EmHeightOf(font));
}

WinRect RecordingDc::GetInkBox(QStringView text)
{
    if (installedFaces_) {
        const InstalledFont& made = Installed();
        return InkBoxOf(made.font, made.ascent, text);
    }
    // The synthetic ink fills the whole cell from 0, 0.
    const QSize cell = GetTextExtent(text);
    return {0, 0, cell.width(), cell.height()};
}

DcCall& RecordingDc::Record(DcCall::Kind kind, std::vector<int32_t> coordinates)
{
    const QPoint origin = ViewportOrg();
    // Only whole pairs are shifted, so a trailing odd value stays as given.
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        coordinates[i] += origin.x();
        coordinates[i + 1] += origin.y();
    }
    DcCall call;
    call.kind = kind;
    call.args = std::move(coordinates);
    // A copy of the state as it is now, so later selections leave recorded calls unchanged.
    call.state = State();
    call.clip = clip_;
    calls_.push_back(std::move(call));
    return calls_.back();
}

std::vector<QPoint> RecordingDc::Shifted(std::span<const QPoint> points) const
{
    std::vector<QPoint> out;
    for (const QPoint& p : points)
        out.push_back(p + ViewportOrg());
    return out;
}

void RecordingDc::TextOut(int32_t x, int32_t y, QStringView text) { Record(DcCall::TextOut, {x, y}).text = text.toString(); }

void RecordingDc::DrawLine(QPoint from, QPoint to) { Record(DcCall::Line, {from.x(), from.y(), to.x(), to.y()}); }

// Point lists go into points; args stay empty.
void RecordingDc::Polyline(std::span<const QPoint> points) { Record(DcCall::Polyline, {}).points = Shifted(points); }

void RecordingDc::Polygon(std::span<const QPoint> points) { Record(DcCall::Polygon, {}).points = Shifted(points); }

void RecordingDc::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Record(DcCall::Rectangle, {left, top, right, bottom});
}

void RecordingDc::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ew, int32_t eh)
{
    DcCall& call = Record(DcCall::RoundRect, {left, top, right, bottom});
    // ew and eh are ellipse sizes, not positions, so they are appended after Record to stay
    // unshifted.
    call.args.push_back(ew);
    call.args.push_back(eh);
}

void RecordingDc::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Record(DcCall::Ellipse, {left, top, right, bottom});
}

void RecordingDc::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
                      int32_t ye)
{
    // All eight values are shifted, because the start and end are points too.
    Record(DcCall::Arc, {left, top, right, bottom, xs, ys, xe, ye});
}

void RecordingDc::SelectClipRect(const WinRect& deviceRect)
{
    // The clip is set first, so the ClipRect call carries its own rectangle as its clip.
    clip_ = deviceRect;
    // Device pixels already: kept as given, not shifted by the origin.
    Record(DcCall::ClipRect, {}).args = {deviceRect.left, deviceRect.top, deviceRect.right, deviceRect.bottom};
}

void RecordingDc::ClearClip()
{
    clip_.reset();
    // Reset first, so the ClearClip call is recorded without a clip.
    Record(DcCall::ClearClip, {});
}

bool RecordingDc::StretchBlt(const WinRect& dest, const QImage& image, const WinRect& src, RasterOp op)
{
    // Nothing is recorded for a null image or an empty source.
    if (image.isNull() || src.IsEmpty())
        return false;
    DcCall& call = Record(DcCall::StretchBlt, {dest.left, dest.top, dest.right, dest.bottom});
    // The source rectangle is in image pixels, so it is appended after Record to stay unshifted.
    call.args.insert(call.args.end(), {src.left, src.top, src.right, src.bottom});
    call.op = op;
    return true;
}

// The matching calls are returned as copies, in recorded order.
std::vector<DcCall> RecordingDc::CallsOf(DcCall::Kind kind) const
{
    std::vector<DcCall> out;
    for (const DcCall& call : calls_)
        if (call.kind == kind)
            out.push_back(call);
    return out;
}
