// The builders of the single screens, put together by BuildScreens (content/ui only).
// Each builds its panel under the canvas and hands its widgets to the controller.
#pragma once
#include "engine/scene/World.h"
#include "game/ui/CanvasController.h"

namespace ui {

void BuildMenu(engine::World& w, engine::Transform& canvas, CanvasController& cc);
void BuildHud(engine::World& w, engine::Transform& canvas, CanvasController& cc);
void BuildPausePanel(engine::World& w, engine::Transform& canvas, CanvasController& cc);
void BuildResultScreens(engine::World& w, engine::Transform& canvas, CanvasController& cc);
// The player's settings panel (PlayerSettings), which the menu's settings button opens.
void BuildPlayerSettings(engine::World& w, engine::Transform& canvas);

// The game's title and tagline on a navy banner at the top of `parent`, where the start
// screen and the menu both show it.
void AddTitleBanner(engine::World& w, engine::Transform& parent);
// The start screen: the road's scenery painted behind the title and a loading label
// that blinks (a LoadingScreen on the label's holder).
void BuildStartScreen(engine::World& w);

}  // namespace ui
