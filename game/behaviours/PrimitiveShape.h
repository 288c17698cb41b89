// PrimitiveShape: a behaviour that rebuilds one primitive mesh from its scene-set fields every frame
// and bakes its placement t into the vertices, so edited values show at once.
#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "game/core/MB.h"
#include "toolkit/mesh/PrimitiveShapeType.h"
#include "toolkit/vector_color_quaternion/Tf.h"

class PrimitiveShape : public MB {
 public:
  PrimitiveShapeType type = PrimitiveShapeType::Box;
  bool isVertexNormal = true;  // smooth shared vertices, or flat split form; Box and IcoSphere ignore it
  Tf t;                        // baked into the vertices after each build
  engine::Vec3 boxSize{1, 1, 1};
  int cylinderVertices = 32;
  float cylinderRadius = 0.5f;
  float cylinderDepth = 1;
  int coneVertices = 32;
  float coneRadius1 = 0.5f;
  float coneRadius2 = 0;  // 0 gives a pointed cone
  float coneDepth = 1;
  int uvSphereSegments = 32;
  int uvSphereRings = 16;
  float uvSphereRadius = 0.5f;
  int icoSphereSubdivisions = 2;
  float icoSphereRadius = 0.5f;
  int torusMajorSegments = 48;
  int torusMinorSegments = 12;
  float torusMajorRadius = 0.5f;
  float torusMinorRadius = 0.125f;
  std::shared_ptr<engine::Mesh> mesh;  // made on the first build, then rebuilt in place

  void Update() override;
  // One build from the current fields (what Update does each frame).
  void Rebuild();
};
