// HWPInfo: one screen marker's record (target, icon, colour, label, distance limits and
// the off-screen arrow). Shared by its HWP behaviour and the manager's list, so a change
// through either shows in both. Sizes are screen pixels, distances world units.
#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Entity.h"
#include "game/characters/HWPType.h"

class Character;

struct HWPInfo {
  struct m_Arrow {
    bool ShowArrow = true;
    std::shared_ptr<engine::Texture2D> ArrowIcon;
    engine::Vec3 ArrowOffset{};  // kept for scenes; the drawing does not use it
    float size = 30;             // side of the arrow square
  };

  engine::Ref<Character> character;
  std::string text;
  engine::Ref<engine::Entity> m_Target;  // the marked point's entity
  std::shared_ptr<engine::Texture2D> m_Icon;
  engine::Color color = engine::Color::White();
  engine::Vec3 Offset{};
  HWPType m_TypeHud = HWPType::Decreasing;
  float m_MaxSize = 50;
  float HideOnCloseDistance = 0;
  float HideOnLargeDistance = 0;
  bool ShowDistance = true;
  bool ShowDynamically = false;
  bool isPalpitin = true;
  m_Arrow arrow;
  bool tip = false;  // pulse direction: true while fading out
  bool Hide = false;
};

using HWPInfoPtr = std::shared_ptr<HWPInfo>;
