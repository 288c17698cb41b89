// Baking the glyph atlas with stb_truetype (its implementation is in libstb).
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Turns a TrueType file into a table of glyph metrics and one square atlas texture. Load bakes the
// coverage, converts each baked box to corners and uvs, then copies the coverage into the texture.
// Default keeps one loaded font for all callers. Find indexes the table by code point less kFirst,
// so the glyphs must stay in baking order.
constexpr int kFirst = 32, kCount = 224, kAtlas = 1024;
}

const std::vector<std::string>& DefaultFontPaths() {
  static const std::vector<std::string> paths = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
  };
  return paths;
}

std::shared_ptr<Font> Font::Load(const std::string& path, float bakePixelHeight) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("font not found: " + path);
    return nullptr;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  // stb_truetype is not told the buffer's length, so a file too short for the font header is
  // turned away before the library reads it.
  if (data.size() < 12 || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    Log::Error("not a TrueType font: " + path);
    return nullptr;
  }
  std::vector<unsigned char> bitmap(size_t(kAtlas) * kAtlas);
  std::vector<stbtt_bakedchar> baked(kCount);
  // A positive result means that all glyphs fitted. Otherwise loading goes on with those that did;
  // the rest keep their zeros, giving empty quads with no advance.
  if (stbtt_BakeFontBitmap(data.data(), 0, bakePixelHeight, bitmap.data(), kAtlas, kAtlas, kFirst, kCount,
                           baked.data()) <= 0)
    Log::Warning("font atlas too small for all glyphs of " + path);

  auto font = std::make_shared<Font>();
  font->bakeSize_ = bakePixelHeight;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float scale = stbtt_ScaleForPixelHeight(&info, bakePixelHeight);
  font->ascent_ = ascent * scale;
  font->descent_ = descent * scale;
  font->lineGap_ = gap * scale;
  for (const auto& b : baked) {
    Glyph g;
    g.x0 = b.xoff;
    g.y0 = b.yoff;
    g.x1 = b.xoff + (b.x1 - b.x0);
    g.y1 = b.yoff + (b.y1 - b.y0);
    g.u0 = b.x0 / float(kAtlas);
    g.u1 = b.x1 / float(kAtlas);
    // v0 is the glyph's top edge and so the larger value: baked rows 256 to 304 give v0 = 0.75 and
    // v1 = 0.703125.
    g.v0 = 1.0f - b.y0 / float(kAtlas);  // the atlas is stored bottom row first
    g.v1 = 1.0f - b.y1 / float(kAtlas);
    g.advance = b.xadvance;
    font->glyphs_.push_back(g);
  }
  auto atlas = std::make_shared<Texture2D>(kAtlas, kAtlas);
  std::vector<Color32> px(size_t(kAtlas) * kAtlas);
  // Baked row 0, the top, lands in row 1023, which matches the flipped v above. RGB stays white so
  // that the vertex colour alone tints the text.
  for (int y = 0; y < kAtlas; ++y)
    for (int x = 0; x < kAtlas; ++x)
      px[size_t(kAtlas - 1 - y) * kAtlas + x] = {255, 255, 255, bitmap[size_t(y) * kAtlas + x]};
  atlas->SetPixels32(px);
  atlas->name = "Font atlas " + path;
  atlas->filterMode = FilterMode::Trilinear;
  atlas->Apply();
  font->atlas_ = std::move(atlas);
  return font;
}

const std::shared_ptr<Font>& Font::Default() {
  // The initialiser runs once, so a failure is remembered as well: a font installed later is not
  // picked up until the program restarts.
  static std::shared_ptr<Font> font = [] {
    for (const auto& p : DefaultFontPaths())
      if (std::ifstream(p).good()) return Load(p);
    Log::Error("the default font DejaVu Sans is missing (looked in " + DefaultFontPaths()[0] +
               " and others; install fonts-dejavu-core); text will not be drawn");
    return std::shared_ptr<Font>();
  }();
  return font;
}

const Glyph& Font::Find(uint32_t codepoint) const {
  // 'A' is 65 and so sits at index 33. The empty check covers a Font that was not filled by Load.
  if (codepoint >= uint32_t(kFirst) && codepoint < uint32_t(kFirst + kCount) && !glyphs_.empty())
    return glyphs_[codepoint - kFirst];
  static const Glyph none;
  return glyphs_.empty() ? none : glyphs_['?' - kFirst];
}

}  // namespace engine
