// The screens' shared look and the helpers that build widgets in it: a navy card
// style with white text, yellow accents and green action buttons, rounded shapes drawn
// at the size they are shown. Units are canvas units (540 × 960 reference screen).
#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIButton.h"

namespace ui {

// Nearly opaque: signs and texts of the scene behind must not show through.
inline constexpr engine::Color kCard{0.08f, 0.10f, 0.22f, 0.95f};
inline constexpr engine::Color kCardSolid{0.08f, 0.10f, 0.22f, 1};
inline constexpr engine::Color kCardEdge{1, 1, 1, 0.12f};
inline constexpr engine::Color kDim{0.02f, 0.03f, 0.08f, 0.55f};
inline constexpr engine::Color kAccent{1, 0.78f, 0.2f, 1};
// Deep enough that white captions reach 4.5:1 on it.
inline constexpr engine::Color kGo{0.10f, 0.50f, 0.24f, 1};
inline constexpr engine::Color kQuiet{0.32f, 0.38f, 0.58f, 1};
inline constexpr engine::Color kDanger{1, 0.36f, 0.32f, 1};
inline constexpr engine::Color kInk{0.1f, 0.11f, 0.2f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kMuted{0.78f, 0.82f, 0.95f, 1};

// A white rounded rectangle of width × height canvas units (corner radius in units) for
// an image of type Sliced: a small picture of the corners with its border set, so the
// corners stay round at any size; shared between widgets of one size and radius.
std::shared_ptr<engine::Sprite> RoundedSprite(int width, int height, float radius);

// A widget whose pivot sits at `anchor` of the parent's rectangle (0...1 from the lower
// left), moved by `offset`, of a fixed size.
engine::Entity& Place(engine::World& w, engine::Transform& parent, const std::string& name, engine::Vec2 anchor,
                      engine::Vec2 offset, engine::Vec2 size);
// A widget covering its parent.
engine::Entity& Cover(engine::World& w, engine::Transform& parent, const std::string& name);

// A rounded image on the widget, sized to its fixed size; radius < 0 means a pill.
engine::Image& Rounded(engine::Entity& widget, engine::Color colour, float radius = -1);
// A pill-shaped image of type Filled on the widget (a bar that fills along `method`).
engine::Image& RoundedFill(engine::Entity& widget, engine::Color colour, engine::FillMethod method);
// A soft drop shadow under the widget's image or text.
void Drop(engine::Entity& widget, float distance = 4, float alpha = 0.35f);

// A text covering its parent (inset by `inset`).
engine::Text& Label(engine::World& w, engine::Entity& parent, const std::string& text, int size, engine::Color colour,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, float inset = 0);

// A pill button with a caption that routes its click by type.
engine::Button& ActionButton(engine::World& w, engine::Transform& parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 offset, engine::Vec2 size, const std::string& caption, engine::Color colour,
                             UIButtonType type, int fontSize = 34);

// An on/off switch (a Toggle on an entity named `name`): a quiet pill with a white knob
// at the left, covered by the green pill with the knob at the right while on.
engine::Toggle& Switch(engine::World& w, engine::Transform& parent, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 offset);

}  // namespace ui
