/*
 * Writes each distinct part of a picture once as an image XObject. ImageOf looks up the image's
 * cache key, rectangle and raster op; on a miss it makes straight ARGB pixels (a plain copy, or
 * the darkening layer for other ops) and hands them to Write. Write splits the pixels into colour
 * and alpha samples, files the image's object under the next resource number, and writes the alpha
 * as a soft mask only when some pixel is not fully opaque.
 */
#include "platform/PdfImages.h"

#include <QImage>

#include "platform/DarkeningLayer.h"
#include "platform/PdfNumbers.h"
#include "platform/PdfObjectWriter.h"

namespace {

// Each pixel's colour as the samples of an image (3 a pixel, or 1 in grey),
// and its alpha; opaque when every pixel covers.
struct Samples {
    std::string colour;
    std::string alpha;
    bool opaque = true;
};

// In grey one qGray byte stands for a pixel's colour; alpha is one byte a pixel either way.
Samples SamplesOf(const QImage& argb, bool grey)
{
    Samples samples;
    // Multiplying as size_t keeps width times height of a large picture within range before
    // reserving.
    const size_t pixels = size_t(argb.width()) * size_t(argb.height());
    samples.colour.reserve(pixels * (grey ? 1 : 3));
    samples.alpha.reserve(pixels);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = row[x];
            if (grey) {
                samples.colour += char(qGray(p));
            } else {
                samples.colour += char(qRed(p));
                samples.colour += char(qGreen(p));
                samples.colour += char(qBlue(p));
            }
            samples.alpha += char(qAlpha(p));
            samples.opaque = samples.opaque && qAlpha(p) == 255;
        }
    }
    return samples;
}

}  // namespace

int32_t PdfImages::ImageOf(const QImage& image, const QRect& src, RasterOp op)
{
    const Key key{image.cacheKey(), src.x(), src.y(), src.width(), src.height(), op};
    if (const auto found = written_.find(key); found != written_.end())
        return found->second;
    // A copy keeps the picture's own transparency, as a painter draws it.
    const int32_t resource = Write(op == RasterOp::Copy ? image.copy(src).convertToFormat(QImage::Format_ARGB32)
                                                        : DarkeningLayer(image, src));
    written_.emplace(key, resource);
    return resource;
}

std::string PdfImages::Dictionary(const QSize& size, bool colour) const
{
    std::string out = "/Type/XObject/Subtype/Image/Width ";
    AppendPdfInteger(out, size.width());
    out += "/Height ";
    AppendPdfInteger(out, size.height());
    // A soft mask passes colour false and is always grey; a colour image is grey too when the
    // whole file is.
    out += colour && !grey_ ? "/ColorSpace/DeviceRGB" : "/ColorSpace/DeviceGray";
    out += "/BitsPerComponent 8";
    return out;
}

int32_t PdfImages::Write(const QImage& argb)
{
    const Samples samples = SamplesOf(argb, grey_);
    objects_.push_back(writer_.Reserve());
    std::string dictionary = Dictionary(argb.size(), true);
    if (!samples.opaque) {
        // The mask's number is reserved first so the image's dictionary can name it as "/SMask n 0
        // R".
        const int32_t mask = writer_.Reserve();
        dictionary += "/SMask ";
        AppendPdfInteger(dictionary, mask);
        dictionary += "0 R";
        writer_.Stream(mask, Dictionary(argb.size(), false), samples.alpha);
    }
    writer_.Stream(objects_.back(), dictionary, samples.colour);
    // The index into objects_, not the object number, is the n of /I<n>.
    return int32_t(objects_.size() - 1);
}

void PdfImages::AppendResources(std::string& out) const
{
    for (size_t i = 0; i < objects_.size(); ++i) {
        // Each entry reads like "/I0 12 0 R", since AppendPdfInteger adds the space after the
        // number.
        out += "/I" + std::to_string(i) + ' ';
        AppendPdfInteger(out, objects_[i]);
        out += "0 R";
    }
}
