// The pause panel: the game dimmed behind a card; a tap anywhere (or the button) resumes.
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"

using namespace engine;

namespace ui {

void BuildPausePanel(World& w, Transform& canvas, CanvasController& cc) {
  Entity& panel = Cover(w, canvas, "Pause");
  cc.pause = &panel;
  // The dim keeps presses off the HUD below; the game controller still sees the tap.
  panel.AddComponent<Image>().color = kDim;
  Entity& card = Place(w, panel.transform(), "PauseCard", {0.5f, 0.5f}, {0, 40}, {420, 330});
  Rounded(card, kCard, 30);
  Drop(card, 6, 0.3f);
  Entity& title = Place(w, card.transform(), "Title", {0.5f, 1}, {0, -70}, {380, 70});
  Drop(Label(w, title, "PAUSED", 56, kWhite).entity(), 4, 0.4f);
  Entity& hint = Place(w, card.transform(), "Hint", {0.5f, 1}, {0, -136}, {380, 34});
  Label(w, hint, "Tap anywhere to go on", 24, kMuted);
  ActionButton(w, card.transform(), "ResumeButton", {0.5f, 0}, {0, 76}, {340, 84}, "RESUME", kGo, UIButtonType::Resume,
               40);
}

}  // namespace ui
