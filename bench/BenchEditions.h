#pragma once
// The three editions, for the benchmarks that run once per edition:
// kEditions[0] is the woodblock edition, [1] the vertical, [2] the
// horizontal, as the benchmarks' edition argument numbers them.
#include "editions/horizontal/HorizontalEdition.h"

inline const WoodblockEdition kWoodblock;
inline const VerticalEdition kVertical;
inline const HorizontalEdition kHorizontal;
inline const Edition* const kEditions[] = {&kWoodblock, &kVertical, &kHorizontal};
