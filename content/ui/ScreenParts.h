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

}  // namespace ui
