// Painting the road textures pixel by pixel.
#include "content/run/road/RoadMaterials.h"

#include <cstdint>
#include <functional>

#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace road {
namespace {

// Paints three road surfaces into textures and wraps each in a material. RoadMaterials runs Paint
// once per surface on its first call, and Paint asks a pixel function for the colour at each pixel
// centre. Those functions share Shade, In and Grain, which depend only on their arguments, so the
// result is the same on each run.
constexpr int kWidth = 64, kLength = 128;

// A fixed speckle in [-1, 1] per pixel, so the asphalt has grain without using any
// of the game's random streams.
float Grain(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // The low 16 bits map 0 to -1 and 65535 to 1.
  return static_cast<float>(h & 0xffff) / 32767.5f - 1;
}

Color Shade(Color c, float amount) { return {c.r * (1 + amount), c.g * (1 + amount), c.b * (1 + amount), 1}; }

// The upper end is excluded, so touching ranges never both claim a value.
bool In(float value, float from, float to) { return value >= from && value < to; }

Color Asphalt(float u, float v, int x, int y) {
  Color base = Shade(Color::Bytes(86, 90, 102), 0.06f * Grain(x, y));
  // At 64 pixels across, each edge line covers one column: 3 on one side and 60 on the other.
  if (In(u, 0.04f, 0.07f) || In(u, 0.93f, 0.96f)) return Col::whiteSmoke;
  if (In(u, 0.485f, 0.515f) && (In(v, 0.1f, 0.4f) || In(v, 0.6f, 0.9f))) return Col::white;
  return base;
}

Color Paving(float u, float v, int x, int y) {
  // Even sixteenths of the width are white, giving seven bars that run along the road.
  if (In(v, 0.3f, 0.7f) && In(u, 0.06f, 0.94f) && static_cast<int>(u * 16) % 2 == 0) return Col::white;
  bool odd = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2;
  // The first 7% of each paving cell catches exactly one pixel column and one pixel row.
  bool grout = In(u * 8 - static_cast<int>(u * 8), 0, 0.07f) || In(v * 8 - static_cast<int>(v * 8), 0, 0.07f);
  Color stone = odd ? Color::Bytes(222, 184, 135) : Color::Bytes(238, 214, 175);
  return grout ? Color::Bytes(170, 140, 110) : Shade(stone, 0.03f * Grain(x, y));
}

Color BlueAsphalt(float u, float, int x, int y) {
  Color base = Shade(Color::Bytes(74, 84, 120), 0.06f * Grain(x, y));
  if (In(u, 0.04f, 0.07f) || In(u, 0.93f, 0.96f)) return Col::whiteSmoke;
  if (In(u, 0.46f, 0.485f) || In(u, 0.515f, 0.54f)) return Col::gold;
  return base;
}

std::shared_ptr<Material> Paint(const char* name, const std::function<Color(float, float, int, int)>& pixel) {
  auto texture = std::make_shared<Texture2D>(kWidth, kLength);
  texture->name = name;
  for (int y = 0; y < kLength; ++y)
    for (int x = 0; x < kWidth; ++x) texture->SetPixel(x, y, pixel((x + 0.5f) / kWidth, (y + 0.5f) / kLength, x, y));
  texture->Apply();
  auto material = std::make_shared<Material>("Standard");
  material->name = name;
  material->mainTexture = texture;
  return material;
}

}  // namespace

const std::vector<std::shared_ptr<Material>>& RoadMaterials() {
  static const std::vector<std::shared_ptr<Material>> materials{
      Paint("RoadStall", Asphalt), Paint("RoadLandmark", Paving), Paint("RoadBuyer", BlueAsphalt)};
  return materials;
}

}  // namespace road
