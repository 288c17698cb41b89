// Building the name and score labels, and their small look behaviours.
#include "content/characters/NameLabels.h"

#include "content/Tuning.h"
#include "content/characters/Contrast.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "game/camera/CamRot.h"
#include "game/camera/Follow.h"
#include "game/core/MB.h"

using namespace engine;

namespace {

constexpr float kPlateAlpha = 0.6f;
constexpr Color kScoreColour{1, 0.84f, 0.25f, 1};

// Sizes the plate behind the label to its text and picks its shade against the text's
// colour; no text, no plate.
class NamePlate : public MB {
 public:
  Ref<Entity> plate;
  void LateUpdate() override {
    TextMesh* text = entity().GetComponent<TextMesh>();
    Entity* p = plate.Get();
    if (!text || !p) return;
    p->SetActive(!text->text.empty());
    if (text->text.empty()) return;
    const Vec2 size = text->size();
    p->transform().SetLocalScale({size.x + 0.3f, size.y + 0.12f, 1});
    const Color shade = ContrastBacking(text->color, kPlateAlpha);
    if (!(shade == shade_)) {
      shade_ = shade;
      if (auto* r = p->GetComponent<MeshRenderer>()) r->material().SetColor(shade);
    }
  }

 private:
  Color shade_ = Color::Clear();
};

// Lifts the label and fades it out over the score label's lifetime.
class RiseAndFade : public MB {
 public:
  void Update() override {
    age_ += DT();
    tf().SetLocalPosition(tf().localPosition() + Vec3{0, tuning::kScoreRiseSpeed * DT(), 0});
    if (TextMesh* text = entity().GetComponent<TextMesh>())
      text->color.a = std::max(0.0f, 1 - age_ / tuning::kScoreFadeTime);
  }

 private:
  float age_ = 0;
};

TextMesh& Label(World& w, Entity& root, float height, float fontSize) {
  Entity& e = w.CreateEntity("Label", &root.transform());
  e.transform().SetLocalPosition({0, height, 0});
  e.AddComponent<CamRot>();
  TextMesh& text = e.AddComponent<TextMesh>();
  text.fontSize = fontSize;
  text.anchor = TextAlign::MiddleCenter;
  return text;
}

}  // namespace

Entity& BuildFollowName(World& w) {
  Entity& root = w.CreateEntity("FollowName");
  root.AddComponent<Follow>();
  TextMesh& text = Label(w, root, tuning::kNameLabelHeight, 3.2f);
  Entity& plate = CreatePrimitive(w, PrimitiveType::Quad, &text.entity().transform());
  plate.name = "Plate";
  plate.transform().SetLocalPosition({0, 0, 0.02f});  // just behind the text, seen from the camera
  Material& m = plate.GetComponent<MeshRenderer>()->material();
  m.SetRenderMode(RenderMode::Transparent);
  text.entity().AddComponent<NamePlate>().plate = &plate;
  return root;
}

Entity& BuildAddScore(World& w) {
  Entity& root = w.CreateEntity("AddScore");
  TextMesh& text = Label(w, root, tuning::kNameLabelHeight, 4.5f);
  text.color = kScoreColour;
  text.entity().AddComponent<RiseAndFade>();
  return root;
}
