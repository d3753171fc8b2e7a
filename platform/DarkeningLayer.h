#pragma once
// GDI's AND blit for devices without raster operations (printers, PDF
// files): the picture as a layer that darkens what lies under it. Each
// pixel is as transparent as its lowest channel is light, and keeps the
// rest of its colour. Drawn over the page this is exactly a multiply for
// grey pictures (white vanishes, black covers) and close to one for
// colours; every such device can draw transparency.
#include <QImage>
#include <QRect>

// The source part of image as that layer, in straight (not premultiplied)
// colour: ARGB32.
QImage DarkeningLayer(const QImage& image, const QRect& src);
