// Finding the trigger pairs that overlap at the placements a step produced: the
// volumes' world bounds are swept along the axis they spread most on, and every pair
// with a trigger and a body whose bounds meet is confirmed with an exact test.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBackend.h"

namespace engine {
namespace {

// One volume of a pair: its leaf shape (a box or a sphere) and world placement.
struct Volume {
  const btCollisionShape* shape;
  const btTransform& pose;
};

// Boxes and spheres are all that colliders make, and their overlap has closed forms.
// Strict overlap: touching is not inside.
float SphereRadius(const Volume& v) { return static_cast<const btSphereShape*>(v.shape)->getRadius(); }
btVector3 BoxHalfExtents(const Volume& v) {
  return static_cast<const btBoxShape*>(v.shape)->getHalfExtentsWithMargin();
}

bool SphereBox(const Volume& sphere, const Volume& box) {
  btVector3 local = box.pose.invXform(sphere.pose.getOrigin());
  btVector3 h = BoxHalfExtents(box);
  btVector3 nearest(btClamped(local.x(), -h.x(), h.x()), btClamped(local.y(), -h.y(), h.y()),
                    btClamped(local.z(), -h.z(), h.z()));
  float r = SphereRadius(sphere);
  return (local - nearest).length2() < r * r;
}

// Separating-axis test of two oriented boxes: the 3 + 3 face axes and 9 edge axes.
bool BoxBox(const Volume& a, const Volume& b) {
  const btMatrix3x3& ra = a.pose.getBasis();
  const btMatrix3x3& rb = b.pose.getBasis();
  btVector3 ha = BoxHalfExtents(a), hb = BoxHalfExtents(b);
  btMatrix3x3 r, absR;  // b's axes in a's frame
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = ra.getColumn(i).dot(rb.getColumn(j));
      absR[i][j] = std::fabs(r[i][j]) + 1e-6f;  // parallel edges give a zero cross product
    }
  btVector3 d = b.pose.getOrigin() - a.pose.getOrigin();
  btVector3 t(d.dot(ra.getColumn(0)), d.dot(ra.getColumn(1)), d.dot(ra.getColumn(2)));
  for (int i = 0; i < 3; ++i)
    if (std::fabs(t[i]) >= ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2]) return false;
  for (int j = 0; j < 3; ++j)
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >=
        ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j] + hb[j])
      return false;
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float dist = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      float reach = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j] + hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      if (dist >= reach) return false;
    }
  }
  return true;
}

// Colliders make only boxes and spheres.
bool Overlap(const Volume& a, const Volume& b) {
  int ta = a.shape->getShapeType(), tb = b.shape->getShapeType();
  bool sa = ta == SPHERE_SHAPE_PROXYTYPE, sb = tb == SPHERE_SHAPE_PROXYTYPE;
  if (sa && sb) {
    float reach = SphereRadius(a) + SphereRadius(b);
    return (a.pose.getOrigin() - b.pose.getOrigin()).length2() < reach * reach;
  }
  if (sa) return SphereBox(a, b);
  if (sb) return SphereBox(b, a);
  return BoxBox(a, b);
}

// A pair reports when one side is a trigger and one side has a body; the volumes of one
// body never report each other.
bool CanReport(const ColliderProxy& a, const ColliderProxy& b) {
  return (a.trigger || b.trigger) && (a.body || b.body) && a.body != b.body;
}

bool BoundsMeet(const ColliderProxy& a, const ColliderProxy& b) {
  return a.lo.x() <= b.hi.x() && b.lo.x() <= a.hi.x() && a.lo.y() <= b.hi.y() && b.lo.y() <= a.hi.y() &&
         a.lo.z() <= b.hi.z() && b.lo.z() <= a.hi.z();
}

// The axis along which the volumes' centres spread widest: the fewest bounds meet on it.
int WidestAxis(const std::vector<ColliderProxy*>& volumes) {
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (const ColliderProxy* p : volumes) {
    btVector3 c = (p->lo + p->hi) * 0.5f;
    lo.setMin(c);
    hi.setMax(c);
  }
  return (hi - lo).maxAxis();
}

}  // namespace

void PhysicsBackend::ScanTriggers(std::vector<TriggerPair>& now) {
  now.clear();
  std::erase_if(sweep, [](ColliderProxy* p) {
    if (p->volumeShape) return false;
    p->swept = false;
    return true;
  });
  for (auto& p : colliders)
    if (p->volumeShape && !p->swept) {
      sweep.push_back(p.get());
      p->swept = true;
    }
  sweepAxis = WidestAxis(sweep);
  const int axis = sweepAxis;
  // Insertion sort: the order of the last step is nearly right.
  for (size_t i = 1; i < sweep.size(); ++i) {
    ColliderProxy* p = sweep[i];
    size_t j = i;
    for (; j > 0 && sweep[j - 1]->lo[axis] > p->lo[axis]; --j) sweep[j] = sweep[j - 1];
    sweep[j] = p;
  }
  for (size_t i = 0; i < sweep.size(); ++i) {
    const ColliderProxy& a = *sweep[i];
    for (size_t j = i + 1; j < sweep.size() && sweep[j]->lo[axis] <= a.hi[axis]; ++j) {
      const ColliderProxy& b = *sweep[j];
      if (!CanReport(a, b) || !BoundsMeet(a, b)) continue;
      if (Overlap({a.volumeShape, a.pose}, {b.volumeShape, b.pose})) now.push_back(TriggerPair::Of(a.id, b.id));
    }
  }
}

}  // namespace engine
