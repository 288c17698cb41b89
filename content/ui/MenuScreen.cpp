// The start menu: the title over the road, and a card with the name input, the play
// button and the settings button.
#include "content/ui/MenuLayout.h"
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace ui {

namespace {

// Both parts hang from the card's top centre, so negative y runs downward: the caption covers 21
// to 47 below the edge, the field 55 to 117.
void AddNameInput(World& w, Transform& card) {
  Entity& caption = Place(w, card, "NameCaption", {0.5f, 1}, {0, -34}, {400, 26});
  Label(w, caption, "YOUR NAME", 19, kMuted);
  Entity& field = Place(w, card, "PlayerName", {0.5f, 1}, {0, -86}, {400, 62});
  Rounded(field, kWhite, 18).raycastTarget = true;
  InputField& input = field.AddComponent<InputField>();
  input.characterLimit = 16;
  input.textComponent = &Label(w, field, "", 30, kInk, TextAnchor::MiddleCenter, 12);
  input.placeholder = &Label(w, field, "Type your name", 28, {0.55f, 0.58f, 0.68f, 1}, TextAnchor::MiddleCenter, 12);
}

}  // namespace

void BuildMenu(World& w, Transform& canvas, CanvasController& cc) {
  Entity& menu = Cover(w, canvas, "Menu");
  cc.menu = &menu;
  AddTitleBanner(w, menu.transform());
  // Anchored at the bottom centre: 320 tall and centred at 200, the card covers 40 to 360.
  Entity& card = Place(w, menu.transform(), "MenuCard", {0.5f, 0}, {0, kMenuCardCentreY}, kMenuCardSize);
  Rounded(card, kCard, 30);
  Drop(card, 6, 0.3f);
  AddNameInput(w, card.transform());
  // The height must stay the shared constant, because kPlayButtonCentre derives from it: 200 - 160
  // + 122 = 162 from the screen's bottom. Within the card the button covers 78 to 166.
  ActionButton(w, card.transform(), "PlayButton", {0.5f, 0}, {0, kPlayButtonAboveCardBottom}, {400, 88}, "PLAY", kGo,
               UIButtonType::Play, 44);
  // Covers 18 to 66 above the card's bottom, leaving 12 below the play button.
  ActionButton(w, card.transform(), "SettingsButton", {0.5f, 0}, {0, 42}, {220, 48}, "Settings", kQuiet,
               UIButtonType::Settings, 24);
}

}  // namespace ui
