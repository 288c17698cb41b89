// The level bar's stage dot and level marker: circles whose colour (and, for the
// selected dot, a gentle pulse) is the animator's look of each stage state.
#include <cmath>

#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Stage.h"

using namespace engine;

namespace ui {

namespace {

constexpr Color kStageIdle = kQuiet;  // solid, so the white number reads over any scenery
constexpr float kPulseSpeed = 6;      // radians a second
constexpr float kPulseAmount = 0.18f;

Entity& StageCircle(World& w, const char* name, float side, Color idle) {
  Entity& e = w.CreateEntity(name);
  auto& rt = e.AddComponent<RectTransform>();
  rt.sizeDelta = {side, side};
  Rounded(e, idle);
  Drop(e, 3, 0.3f);
  return e;
}

// A motion that shows the state's colours (the marker's number too) at scale 1.
StateMotion Look(Color fill, Color ink) {
  return [fill, ink](Entity& e, float) {
    if (Image* img = e.GetComponent<Image>()) img->color = fill;
    if (Stage* s = e.GetComponent<Stage>(); s && s->levelTxt) s->levelTxt->color = ink;
    e.transform().SetLocalScale({1, 1, 1});
  };
}

void AddLooks(Entity& e) {
  Animator& anim = e.AddComponent<Animator>();
  anim.SetMotion("StageNone", Look(kStageIdle, kWhite));
  anim.SetMotion("StageDone", Look(kAccent, kInk));
  anim.SetMotion("StageSelected", [](Entity& stage, float t) {
    if (Image* img = stage.GetComponent<Image>()) img->color = kWhite;
    const float s = 1 + kPulseAmount * 0.5f * (1 + std::sin(t * kPulseSpeed));
    stage.transform().SetLocalScale({s, s, 1});
  });
}

}  // namespace

Entity& BuildStageDot(World& w) {
  Entity& dot = StageCircle(w, "StageDot", 24, kStageIdle);
  dot.AddComponent<Stage>();
  AddLooks(dot);
  return dot;
}

Entity& BuildStageMarker(World& w) {
  Entity& marker = StageCircle(w, "LevelMarker", 54, kStageIdle);
  Stage& stage = marker.AddComponent<Stage>();
  Text& number = Label(w, marker, "", 26, kWhite);
  stage.levelTxt = &number;
  AddLooks(marker);
  return marker;
}

}  // namespace ui
