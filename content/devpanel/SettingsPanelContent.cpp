// The settings panel's look: a dimmed backdrop, a card with a title, a row per mirrored
// key (a caption on the left, the widget on the right) and the three buttons.
#include "content/devpanel/SettingsPanelContent.h"

#include <string>
#include <vector>

#include "content/devpanel/ColorPickerContent.h"
#include "content/ui/UiKit.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/behaviours/ExceptionHandler.h"
#include "game/devpanel/GameSettings.h"

using namespace engine;

namespace {

// Builds the settings panel from a table: each entry becomes a row with a caption and a widget,
// and the widget is listed with its key in the scene's GameSettings. That object is found or made
// first, since the panel hangs under it and the rows are written into it. The error overlay is
// added at the end and can also be built by itself.
constexpr float kRowHeight = 70, kWidgetWidth = 240, kWidgetHeight = 52;
constexpr int kSkinCount = 4;  // player skins offered by the skin row
// The screens' card colour, nearly opaque: the rows stay readable over the menu.
constexpr Color kPanelCard{0.08f, 0.10f, 0.22f, 0.97f};

// Ties a saved key to its row. The caption also goes into the row entity's name, and the widget
// kind is matched as text when the row is built.
struct RowSpec {
  Data key;
  const char* caption;
  const char* widget;
};

// The table is filled on the first call and shared afterwards; its order is the order of the rows
// from top to bottom.
const std::vector<RowSpec>& Rows() {
  static const std::vector<RowSpec> rows{
      {Data::Score, "Score", "InputField"},
      {Data::Level, "Level", "InputField"},
      {Data::Diamond, "Diamonds", "InputField"},
      {Data::Coin, "Coins", "InputField"},
      {Data::PlayerName, "Player name", "InputField"},
      {Data::IsVibration, "Vibration", "Toggle"},
      {Data::PlayerSkinIdx, "Skin", "Dropdown"},
      {Data::Balance, "Balance", "InputField"},
  };
  return rows;
}

Entity& Field(World& w, Transform& row) {
  // The offset runs from the row's right edge to the widget's centre: 120 for half the width plus
  // a 16 margin. The widget then starts 214 into the 470-wide row, clear of the caption, which
  // ends at 200.
  Entity& e = ui::Place(w, row, "InputField", {1, 0.5f}, {-kWidgetWidth / 2 - 16, 0}, {kWidgetWidth, kWidgetHeight});
  ui::Rounded(e, ui::kWhite, 12).raycastTarget = true;
  InputField& f = e.AddComponent<InputField>();
  // Text and placeholder share the same box, alignment and padding of 14, so typed text starts
  // where the dash stood.
  f.textComponent = &ui::Label(w, e, "", 26, ui::kInk, TextAnchor::MiddleLeft, 14);
  f.placeholder = &ui::Label(w, e, "-", 26, {0.55f, 0.57f, 0.66f, 1}, TextAnchor::MiddleLeft, 14);
  return e;
}

Entity& Switch(World& w, Transform& row) { return ui::Switch(w, row, "Toggle", {1, 0.5f}, {-52, 0}).entity(); }

Entity& Choice(World& w, Transform& row) {
  Entity& e = ui::Place(w, row, "Dropdown", {1, 0.5f}, {-kWidgetWidth / 2 - 16, 0}, {kWidgetWidth, kWidgetHeight});
  ui::Rounded(e, ui::kWhite, 12).raycastTarget = true;
  Dropdown& d = e.AddComponent<Dropdown>();
  // The number in each label equals the option's position in the list, from 0 to 3.
  for (int i = 0; i < kSkinCount; ++i) d.options.push_back("Skin " + std::to_string(i));
  d.captionText = &ui::Label(w, e, "", 26, ui::kInk, TextAnchor::MiddleCenter);
  d.itemTextColor = ui::kInk;
  return e;
}

// A kind that is neither "Toggle" nor "Dropdown" gets an input field, so a misspelt kind in the
// table raises no error.
Entity& Widget(World& w, Transform& row, const std::string& kind) {
  if (kind == "Toggle") return Switch(w, row);
  if (kind == "Dropdown") return Choice(w, row);
  return Field(w, row);
}

void AddRows(World& w, Transform& card, GameSettings& settings) {
  // Rows are placed down from the card's top edge: the first centre is at -146 and the eighth at
  // -636, ending at -667. The buttons begin at -712 on the 800-high card, so a ninth row, ending
  // at -737, would need a taller card or tighter rows.
  float y = -146;
  for (const RowSpec& spec : Rows()) {
    Entity& row = ui::Place(w, card, std::string("Row ") + spec.caption, {0.5f, 1}, {0, y}, {470, kRowHeight - 8});
    ui::Rounded(row, {1, 1, 1, 0.06f}, 14);
    Entity& caption = ui::Place(w, row.transform(), "Caption", {0, 0.5f}, {105, 0}, {190, kRowHeight - 8});
    ui::Label(w, caption, spec.caption, 26, ui::kMuted, TextAnchor::MiddleLeft);
    // Entries are appended and the list is not cleared first, so build the panel once per
    // GameSettings to keep one widget per key.
    settings.datas.push_back({spec.key, &Widget(w, row.transform(), spec.widget)});
    y -= kRowHeight;
  }
}

// Centres 150 apart and widths of 136 leave gaps of 14. No listeners are added here; the button
// type passed along is what tells the three apart.
void AddButtons(World& w, Transform& card) {
  ui::ActionButton(w, card, "SaveButton", {0.5f, 0}, {-150, 58}, {136, 60}, "Save", ui::kGo, UIButtonType::Save, 28);
  ui::ActionButton(w, card, "ClearButton", {0.5f, 0}, {0, 58}, {136, 60}, "Clear", ui::kDanger, UIButtonType::Clear,
                   28);
  ui::ActionButton(w, card, "DoneButton", {0.5f, 0}, {150, 58}, {136, 60}, "Done", ui::kQuiet, UIButtonType::Done, 28);
}

GameSettings& SettingsHolder(World& w, Transform* canvas) {
  GameSettings* settings = w.FindObjectOfType<GameSettings>(true);
  if (!settings) settings = &w.CreateEntity("GameSettings").AddComponent<GameSettings>();
  // With a null canvas the holder keeps the parent it has.
  if (canvas) settings->transform().SetParent(canvas, false);
  return *settings;
}

}  // namespace

