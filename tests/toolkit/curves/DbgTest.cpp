// Debug wireframes: the pieces each shape hands to the development host, their colour
// default, closure and placement on the shape.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "tests/toolkit/curves/VecChecks.h"
#include "toolkit/curves/Dbg.h"

using engine::Color;
using engine::Vec3;

namespace {

class DbgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dbg::SetSink([this](const Dbg::Segment& s) { got_.push_back(s); });
  }
  void TearDown() override { Dbg::SetSink({}); }
  std::vector<Dbg::Segment> got_;
};

const Color kRed{1, 0, 0, 1};
const Color kBlack{0, 0, 0, 1};

TEST_F(DbgTest, LineAndRayCarryColourAndDuration) {
  Dbg::Line({1, 2, 3}, {4, 5, 6}, kRed, 2.5f);
  Dbg::Ray({1, 0, 0}, {0, 3, 0});
  ASSERT_EQ(got_.size(), 2u);
  EXPECT_TRUE(Near(got_[0].a, {1, 2, 3}));
  EXPECT_TRUE(Near(got_[0].b, {4, 5, 6}));
  EXPECT_EQ(got_[0].col, kRed);
  EXPECT_FLOAT_EQ(got_[0].dur, 2.5f);
  EXPECT_TRUE(Near(got_[1].b, {1, 3, 0}));
  EXPECT_EQ(got_[1].col, kBlack);  // all zeros draws black

  Dbg::SetSink({});
  Dbg::Line({0, 0, 0}, {1, 1, 1});
  EXPECT_EQ(got_.size(), 2u);
}

// Each run of ten pieces is a closed ring of radius r about centre in the plane whose
// normal axis (0 x, 1 y, 2 z) is fixed at the centre's value.
void ExpectRing(const std::vector<Dbg::Segment>& s, size_t first, Vec3 centre, float r, int fixedAxis, Vec3 start) {
  for (size_t i = 0; i < 10; ++i) {
    const Dbg::Segment& piece = s[first + i];
    EXPECT_NEAR(engine::Distance(piece.a, centre), r, 1e-4f) << "piece " << first + i;
    EXPECT_NEAR(piece.a[fixedAxis], centre[fixedAxis], 1e-5f);
    EXPECT_NEAR(piece.b[fixedAxis], centre[fixedAxis], 1e-5f);
    EXPECT_TRUE(Near(piece.b, s[first + (i + 1) % 10].a));  // joins the next one, closing the ring
  }
  EXPECT_TRUE(Near(s[first].a, centre + start));
}

TEST_F(DbgTest, SphereIsThreeClosedCirclesInTheAxisPlanes) {
  const Vec3 pos{2, -1, 5};
  Dbg::Sphere(pos, 2, kRed);
  ASSERT_EQ(got_.size(), 30u);
  ExpectRing(got_, 0, pos, 2, 0, {0, 0, 2});
  ExpectRing(got_, 10, pos, 2, 2, {2, 0, 0});
  ExpectRing(got_, 20, pos, 2, 1, {0, 0, 2});
  // 36 degrees on from the start of the x-plane circle.
  EXPECT_TRUE(Near(got_[0].b, pos + Vec3{0, 2 * std::sin(0.6283185f), 2 * std::cos(0.6283185f)}));
}

TEST_F(DbgTest, CylinderHasTwoRimsAndTenUprights) {
  const Vec3 pos{0, 3, 0};
  Dbg::Cylinder(pos, 1.5f, 4, kRed);
  ASSERT_EQ(got_.size(), 30u);
  std::vector<Dbg::Segment> top, bottom, uprights;
  for (size_t i = 0; i < got_.size(); ++i) (i % 3 == 0 ? top : i % 3 == 1 ? bottom : uprights).push_back(got_[i]);
  ExpectRing(top, 0, pos + Vec3{0, 2, 0}, 1.5f, 1, {0, 0, 1.5f});
  ExpectRing(bottom, 0, pos - Vec3{0, 2, 0}, 1.5f, 1, {0, 0, 1.5f});
  for (size_t i = 0; i < uprights.size(); ++i) {
    EXPECT_TRUE(Near(uprights[i].a, top[i].a));
    EXPECT_TRUE(Near(uprights[i].b, bottom[i].a));
  }
}

TEST_F(DbgTest, CubeIsTheTwelveEdgesOfTheBox) {
  const Vec3 pos{1, 1, 1}, size{2, 4, 6};
  Dbg::Cube(pos, size, kRed);
  ASSERT_EQ(got_.size(), 12u);
  std::map<std::tuple<float, float, float>, int> cornerUses;
  int alongAxis[3] = {0, 0, 0};
  for (const Dbg::Segment& e : got_) {
    Vec3 d = e.b - e.a;
    int axis = std::fabs(d.x) > 0 ? 0 : std::fabs(d.y) > 0 ? 1 : 2;
    EXPECT_NEAR(d.Magnitude(), size[axis], 1e-5f);  // axis-aligned, the box's full side
    ++alongAxis[axis];
    for (Vec3 c : {e.a, e.b}) {
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(std::fabs(c[k] - pos[k]), size[k] / 2, 1e-5f);
      ++cornerUses[{c.x, c.y, c.z}];
    }
  }
  EXPECT_EQ(alongAxis[0], 4);
  EXPECT_EQ(alongAxis[1], 4);
  EXPECT_EQ(alongAxis[2], 4);
  ASSERT_EQ(cornerUses.size(), 8u);
  for (const auto& [corner, uses] : cornerUses) EXPECT_EQ(uses, 3);
}

TEST_F(DbgTest, CurveDrawsPiecesAndOptionallyItsPoints) {
  const std::vector<Vec3> pnts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  Dbg::Curve(pnts, kRed);
  ASSERT_EQ(got_.size(), 2u);
  EXPECT_TRUE(Near(got_[1].a, pnts[1]));
  EXPECT_TRUE(Near(got_[1].b, pnts[2]));

  got_.clear();
  Dbg::Curve(pnts, kRed, 1, true, 0.25f);
  ASSERT_EQ(got_.size(), 2u + 3u * 30u);
  int lines = 0;
  for (const Dbg::Segment& s : got_) {
    if (s.col == kRed) {
      ++lines;
    } else {
      EXPECT_EQ(s.col, kBlack);  // the points' colour defaults to black
    }
  }
  EXPECT_EQ(lines, 2);
  // The first sphere sits on the first point.
  EXPECT_NEAR(engine::Distance(got_[0].a, pnts[0]), 0.25f, 1e-5f);

  got_.clear();
  Dbg::Curve(std::vector<Vec3>{}, kRed, 0, true);
  EXPECT_TRUE(got_.empty());
}

}  // namespace
