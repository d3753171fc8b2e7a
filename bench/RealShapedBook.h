#pragma once
// Volumes of real shape for the book benchmarks: pages of ten columns of 19
// characters drawn as real text draws them (RealShapedText.h), the volume
// name on the first page and titles at a real book's density, about two a
// page: chapters (level 1) with their sections (level 2) below them.
#include <cstdint>

#include <QString>

#include "bench/GeneratedBook.h"
#include "bench/RealShapedText.h"

inline void FillRealShapedVolume(int32_t pages, const QString& name, uint32_t& seed)
{
    seed = seed * 1103515245u + 12345u;
    RealShapedCharacters draw(seed);
    FillPages(pages, name, [&draw](int32_t, int32_t) {
        QString text;
        if (draw.Draw(5) == 0)
            text = (draw.Draw(6) == 0 ? QStringLiteral("<BT1-") : QStringLiteral("<BT2-")) + draw.TitleText() + u'>';
        draw.AppendRun(text, kCellsPerColumn, false);
        return text;
    });
}
