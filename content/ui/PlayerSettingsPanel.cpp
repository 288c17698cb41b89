// The player's settings panel over the menu: a dimmed backdrop and a card with the sound,
// music and vibration switches, the name field, "Reset progress" and "Done"; and the
// reset question, a second card over the first with "Reset" and "Cancel".
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PlayerSettings.h"

using namespace engine;

namespace ui {

namespace {

constexpr Vec2 kCardSize{480, 660};
constexpr float kRowWidth = 420, kRowHeight = 74;

// A row with its caption at the left; returns the row for its widget.
Entity& Row(World& w, Transform& card, const std::string& caption, float y) {
  Entity& row = Place(w, card, "Row " + caption, {0.5f, 1}, {0, y}, {kRowWidth, kRowHeight});
  Rounded(row, {1, 1, 1, 0.07f}, 18);
  Entity& label = Place(w, row.transform(), "Caption", {0, 0.5f}, {130, 0}, {220, kRowHeight});
  Label(w, label, caption, 30, kWhite, TextAnchor::MiddleLeft);
  return row;
}

Toggle& SwitchRow(World& w, Transform& card, const std::string& caption, float y) {
  Entity& row = Row(w, card, caption, y);
  return Switch(w, row.transform(), "Switch", {1, 0.5f}, {-56, 0});
}

InputField& NameField(World& w, Transform& card, float y) {
  Entity& caption = Place(w, card, "NameCaption", {0.5f, 1}, {0, y}, {kRowWidth, 30});
  Label(w, caption, "YOUR NAME", 20, kMuted);
  Entity& field = Place(w, card, "SettingsName", {0.5f, 1}, {0, y - 50}, {kRowWidth, 62});
  Rounded(field, kWhite, 18).raycastTarget = true;
  InputField& input = field.AddComponent<InputField>();
  input.characterLimit = 16;
  input.textComponent = &Label(w, field, "", 30, kInk, TextAnchor::MiddleCenter, 12);
  input.placeholder = &Label(w, field, "Type your name", 28, {0.36f, 0.38f, 0.46f, 1}, TextAnchor::MiddleCenter, 12);
  return input;
}

// A pill button whose click the panel binds itself.
Button& PanelButton(World& w, Transform& card, const std::string& name, float y, Vec2 size, const std::string& caption,
                    Color fill, Color ink, float x = 0) {
  Entity& e = Place(w, card, name, {0.5f, 0}, {x, y}, size);
  Rounded(e, fill).raycastTarget = true;
  Drop(e, 5, 0.3f);
  Label(w, e, caption, 32, ink);
  return e.AddComponent<Button>();
}

// A quieter button for a step that loses data: red text and rim on the card's navy.
Button& OutlineButton(World& w, Transform& card, const std::string& name, float y, Vec2 size,
                      const std::string& caption) {
  Entity& e = Place(w, card, name, {0.5f, 0}, {0, y}, size);
  Rounded(e, kDanger).raycastTarget = true;
  Entity& inner = Place(w, e.transform(), "Inside", {0.5f, 0.5f}, {}, size - Vec2{6, 6});
  Rounded(inner, kCardSolid);
  Label(w, e, caption, 28, kDanger);
  return e.AddComponent<Button>();
}

void AddQuestion(World& w, Transform& panel, PlayerSettings& settings) {
  Entity& question = Cover(w, panel, "ResetQuestion");
  question.AddComponent<Image>().color = kDim;  // the panel below takes no presses
  settings.confirm = &question;
  Entity& card = Place(w, question.transform(), "QuestionCard", {0.5f, 0.5f}, {0, 0}, {440, 300});
  Rounded(card, kCardSolid, 30);
  Drop(card, 8, 0.4f);
  Entity& title = Place(w, card.transform(), "Title", {0.5f, 1}, {0, -60}, {400, 60});
  Label(w, title, "Reset progress?", 40, kWhite);
  Entity& hint = Place(w, card.transform(), "Hint", {0.5f, 1}, {0, -132}, {380, 70});
  Label(w, hint, "Your level and balance go back to the start. Name and options stay.", 22, kMuted);
  settings.confirmButton =
      &PanelButton(w, card.transform(), "ConfirmResetButton", 62, {180, 70}, "Reset", kDanger, kInk, -100);
  settings.cancelButton =
      &PanelButton(w, card.transform(), "CancelResetButton", 62, {180, 70}, "Cancel", kQuiet, kWhite, 100);
}

}  // namespace

void BuildPlayerSettings(World& w, Transform& canvas) {
  Entity& holder = Cover(w, canvas, "PlayerSettings");
  PlayerSettings& settings = holder.AddComponent<PlayerSettings>();
  Entity& panel = Cover(w, holder.transform(), "PlayerSettingsPanel");
  panel.AddComponent<Image>().color = kDim;  // the menu below takes no presses
  settings.panel = &panel;
  Entity& card = Place(w, panel.transform(), "SettingsCard", {0.5f, 0.5f}, {0, 0}, kCardSize);
  Rounded(card, kCardSolid, 34);
  Drop(card, 8, 0.35f);
  Entity& title = Place(w, card.transform(), "Title", {0.5f, 1}, {0, -62}, {440, 70});
  Drop(Label(w, title, "Settings", 50, kWhite).entity(), 4, 0.4f);
  settings.sound = &SwitchRow(w, card.transform(), "Sound", -146);
  settings.music = &SwitchRow(w, card.transform(), "Music", -232);
  settings.vibration = &SwitchRow(w, card.transform(), "Vibration", -318);
  settings.nameInput = &NameField(w, card.transform(), -386);
  settings.resetButton = &OutlineButton(w, card.transform(), "ResetProgressButton", 150, {320, 64}, "Reset progress");
  settings.doneButton = &PanelButton(w, card.transform(), "SettingsDoneButton", 56, {380, 80}, "Done", kGo, kWhite);
  AddQuestion(w, panel.transform(), settings);
}

}  // namespace ui
