#pragma once
// Each glyph's length in the outlines of a TrueType file our code made: 0
// for a glyph written without outline.
#include <vector>

#include "platform/SfntTables.h"

inline std::vector<qsizetype> MadeGlyphLengths(const SfntTables& file)
{
    const bool longOffsets = SfntU16(file["head"], SfntField::kHeadIndexToLocFormat) != 0;
    std::vector<qsizetype> lengths;
    for (uint32_t g = 0; g < SfntU16(file["maxp"], SfntField::kMaxpNumGlyphs); ++g)
        lengths.push_back(SfntGlyphOffset(file["loca"], longOffsets, g + 1) - SfntGlyphOffset(file["loca"], longOffsets, g));
    return lengths;
}
