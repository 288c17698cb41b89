// The developer build's frame-rate label: a small card in the lower left corner of the
// canvas, over every screen, written about once a second by the FPS counter.
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/FpsCounter.h"

using namespace engine;

namespace ui {

void BuildFpsLabel(World& w, Transform& canvas) {
  Entity& card = Place(w, canvas, "Fps", {0, 0}, {52, 18}, {92, 28});
  Rounded(card, kCard, 10);
  FormatTxt& label = card.AddComponent<FormatTxt>();
  label.format = "(data) FPS";
  label.txt = &Label(w, card, "", 16, kWhite);
  card.AddComponent<FpsCounter>().fps = &label;
}

}  // namespace ui
