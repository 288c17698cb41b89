// Fading a subtree by one factor, and the whole-scene colour and font edits.
#include "game/ui/UIChange.h"

#include "engine/math/Scalar.h"
#include "engine/scene/World.h"

using engine::Ref;

namespace {

// Does two separate jobs. Fading needs Alpha to run first: it fills one list of elements and one
// of starting alphas per kind, and Update scales from those each frame. The colour and font edits
// use none of that and act once, on the whole scene, when called.
bool SameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

template <class T>
void Record(engine::Entity& root, std::vector<Ref<T>>& list, std::vector<float>& alphas) {
  for (T* t : root.GetComponentsInChildren<T>()) {
    list.push_back(t);
    // The two lists grow together, since Fade pairs element i with alpha i.
    alphas.push_back(t->color.a);
  }
}

template <class T>
void Fade(const std::vector<Ref<T>>& list, const std::vector<float>& alphas, float alpha) {
  // Scaling starts from the recorded alpha, not the current one, so frames do not compound: 0.8 at
  // factor 0.5 stays 0.4. An element that no longer resolves is skipped without shifting the
  // pairs.
  for (size_t i = 0; i < list.size(); ++i)
    if (T* t = list[i].Get()) t->color.a = alphas[i] * alpha;
}

template <class T>
void Recolour(engine::World& world, engine::Color from, engine::Color to) {
  for (T* t : world.FindObjectsOfType<T>())
    if (SameColour(t->color, from)) t->color = to;
}

}  // namespace

void UIChange::Update() {
  alpha = engine::Clamp01(alpha);
  Fade(meshes, meshAlphas, alpha);
  Fade(texts, textAlphas, alpha);
  Fade(images, imageAlphas, alpha);
}

void UIChange::Alpha() {
  Record(go(), meshes, meshAlphas);
  Record(go(), texts, textAlphas);
  Record(go(), images, imageAlphas);
}

void UIChange::Color() {
  Recolour<engine::TextMesh>(world(), color, color2);
  Recolour<engine::Text>(world(), color, color2);
  Recolour<engine::Image>(world(), color, color2);
}

void UIChange::Font() {
  for (engine::TextMesh* t : world().FindObjectsOfType<engine::TextMesh>()) t->font = tmpFont;
  for (engine::Text* t : world().FindObjectsOfType<engine::Text>()) t->font = font;
}
