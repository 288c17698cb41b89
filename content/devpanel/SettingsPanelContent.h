// The developer settings panel over the screens: one row per saved-data key the game
// mirrors, with Save, Done and Clear buttons, opened by the menu's settings button.
// Also puts the error overlay in the scene.
#pragma once

namespace engine {
class World;
class Transform;
}  // namespace engine

// Builds the panel as the first child of the scene's GameSettings entity (made when
// there is none), which moves under `canvas`, on top of what is there so far.
void BuildSettingsPanel(engine::World& world, engine::Transform* canvas);
// The error overlay: an entity with an ExceptionHandler.
void BuildErrorOverlay(engine::World& world);
// A button that logs an error, under the error overlay.
void BuildErrorOverlayDemo(engine::World& world);
// The scenes of this folder: "colorpicker-demo" and "error-overlay-demo".
void RegisterDevPanelScenes();
