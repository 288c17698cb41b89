// Materials: the rendering-mode table (blend factors, depth writes, keywords, queue and
// the mode the renderer draws by) and finding a renderer's material by name prefix.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "toolkit/curves/Mat.h"

using engine::Material;

namespace {

TEST(MatTest, RenderingModeSetsUpTheStandardMaterial) {
  struct Case {
    RenderingMode rm;
    int src, dst, zWrite;
    bool alphaTest, alphaBlend, premultiply;
    int queue;
  };
  const Case cases[] = {
      {RenderingMode::Opaque, 1, 0, 1, false, false, false, 2000},
      {RenderingMode::Cutout, 1, 0, 1, true, false, false, 2450},
      {RenderingMode::Fade, 5, 10, 0, false, true, false, 3000},
      {RenderingMode::Transparent, 1, 10, 0, false, false, true, 3000},
  };
  // Each mode is set on top of an earlier one, because Fade and Cutout leave a keyword on that the
  // next mode must switch off. Fade also turns depth writes off, which Opaque and Cutout have to
  // turn on again.
  for (RenderingMode before : {RenderingMode::Fade, RenderingMode::Cutout}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("from " + std::to_string(int(before)) + " to " + std::to_string(int(c.rm)));
      Material mat;
      // The queue 4000 is in no row of the table, so it shows whether a mode sets the queue
      // itself.
      mat.SetRenderQueue(4000);
      Mat::RenMode(mat, before);
      Mat::RenMode(mat, c.rm);
      EXPECT_EQ(mat.GetInt("_SrcBlend"), c.src);
      EXPECT_EQ(mat.GetInt("_DstBlend"), c.dst);
      EXPECT_EQ(mat.GetInt("_ZWrite"), c.zWrite);
      EXPECT_EQ(mat.IsKeywordEnabled("_ALPHATEST_ON"), c.alphaTest);
      EXPECT_EQ(mat.IsKeywordEnabled("_ALPHABLEND_ON"), c.alphaBlend);
      EXPECT_EQ(mat.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply);
      EXPECT_EQ(mat.renderQueue(), c.queue);
      // The two enums are compared by number, so their values have to stay in step.
      EXPECT_EQ(static_cast<int>(mat.renderMode()), static_cast<int>(c.rm));
    }
  }
}

TEST(MatTest, UnknownRenderingModeChangesNothing) {
  Material mat;
  // Cutout is set first so that there are known values to keep; 7 and -1 match none of the four
  // modes in the table above.
  Mat::RenMode(mat, RenderingMode::Cutout);
  Mat::RenMode(mat, static_cast<RenderingMode>(7));
  Mat::RenMode(mat, static_cast<RenderingMode>(-1));
  EXPECT_EQ(mat.GetInt("_SrcBlend"), 1);
  EXPECT_EQ(mat.GetInt("_ZWrite"), 1);
  EXPECT_TRUE(mat.IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_EQ(mat.renderQueue(), 2450);
  EXPECT_EQ(mat.renderMode(), engine::RenderMode::Cutout);
}

TEST(MatTest, FindNameGivesTheFirstOwnMaterialWithThatStart) {
  engine::World world;
  auto named = [](const char* n) {
    auto m = std::make_shared<Material>();
    m->name = n;
    return m;
  };
  auto body = named("Body");
  engine::Entity& go = world.CreateEntity("Stall");
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  // The order matters: "Bod" fits both of the first two and must give the earlier one, while
  // "BodyT" fits only the second.
  renderer.sharedMaterials = {body, named("BodyTrim"), named("Glass")};
  engine::Entity& other = world.CreateEntity("OtherStall");
  // The other stall shares the same body object, so a change to the shared material would show
  // here.
  other.AddComponent<engine::MeshRenderer>().sharedMaterials = {body};

  struct Case {
    const char* prefix;
    int found;  // index among the renderer's materials, -1 for none
  };
  // An empty prefix fits every name and so gives the first material. Matching is case-sensitive,
  // so "glass" finds nothing.
  const Case cases[] = {{"Bod", 0}, {"BodyT", 1}, {"Glass", 2}, {"", 0}, {"glass", -1}, {"Roof", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    std::shared_ptr<Material> m = Mat::FindName(go, c.prefix);
    // Pointers are compared, so the result must be the very object the renderer lists, not an
    // equal copy.
    EXPECT_EQ(m, c.found < 0 ? nullptr : renderer.materials()[c.found]);
  }
  // The match is this renderer's own copy: changing it leaves the other stall alone.
  Mat::FindName(go, "Body")->SetColor(engine::Color{1, 0, 0, 1});
  EXPECT_EQ(other.GetComponent<engine::MeshRenderer>()->sharedMaterials[0]->color(), engine::Color::White());

  // An entity without a renderer must give null instead of failing.
  engine::Entity& bare = world.CreateEntity("Bare");
  EXPECT_EQ(Mat::FindName(bare, "Body"), nullptr);
}

}  // namespace
