// Sprite borders and screenshots for the development host; every file goes through IO.
#include "tools/ASprite.h"

#include "engine/platform/Display.h"
#include "toolkit/text/NumberText.h"
#include "tools/IO.h"

namespace A {

// Orders sprite borders for storage, writes them as a metadata line, and captures screenshots;
// SprBorder(1, 2, 3, 4) gives (1, 4, 2, 3).
engine::Vec4 SprBorder(float l, float r, float t, float b) { return {l, b, r, t}; }

bool SetSprBorder(std::string_view path, engine::Vec4 border) {
  std::string line = "spriteBorder: {x: " + NumStr(border.x) + ", y: " + NumStr(border.y) + ", z: " + NumStr(border.z) +
                     ", w: " + NumStr(border.w) + "}";
  return IO::SetMetaLine(path, "spriteBorder", line);
}

bool Screenshot(engine::Display& display, std::string_view path, std::string_view name) {
  // The folder has to exist before the capture writes into it.
  if (!IO::CheckCrtDir(path)) return false;
  // The name may itself contain "..", so the joined path is checked again.
  std::string file = IO::Inside(std::string(path) + "/" + std::string(name) + ".png");
  return !file.empty() && display.Capture(file);
}

}  // namespace A
