// Matrix rules the renderer and transforms rely on: TRS order, the column-major
// layout, the general inverse, point versus affine products, clip-space depth.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mat4.h"
#include "tests/engine/math/MathExpect.h"

using namespace engine;

namespace {
::testing::AssertionResult NearMat(const Mat4& got, const Mat4& want, float tol) {
  // The negated <= makes a NaN element fail instead of slipping through.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (!(std::fabs(got.At(r, c) - want.At(r, c)) <= tol))
        return ::testing::AssertionFailure()
               << "at row " << r << " col " << c << ": " << got.At(r, c) << " vs " << want.At(r, c);
  return ::testing::AssertionSuccess();
}

struct Placement {
  Vec3 t;
  Quat r;
  Vec3 s;
};

// From plain to awkward: identity, a quarter turn, uneven scale under a mixed rotation, and a
// negative scale that flips handedness. Uneven scale matters because it does not commute with
// rotation, so a wrong order in TRS shows up.
const Placement kPlacements[] = {
    {{0, 0, 0}, Quat::Identity(), {1, 1, 1}},
    {{1, 2, 3}, Quat::Euler(0, 90, 0), {1, 1, 1}},
    {{-4, 0.5f, 7}, Quat::Euler(30, -45, 10), {2, 0.5f, 3}},
    {{0, -1, 0}, Quat::Euler(200, 10, 80), {-1, 1, 0.25f}},  // a mirror on x
};
const Vec3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0.3f, -2, 5}, {-1, 1, -1}};
}  // namespace

// Scale first, then rotate, then translate.
TEST(Mat4, TrsScalesThenRotatesThenTranslates) {
  for (const Placement& pl : kPlacements) {
    Mat4 m = Mat4::TRS(pl.t, pl.r, pl.s);
    for (Vec3 p : kPoints) {
      // The expected point is built from vector and quaternion operations alone, so it does not
      // depend on the matrix code being checked.
      Vec3 manual = pl.t + pl.r * Scale(pl.s, p);
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), manual, 1e-5f));
      EXPECT_TRUE(Near(m.MultiplyPoint(p), manual, 1e-5f));
      // A direction takes the rotation and scale but not the translation.
      EXPECT_TRUE(Near(m.MultiplyVector(p), pl.r * Scale(pl.s, p), 1e-5f));
    }
    EXPECT_TRUE(NearMat(m, Mat4::Translate(pl.t) * Mat4::Rotate(pl.r) * Mat4::Scale(pl.s), 1e-6f));
    EXPECT_EQ(m.GetPosition().x, pl.t.x);
    EXPECT_EQ(m.GetPosition().z, pl.t.z);
  }
}

TEST(Mat4, RotateMatchesTheQuaternionAndTransposesToItsInverse) {
  Quat cases[] = {Quat::Euler(0, 90, 0), Quat::Euler(90, 0, 0), Quat::Euler(0, 0, 90), Quat::Euler(33, -71, 140)};
  for (Quat q : cases) {
    Mat4 m = Mat4::Rotate(q);
    for (Vec3 p : kPoints) EXPECT_TRUE(Near(m.MultiplyVector(p), q * p, 1e-5f));
    // The inverse of a pure rotation matrix is its transpose. This would not hold with scale in
    // the matrix.
    EXPECT_TRUE(NearMat(Transpose(m), Mat4::Rotate(Inverse(q)), 1e-6f));
  }
}

TEST(Mat4, ProductAppliesTheRightFactorFirst) {
  Mat4 a = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 2, 2});
  Mat4 b = Mat4::TRS({-5, 0, 1}, Quat::Euler(0, 90, 0), {1, 3, 1});
  // The point goes through b and then a. With b's uneven scale and a's rotation, the reverse order
  // would give other results.
  for (Vec3 p : kPoints)
    EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)), 1e-4f));
  // Multiplying by identity must be exact, hence the zero tolerance.
  EXPECT_TRUE(NearMat(Mat4::Identity() * a, a, 0));
  EXPECT_TRUE(NearMat(a * Mat4::Identity(), a, 0));
}

