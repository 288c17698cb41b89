// Writing pictures to image files (PNG through stb_image_write).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8 rows from the top. False, with a log line giving the system's reason, when the
// file cannot be written in full (a part-written regular file is removed).
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
