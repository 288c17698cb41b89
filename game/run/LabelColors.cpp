// Recording and re-alphaing the labels and sprites of an entity tree.
#include "game/run/LabelColors.h"

using namespace engine;

// Records label and sprite colours under a root once, then rewrites them with a new alpha.
// ApplyAlpha starts from the recorded colours, so repeated calls do not compound, and it replaces
// the original alpha instead of scaling it.
LabelColors LabelColors::Collect(Entity& root, bool includeInactive) {
  LabelColors out;
  for (TextMesh* label : root.GetComponentsInChildren<TextMesh>(includeInactive))
    out.labels.emplace_back(label, label->color);
  for (SpriteRenderer* sprite : root.GetComponentsInChildren<SpriteRenderer>(includeInactive))
    out.sprites.emplace_back(sprite, sprite->color);
  return out;
}

void LabelColors::ApplyAlpha(float alpha) const {
  // The Ref is read anew on every call, since a target can go between frames.
  for (const auto& [label, color] : labels)
    if (TextMesh* l = label.Get()) l->color = Color(color.r, color.g, color.b, alpha);
  for (const auto& [sprite, color] : sprites)
    if (SpriteRenderer* s = sprite.Get()) s->color = Color(color.r, color.g, color.b, alpha);
}

TextMesh* FirstLabel(Entity& root) { return root.GetComponentInChildren<TextMesh>(); }
