// RotModel: a behaviour holding a lathe profile; UpdateMesh builds the solid of revolution into its
// entity's mesh. Nothing calls it during play: it is an action for whoever edits the scene.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/core/MB.h"
#include "toolkit/vector_color_quaternion/Tf.h"

class RotModel : public MB {
 public:
  bool isFill = true;                                               // close both ends of the profile on the axis
  bool isDisUv = true;                                              // texture v follows the profile's arc length
  int n = 8;                                                        // steps around the axis
  std::vector<engine::Vec2> points{{-0.5f, -0.5f}, {-0.5f, 0.5f}};  // (radius, height) pairs
  Tf t;

  void UpdateMesh();
  const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};