// OpenGL reads the array column by column: the translation sits in elements 12...14.
TEST(Mat4, StorageIsColumnMajor) {
  Mat4 t = Mat4::Translate({7, 8, 9});
  const float* d = t.Data();
  EXPECT_EQ(d[12], 7.0f);
  EXPECT_EQ(d[13], 8.0f);
  EXPECT_EQ(d[14], 9.0f);
  EXPECT_EQ(d[15], 1.0f);
  // At takes row, then column, so the x translation is At(0, 3) while the array holds it at 3 * 4
  // + 0 = 12.
  EXPECT_EQ(t.At(0, 3), 7.0f);
  EXPECT_EQ(t.At(3, 0), 0.0f);
  // With w = 1 the vector is a position and moves: 1 + 7 = 8. With w = 0, as below, the
  // translation column is multiplied by zero and the direction stays as it was.
  Vec4 moved = t * Vec4(1, 1, 1, 1);
  EXPECT_EQ(moved.x, 8.0f);
  EXPECT_EQ(moved.w, 1.0f);
  Vec4 direction = t * Vec4(1, 1, 1, 0);
  EXPECT_EQ(direction.x, 1.0f);
}

TEST(Mat4, InverseUndoesTrsAndGeneralMatrices) {
  for (const Placement& pl : kPlacements) {
    Mat4 m = Mat4::TRS(pl.t, pl.r, pl.s);
    Mat4 inv = Inverse(m);
    // Both orders are checked, inverse on the left and on the right.
    EXPECT_TRUE(NearMat(inv * m, Mat4::Identity(), 1e-5f));
    EXPECT_TRUE(NearMat(m * inv, Mat4::Identity(), 1e-5f));
    for (Vec3 p : kPoints) EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-5f));
  }
  // A projection has a bottom row other than (0, 0, 0, 1), so a shortcut inverse for affine
  // matrices would fail here.
  Mat4 proj = Mat4::Perspective(60, 1.5f, 0.3f, 100);
  EXPECT_TRUE(NearMat(Inverse(proj) * proj, Mat4::Identity(), 1e-4f));
  Mat4 general;
  float values[16] = {2, 1, 0, 0.5f, -1, 3, 1, 0, 0, 2, 4, 1, 1, 0, -2, 3};
  // The first index of m is the column and the second the row, so each group of four values fills
  // one column.
  for (int i = 0; i < 16; ++i) general.m[i / 4][i % 4] = values[i];
  EXPECT_TRUE(NearMat(Inverse(general) * general, Mat4::Identity(), 1e-5f));
}

TEST(Mat4, InverseOfASingularMatrixIsIdentity) {
  // Flattening y makes the determinant 0, so no inverse exists. The fallback is exactly identity
  // rather than infinities or NaN.
  EXPECT_TRUE(NearMat(Inverse(Mat4::Scale({1, 0, 1})), Mat4::Identity(), 0));
  Mat4 zero;
  for (auto& column : zero.m)
    for (float& v : column) v = 0;
  EXPECT_TRUE(NearMat(Inverse(zero), Mat4::Identity(), 0));
}

// MultiplyPoint divides by w; MultiplyPoint3x4 ignores the bottom row.
TEST(Mat4, MultiplyPointDividesByWAndTheAffineFormDoesNot) {
  Mat4 m = Mat4::Translate({1, 2, 3});
  // Every point now gets w = 2: (1, 1, 1) moves to (2, 3, 4), and halving that gives (1, 1.5, 2).
  m.At(3, 3) = 2;
  EXPECT_TRUE(Near(m.MultiplyPoint({1, 1, 1}), {1, 1.5f, 2}, 0));
  EXPECT_TRUE(Near(m.MultiplyPoint3x4({1, 1, 1}), {2, 3, 4}, 0));

  Mat4 proj = Mat4::Perspective(90, 1, 1, 10);
  Vec3 p{2, 2, 4};
  // At 90 degrees and aspect 1, x and y pass through unscaled and w is the view depth 4, so 2 / 4
  // = 0.5. Depth before the divide is (11 * 4 - 20) / 9 = 2.67, from near 1 and far 10.
  EXPECT_TRUE(Near(proj.MultiplyPoint(p), {0.5f, 0.5f, (11.0f * 4 - 20) / 9 / 4}, 1e-6f));
  EXPECT_TRUE(Near(proj.MultiplyPoint3x4(p), {2, 2, (11.0f * 4 - 20) / 9}, 1e-5f));
  // A point in the camera plane has w = 0: no division, no infinities.
  Vec3 inPlane = proj.MultiplyPoint({1, 1, 0});
  EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y) && std::isfinite(inPlane.z));
}

