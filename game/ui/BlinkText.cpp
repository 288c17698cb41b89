// The blink: t runs down to 0 and back up to duration; alpha = t / duration, unclamped,
// so it may pass 0 or 1 by one frame's share before the direction flips.
#include "game/ui/BlinkText.h"

void BlinkText::Start() {
  t = duration;
  text = go().GetComponent<engine::Text>();
}

void BlinkText::Update() {
  t += isAlphaDown ? -DT() : DT();
  if (t < 0 || t > duration) isAlphaDown = !isAlphaDown;
  if (engine::Text* label = text.Get()) label->color.a = t / duration;
}
