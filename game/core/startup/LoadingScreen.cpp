// The loading label's blink.
#include "game/core/startup/LoadingScreen.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Entity.h"

using namespace engine;

// Finds the label once on waking, then rewrites only its alpha each frame; without a label nothing
// happens.
void LoadingScreen::Awake() { loadingText = entity().GetComponentInChildren<Text>(); }

void LoadingScreen::Update() {
  if (Text* label = loadingText.Get()) label->color.a = PingPong(Time::time, 1);
}
