// The parts of Display shared by the window and the headless kind.
#include "engine/platform/Display.h"

#include "engine/render/ImageFile.h"

namespace engine {

bool Display::Capture(const std::string& path) { return WritePng(path, width(), height(), ReadFrame()); }

}  // namespace engine
