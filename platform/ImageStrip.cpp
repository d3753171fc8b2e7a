/*
 * Splits a strip image into cells of one size, left to right, keeping only whole cells; a null
 * image, an empty cell or a strip shorter than a cell gives none.
 */
#include "platform/ImageStrip.h"

std::vector<QImage> SplitImageStrip(const QImage& strip, QSize cell)
{
    std::vector<QImage> images;
    if (strip.isNull() || cell.isEmpty() || strip.height() < cell.height())
        return images;
    for (int x = 0; x + cell.width() <= strip.width(); x += cell.width())
        images.push_back(strip.copy(x, 0, cell.width(), cell.height()));
    return images;
}

std::vector<QImage> LoadImageStrip(const QString& path, QSize cell) { return SplitImageStrip(QImage(path), cell); }
