// The road demo's pieces: one low-poly ribbon per road cell, in the cell's own frame
// (entered from -z at its centre line), shaped by the level step it is entered with
// and by its own code (where it leaves: ahead, left or right, and a level up or down).
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "toolkit/road/RoadData.h"

namespace toolkit_demo {

// Points along a centre line with the direction of travel at each.
struct RoadPath {
  std::vector<engine::Vec3> points;
  std::vector<engine::Vec3> tangents;
};

// The centre line of a piece from its entry edge through its centre to its exit edge: a
// quadratic curve, so turns are rounded and slopes ease into the next piece; its ends
// run square to the cell's edges, so neighbouring pieces meet without a wedge.
// entryStep is the level change from the previous cell to this one (-1, 0 or 1).
RoadPath RoadPiecePath(int entryStep, RoadDir dir, float cellSize, float levelHeight);

// A closed box-section ribbon of the given width and thickness along a path, its side
// kept level and square to the tangent; flat-shaded.
std::shared_ptr<engine::Mesh> RibbonMesh(const RoadPath& path, float width, float thickness);

}  // namespace toolkit_demo
