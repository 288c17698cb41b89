// The low-poly kit of the trade content: shared shapes (box, ball, cylinder, cone)
// centred on their entity, one shared lit material per colour, the friendly figure
// that the player and the buyers are made of, and the small sprites drawn at run time.
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"

namespace trade {

enum class Shape { Box, Ball, Cylinder, Cone };

// A part drawing `shape` scaled to `size` (full extents), placed in its parent.
engine::Entity& Part(engine::World& world, engine::Transform& parent, const char* name, Shape shape,
                     engine::Vec3 position, engine::Vec3 size, engine::Color color, engine::Vec3 euler = {});

struct FigureLook {
  engine::Color skin, shirt, trousers, shoes, hair;
  bool cap = false;  // a cap instead of hair
};

// A figure about 1.8 tall, feet at the origin, facing +z. Returns its body entity, to
// which arms and what it carries are attached.
engine::Entity& BuildFigure(engine::World& world, engine::Transform& parent, const char* name, const FigureLook& look);

// A rounded rectangle (speech bubble, money note face), white with a soft edge so a
// renderer's colour tints it.
std::shared_ptr<engine::Sprite> RoundedRectSprite();
// The same rounded rectangle with its pivot at the middle of its bottom edge.
std::shared_ptr<engine::Sprite> BubbleSprite();
// A delivered fruit's mark in the wanted-fruit row: a green disc with a white tick, in
// its own colours (the buyer draws it with a white tint).
std::shared_ptr<engine::Sprite> TickSprite();
// A small fruit picture for the wanted-fruit row: a red apple with a leaf.
std::shared_ptr<engine::Sprite> AppleSprite();

}  // namespace trade
