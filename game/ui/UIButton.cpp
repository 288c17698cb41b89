// Button routing: one operation per button type.
#include "game/ui/UIButton.h"

#include "engine/ui/Button.h"
#include "game/core/A.h"
#include "game/devpanel/GameSettings.h"
#include "game/ui/CanvasController.h"
#include "game/ui/PlayerSettings.h"

using namespace engine;

void UIButton::Awake() {
  if (Button* button = go().GetComponent<Button>())
    button->onClick.AddListener([self = Ref<UIButton>(this)] {
      if (UIButton* b = self.Get()) b->Click();
    });
}

// The scene carries one settings panel: the player's in the game, the developer's
// (GameSettings) in the development build.
void UIButton::OpenSettings() {
  if (PlayerSettings* player = world().FindObjectOfType<PlayerSettings>()) {
    if (player->IsShowing())
      player->Done();
    else
      player->Show();
    return;
  }
  A::GS().Settings();
}

void UIButton::Click() {
  switch (type) {
    case UIButtonType::Pause:
      A::CC().Pause(0);
      break;
    case UIButtonType::Settings:
      OpenSettings();
      break;
    case UIButtonType::Replay:
      A::Replay(0);
      break;
    case UIButtonType::Resume:
      A::CC().Resume(0);
      break;
    case UIButtonType::Play:
      A::CC().Play();
      break;
    case UIButtonType::Save:
      A::GS().Save();
      break;
    case UIButtonType::Done:
      A::GS().Done();
      break;
    case UIButtonType::Clear:
      A::GS().Clear();
      break;
  }
}
