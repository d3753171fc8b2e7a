#pragma once
// CGridImageList: the images cells show before their text, all of one size,
// addressed by index. The grid borrows the list; its owner keeps it alive.
#include <vector>

#include <QPixmap>
#include <QSize>

class QPainter;

class CGridImageList {
public:
    explicit CGridImageList(QSize imageSize) : size_(imageSize) {}

    // Adds an image, scaled to the list's size; gives its index.
    int Add(const QPixmap& image);
    int GetImageCount() const { return int(images_.size()); }
    QSize ImageSize() const { return size_; }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetImageCount(); }
    const QPixmap& Image(int index) const { return images_[size_t(index)]; }
    // Draws image index with its top-left corner at topLeft; false for an
    // index not in the list.
    bool Draw(QPainter& painter, int index, QPoint topLeft) const;

private:
    QSize size_;
    std::vector<QPixmap> images_;
};
