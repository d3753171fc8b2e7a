#pragma once
// A device context that measures on another one and draws nothing: a dry
// run of some drawing finds where it would end without leaving a mark. Its
// fonts are its own; each measure is taken with them on the other Dc, whose
// selected font is put back after.
#include "platform/Dc.h"

class MeasuringDc : public Dc {
public:
    explicit MeasuringDc(Dc& measured) : measured_(measured) {}

    bool IsPrinting() const override { return measured_.IsPrinting(); }
    int32_t GetDeviceCaps(DeviceCap cap) const override { return measured_.GetDeviceCaps(cap); }
    TextMetrics GetTextMetrics() override;
    QSize GetTextExtent(QStringView text) override;
    WinRect GetInkBox(QStringView text) override;

    void TextOut(int32_t, int32_t, QStringView) override {}
    void Polyline(std::span<const QPoint>) override {}
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
    void RoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
    void Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void Polygon(std::span<const QPoint>) override {}
    void SelectClipRect(const WinRect&) override {}
    void ClearClip() override {}
    bool StretchBlt(const WinRect&, const QImage&, const WinRect&, RasterOp) override { return true; }

protected:
    void DrawLine(QPoint, QPoint) override {}

private:
    // A measure of the other Dc taken in this one's font.
    template <typename Measure>
    auto InOwnFont(Measure measure);

    Dc& measured_;
};
