// A TrueType font baked into a glyph atlas with stb_truetype: Latin-1 (code points 32
// to 255) at one pixel height, white RGB with coverage in alpha, drawn scaled to any size.
// The default font is DejaVu Sans, found at run time; when it is missing, one clear
// error is logged and text draws nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad corners from the pen, pixels at bake size, y down
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates (v from the bottom)
  float advance = 0;
};

class Font {
 public:
  // Null, after a log line, when the file cannot be read or is not a font.
  static std::shared_ptr<Font> Load(const std::string& path, float bakePixelHeight = 48);
  // DejaVu Sans (loaded once); null when it is not installed.
  static const std::shared_ptr<Font>& Default();

  // The glyph of a code point; '?' for one outside the atlas.
  const Glyph& Find(uint32_t codepoint) const;
  float bakeSize() const { return bakeSize_; }
  float ascent() const { return ascent_; }    // pixels at bake size, above the baseline
  float descent() const { return descent_; }  // pixels at bake size, below (negative)
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }
  const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }

 private:
  float bakeSize_ = 48, ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::vector<Glyph> glyphs_;  // code points 32...255
  std::shared_ptr<Texture2D> atlas_;
};

// Where the default font is looked for, in order.
const std::vector<std::string>& DefaultFontPaths();

}  // namespace engine
