// The screen markers' pictures: a round pin icon and an arrow head pointing down (the
// marker manager turns it toward the target). White, so the marker colour tints them.
#pragma once
#include <memory>

#include "engine/render/Texture2D.h"

const std::shared_ptr<engine::Texture2D>& MarkerIcon();
const std::shared_ptr<engine::Texture2D>& MarkerArrow();
