// The drift and fade of a floating text.
#include "game/run/FadeAndMoveUp.h"

#include "engine/math/Scalar.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"

using namespace engine;

// Moves the text from its starting place to an end point along one curve while a second curve sets
// its alpha, then destroys the entity. With isGlobal, `offset` is the world end point itself;
// otherwise it is added to the local start.
void FadeAndMoveUp::Start() {
  start = isGlobal ? transform().position() : transform().localPosition();
  end = isGlobal ? offset : start + offset;
  StartRoutine(Drift());
}

void FadeAndMoveUp::Place(Vec3 position) {
  if (isGlobal)
    transform().SetPosition(position);
  else
    transform().SetLocalPosition(position);
}

Routine FadeAndMoveUp::Drift() {
  Ref<TextMesh> label = entity().GetComponent<TextMesh>();
  for (float timer = 0; timer <= time;) {
    float progress = timer / time;
    // Clamped, so a curve rising to 1.2 still stops at `end`.
    Place(start + (end - start) * Clamp01(acMove.Evaluate(progress)));
    // Checked each frame, so the drift goes on without a label.
    if (TextMesh* text = label.Get()) text->color.a = acAlpha.Evaluate(progress);
    co_await NextFrame();
    timer += DT();
  }
  world().Destroy(entity());
}

void FadeAndMoveUp::ListFields(FieldList& fields) {
  fields.push_back(MakeField("offset", offset));
  fields.push_back(MakeField("time", time));
  fields.push_back(MakeField("isGlobal", isGlobal));
}
