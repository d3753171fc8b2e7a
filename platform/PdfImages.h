#pragma once
// The pictures of a PDF file of our own, each written once as an image
// XObject when it is first drawn: the same part of the same QImage (its
// cache key) drawn on many pages is one object. A copy blit is an RGB (or
// grey) image, with the picture's own transparency as a soft mask when it
// has any; an AND blit is the darkening layer (DarkeningLayer.h): its
// colour with its cover as a soft mask.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <QRect>

#include "platform/Dc.h"

class PdfObjectWriter;
class QImage;

class PdfImages {
public:
    // grey: every picture in shades of grey.
    PdfImages(PdfObjectWriter& writer, bool grey) : writer_(writer), grey_(grey) {}

    // The resource number (/I<n>) of src of image drawn with op.
    int32_t ImageOf(const QImage& image, const QRect& src, RasterOp op);
    // For a page's resources: "/I0 n 0 R..." for every image so far.
    void AppendResources(std::string& out) const;
    bool Empty() const { return objects_.empty(); }

private:
    using Key = std::tuple<qint64, int, int, int, int, RasterOp>;
    // An image of straight ARGB pixels; its alpha, unless it covers
    // everywhere, as a soft mask.
    int32_t Write(const QImage& argb);
    std::string Dictionary(const QSize& size, bool colour) const;

    PdfObjectWriter& writer_;
    bool grey_;
    std::map<Key, int32_t> written_;  // → resource number
    std::vector<int32_t> objects_;
};