// Left-handed view space: +z is forward, near maps to -1 and far to +1.
TEST(Mat4, PerspectiveMapsTheFrustumOntoClipSpace) {
  const float fov = 60, aspect = 1.5f, n = 0.3f, f = 100;
  Mat4 proj = Mat4::Perspective(fov, aspect, n, f);
  // Half the height of the view at distance 1. Multiplied by a depth it gives the top edge there,
  // and by the aspect as well, the right edge.
  const float halfH = std::tan(fov * 0.5f * kDeg2Rad);
  struct Case {
    Vec3 view, ndc;
  } cases[] = {
      {{0, 0, n}, {0, 0, -1}},
      {{0, 0, f}, {0, 0, 1}},
      {{0, n * halfH, n}, {0, 1, -1}},                      // top edge at the near plane
      {{n * halfH * aspect, 0, n}, {1, 0, -1}},             // right edge
      {{-f * halfH * aspect, -f * halfH, f}, {-1, -1, 1}},  // bottom-left far corner
  };
  for (auto c : cases) EXPECT_TRUE(Near(proj.MultiplyPoint(c.view), c.ndc, 1e-4f)) << c.view.z;

  // Starts below the lowest clip depth of -1 so that the first comparison passes. Depth is far
  // from linear: z = 0.5 already lands near -0.2, though the range runs from 0.3 to 100.
  float last = -2;
  for (float z : {0.3f, 0.5f, 1.0f, 5.0f, 30.0f, 99.0f}) {
    float depth = proj.MultiplyPoint({0, 0, z}).z;
    EXPECT_GT(depth, last) << z;
    EXPECT_LE(depth, 1.0f + 1e-5f);
    last = depth;
  }
  // The projection puts view z into w, so a point behind the camera shows itself by a negative w.
  EXPECT_LT((proj * Vec4(0, 0, -1, 1)).w, 0.0f);  // behind the camera
}

TEST(Mat4, OrthoMapsTheBoxOntoClipSpace) {
  Mat4 o = Mat4::Ortho(-2, 2, -1, 1, 0.1f, 50);
  EXPECT_TRUE(Near(o.MultiplyPoint({-2, -1, 0.1f}), {-1, -1, -1}, 1e-5f));
  EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, 50}), {1, 1, 1}, 1e-5f));
  // The middle of the depth range, (0.1 + 50) / 2 = 25.05, maps to 0 because orthographic depth is
  // linear.
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 25.05f}), {0, 0, 0}, 1e-5f));
}

// Min edges are inside, max edges outside, so tiled rects never share a point.
TEST(Rect, ContainsIncludesMinEdgesOnly) {
  Rect r(0, 0, 10, 5);
  struct Case {
    Vec2 p;
    bool inside;
  } cases[] = {
      {{0, 0}, true},   {{5, 2.5f}, true},     {{9.999f, 4.999f}, true}, {{10, 0}, false},    {{0, 5}, false},
      {{10, 5}, false}, {{-0.001f, 2}, false}, {{5, -0.001f}, false},    {{0, 4.999f}, true},
  };
  for (auto c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  // With zero size the min and max edges coincide, and the excluded max edge wins, so the rect
  // does not contain even its own corner.
  EXPECT_FALSE(Rect(1, 1, 0, 0).Contains({1, 1}));

  // The last two arguments are width and height, not a far corner: -1 + 4 = 3 and 2 + 6 = 8.
  Rect s(-1, 2, 4, 6);
  EXPECT_EQ(s.xMax(), 3.0f);
  EXPECT_EQ(s.yMax(), 8.0f);
  EXPECT_EQ(s.Center().x, 1.0f);
  EXPECT_EQ(s.Center().y, 5.0f);
}