void BuildSettingsPanel(World& w, Transform* canvas) {
  GameSettings& settings = SettingsHolder(w, canvas);
  Entity& panel = w.CreateEntity("SettingsPanel", &settings.transform());
  panel.AddComponent<RectTransform>().Stretch();
  // Going first puts the panel behind any other children the holder already has.
  panel.transform().SetAsFirstSibling();
  ui::Rounded(panel, ui::kDim, 0).raycastTarget = true;  // the game below takes no presses
  Entity& card = ui::Place(w, panel.transform(), "Card", {0.5f, 0.5f}, {0, 0}, {510, 800});
  ui::Rounded(card, kPanelCard, 28).raycastTarget = true;
  ui::Drop(card, 8, 0.4f);
  Entity& title = ui::Place(w, card.transform(), "Title", {0.5f, 1}, {0, -52}, {470, 60});
  ui::Label(w, title, "Developer settings", 38, ui::kAccent);
  Entity& hint = ui::Place(w, card.transform(), "Hint", {0.5f, 1}, {0, -92}, {470, 30});
  ui::Label(w, hint, "Saved data of this device", 20, ui::kMuted);
  AddRows(w, card.transform(), settings);
  AddButtons(w, card.transform());
  BuildErrorOverlay(w);
}

// There is no check for an existing handler, so each call adds another entity.
void BuildErrorOverlay(World& w) { w.CreateEntity("ExceptionHandler").AddComponent<ExceptionHandler>(); }

void RegisterDevPanelScenes() {
  Scenes::Register("colorpicker-demo", BuildColorPickerDemo);
  Scenes::Register("error-overlay-demo", BuildErrorOverlayDemo);
}
