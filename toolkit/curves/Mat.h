// Mat: finding a renderer's material by the start of its name, and setting the
// standard material up for one of its four rendering modes (blend factors, depth
// writes, keywords, render queue).
#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Entity.h"

enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

namespace Mat {

// The first of the renderer's own materials whose name starts with name; null when
// the entity has no renderer or no material matches.
std::shared_ptr<engine::Material> FindName(engine::Entity& go, std::string_view name);
// "_SrcBlend", "_DstBlend", "_ZWrite", the alpha keywords and the queue for rm; a value
// outside the four modes changes nothing.
void RenMode(engine::Material& mat, RenderingMode rm);

}  // namespace Mat
