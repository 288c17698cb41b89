// PrimitiveShape's per-frame build: the chosen primitive, then its placement.
#include "game/behaviours/PrimitiveShape.h"

#include "toolkit/mesh/Msh.h"

// Each frame generates the whole mesh anew: Msh::Init readies the mesh object, the generator
// picked by the type fills it, and UpdTf then applies the placement. The placement has to come
// last, because it works on the vertices that the generator has just written.
void PrimitiveShape::Update() { Rebuild(); }

void PrimitiveShape::Rebuild() {
  // This must precede the dereference below, since the pointer is null until the first build.
  Msh::Init(mesh, entity());
  engine::Mesh& m = *mesh;
  switch (type) {
    case PrimitiveShapeType::Box:
      Msh::Box(m, boxSize);
      break;
    case PrimitiveShapeType::Cone:
      Msh::Cone(m, coneVertices, coneRadius1, coneRadius2, coneDepth, isVertexNormal);
      break;
    case PrimitiveShapeType::Cylinder:
      // A cylinder is a cone whose two end radii are equal, so it needs no generator of its own.
      Msh::Cone(m, cylinderVertices, cylinderRadius, cylinderRadius, cylinderDepth, isVertexNormal);
      break;
    case PrimitiveShapeType::UvSphere:
      Msh::UvSphere(m, uvSphereSegments, uvSphereRings, uvSphereRadius, isVertexNormal);
      break;
    case PrimitiveShapeType::IcoSphere:
      Msh::IcoSphere(m, icoSphereSubdivisions, icoSphereRadius);
      break;
    case PrimitiveShapeType::Torus:
      Msh::Torus(m, torusMajorSegments, torusMinorSegments, torusMajorRadius, torusMinorRadius, isVertexNormal);
      break;
  }
  Msh::UpdTf(m, t);
}
