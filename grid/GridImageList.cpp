/*
 * Keeps images of one size in a vector, scaling any added image of another size, and paints one by
 * index for the grid.
 */
#include "grid/GridImageList.h"

#include <QPainter>

// The new image goes at the end, so its index is the count minus one; no duplicate check is made.
int CGridImageList::Add(const QPixmap& image)
{
    images_.push_back(image.size() == size_ ? image : image.scaled(size_));
    return GetImageCount() - 1;
}

bool CGridImageList::Draw(QPainter& painter, int index, QPoint topLeft) const
{
    if (!IsValidIndex(index))
        return false;
    painter.drawPixmap(topLeft, images_[size_t(index)]);
    return true;
}
