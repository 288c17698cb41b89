// The user interface's passes over the rendered 3D frame, run by the render system
// after the 3D scene: first every active canvas is laid out and drawn (in sorting
// order) with the open drop-down list on top, then the immediate-mode GUI pass calls
// every behaviour's OnGUI. Both queue their drawing in the 2D list.
#pragma once

namespace engine {

class World;
class RenderSystem;

inline constexpr int kCanvasOverlayOrder = 100;
inline constexpr int kGuiOverlayOrder = 200;

void DrawCanvases(World& world);
void RunGuiOverlay(World& world);
// Registers both passes with the render system, in that order.
void AddUiOverlays(RenderSystem& renderSystem);

}  // namespace engine
