// RotModel's build on request: the lathe of its profile, placed by t.
#include "game/behaviours/RotModel.h"

#include "toolkit/mesh/Msh.h"

void RotModel::UpdateMesh() {
  Msh::Init(mesh_, entity());
  Msh::RotModel(*mesh_, isFill, isDisUv, n, points, t);
}
