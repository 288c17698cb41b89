// Lyr: physics layer numbers (0 ... 31), their 32-bit masks (bit n for layer n, as the
// ray casts take them) and the engine's layer names ("" for an unnamed layer).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Lyr {

// 1 shifted left by the low five bits of layer: 33 gives 2, -1 gives bit 31.
uint32_t LayerLm(int layer);
// "" for an unnamed layer or a number outside 0 ... 31.
std::string LayerName(int layer);
// -1 for a name that is no layer (the empty name included).
int NameLayer(std::string_view name);
uint32_t NameLm(std::string_view name);
// The lowest layer in the mask; -1 for an empty mask.
int LmLayer(uint32_t layerMask);
std::string LmName(uint32_t layerMask);

}  // namespace Lyr
