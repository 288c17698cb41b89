// PNG output via stb_image_write (its implementation is in libstb).
#include "engine/render/ImageFile.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4) {
    Log::Error("cannot write " + path + ": no picture to write");
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::Error("cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
