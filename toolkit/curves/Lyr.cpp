// Lyr: the layer name table and the mask arithmetic. Layers without a name stay
// unnamed; content puts entities on them by number.
#include "toolkit/curves/Lyr.h"

#include <array>
#include <bit>

namespace Lyr {

namespace {

constexpr std::array<std::string_view, 32> kNames{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

}  // namespace

uint32_t LayerLm(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }

std::string LayerName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(kNames.size())) return "";
  return std::string(kNames[layer]);
}

int NameLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

uint32_t NameLm(std::string_view name) { return LayerLm(NameLayer(name)); }

int LmLayer(uint32_t layerMask) { return layerMask == 0 ? -1 : std::countr_zero(layerMask); }

std::string LmName(uint32_t layerMask) { return LayerName(LmLayer(layerMask)); }

}  // namespace Lyr
