/*
 * Turns a region of an image into an ARGB layer whose alpha is 255 minus each pixel's lowest
 * channel; drawn over white it gives back the source pixel, and white becomes fully transparent.
 */
#include "platform/DarkeningLayer.h"

#include <algorithm>

QImage DarkeningLayer(const QImage& image, const QRect& src)
{
    const QImage rgb = image.copy(src).convertToFormat(QImage::Format_RGB32);
    QImage layer(rgb.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = qRed(in[x]), g = qGreen(in[x]), b = qBlue(in[x]);
            const int low = std::min({r, g, b});
            // Grey 200 gives black at alpha 55, which over white shows 200.
            const int alpha = 255 - low;
            // What is left above the lowest channel, undivided by the cover.
            const auto straight = [alpha, low](int c) { return alpha == 0 ? 0 : ((c - low) * 255 + alpha / 2) / alpha; };
            out[x] = qRgba(straight(r), straight(g), straight(b), alpha);
        }
    }
    return layer;
}
