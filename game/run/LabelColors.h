// The colours of the world labels (TextMesh) and sprites of an entity tree, recorded
// once so that a fade can replace only their alpha frame by frame. Shared by the
// buyer's bubble fade, the profit bubble and the drifting texts.
#pragma once
#include <utility>
#include <vector>

#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Entity.h"

struct LabelColors {
  std::vector<std::pair<engine::Ref<engine::TextMesh>, engine::Color>> labels;
  std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> sprites;

  // The root and its descendants in hierarchy order; inactive ones only when asked.
  static LabelColors Collect(engine::Entity& root, bool includeInactive = false);
  // Each recorded colour with its alpha replaced by `alpha`; gone targets are skipped.
  void ApplyAlpha(float alpha) const;
};

// The first world label of the entity itself, else of its descendants in hierarchy
// order (active ones); null when there is none.
engine::TextMesh* FirstLabel(engine::Entity& root);
