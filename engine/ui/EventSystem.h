// Pointer routing for the canvases: the primary pointer goes to the top-most raycast
// target under it (the last drawn: later canvases and later siblings on top), and from
// there to the nearest Selectable above that target. Runs once a frame, from the first
// canvas Update (or the first query) of the frame, in the update phase.
//
// Per frame (events as Input reports them):
//   press        hit a widget: it is pressed (OnPointerDown); any raycast target hit
//                marks the press consumed; an open drop-down list takes the press first
//   held         the pressed widget gets OnDrag
//   release      over the pressed widget: OnPointerClick; the press ends either way
//   press+release in one frame: both, in that order (a tap); release then press when
//                the pointer was held before (Input's truth table)
// A press on a widget still reaches code that reads Input directly. The game reads the
// pointer through its own queries, which leave out presses taken by a control
// (pressTakenByControlThisFrame); panels and labels do not take presses from the game.
#pragma once
#include "engine/math/Vector.h"

namespace engine {

class World;
class Entity;
class Selectable;
class Dropdown;

namespace EventSystem {
void ProcessFrame(World& world);
// Whether a raycast target of an overlay canvas (or an open drop-down list) lies under
// the pointer now.
bool IsPointerOverWidget();
// Whether this frame's press landed on a widget (routing runs first if it has not yet).
bool pointerConsumedThisFrame();
// Whether this frame's press was taken by a control (button, input field, slider,
// toggle, drop-down or its open list), not merely over a panel or label.
bool pressTakenByControlThisFrame();
// The top-most raycast target's entity under a screen point, or null.
Entity* RaycastTopmost(World& world, Vec3 screenPoint);
Selectable* hovered();
Selectable* pressed();
Selectable* currentSelected();
// Deselects the current widget (OnDeselect) and selects this one (OnSelect); null clears.
void SetSelected(Selectable* s);
Dropdown* openDropdown();
void SetOpenDropdown(Dropdown* d);
// Forgets all routing state (a new world, tests).
void Reset();
}  // namespace EventSystem

}  // namespace engine
