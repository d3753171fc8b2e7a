#pragma once
// A bitmap of images side by side, each cell wide (the user images of the
// toolbars): the images from left to right, a partial cell at the right
// dropped. An image that is not there gives none.
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

std::vector<QImage> SplitImageStrip(const QImage& strip, QSize cell);
std::vector<QImage> LoadImageStrip(const QString& path, QSize cell);
