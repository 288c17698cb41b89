// Textures, sprites, materials (modes, queues, per-renderer copies) and primitive meshes.
#include <gtest/gtest.h>

#include "engine/render/CreatePrimitive.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Entity.h"

namespace engine {
namespace {

// Checks the render resources on the CPU side: pixels are written and read back, materials are
// inspected through their properties, and meshes through their vertex and index arrays. Nothing is
// drawn. Only the renderer test needs a World, because a material copy belongs to a component on
// an entity; the others build their objects directly and share no state.
TEST(Texture2D, ReadsBackWhatWasWrittenAndClampsOrWraps) {
  Texture2D t(4, 2);
  EXPECT_EQ(t.GetPixel(1, 1), Color::Clear());
  t.SetPixel(3, 1, Color::Red());
  t.SetPixel(9, 9, Color::Blue());  // outside: ignored
  EXPECT_EQ(t.GetPixel(3, 1), Color::Red());
  EXPECT_EQ(t.GetPixel(7, 5), Color::Red());  // clamped to the corner
  t.wrapMode = TextureWrapMode::Repeat;
  EXPECT_EQ(t.GetPixel(-1, -1), Color::Red());  // wraps to (3, 1)
  auto px = t.GetPixels();
  ASSERT_EQ(px.size(), 8u);
  // Pixels are stored row by row, so (x, y) sits at y * width + x; here that is 7, the last of the
  // eight.
  EXPECT_EQ(px[1 * 4 + 3], Color::Red());  // rows from the bottom
  uint64_t v = t.version();
  px.assign(8, Color::Green());
  t.SetPixels(px);
  t.Apply();
  EXPECT_GT(t.version(), v);
  EXPECT_EQ(t.GetPixel(0, 0), Color::Green());
  t.SetPixels(std::vector<Color>(3, Color::Blue()));  // wrong size: ignored
  EXPECT_EQ(t.GetPixel(0, 0), Color::Green());
}

TEST(Sprite, UvRectIsItsPixelRectOverTheTexture) {
  auto tex = std::make_shared<Texture2D>(200, 100);
  auto s = Sprite::Create(tex, {50, 25, 100, 50}, {0, 0}, 0);
  // Each side is divided by its own texture dimension: 50/200 and 25/100 for the corner, 100/200
  // and 50/100 for the size.
  EXPECT_EQ(s->uvRect(), Rect(0.25f, 0.25f, 0.5f, 0.5f));
  EXPECT_EQ(s->pixelsPerUnit, 100);  // a bad value falls back
}

TEST(Material, ModesSetKeywordsAndQueues) {
  struct Case {
    RenderMode mode;
    const char* keyword;
    int queue;
  };
  const Case cases[] = {{RenderMode::Opaque, nullptr, 2000},
                        {RenderMode::Cutout, "_ALPHATEST_ON", 2450},
                        {RenderMode::Fade, "_ALPHABLEND_ON", 3000},
                        {RenderMode::Transparent, "_ALPHAPREMULTIPLY_ON", 3000}};
  for (const Case& c : cases) {
    Material m;
    // Starting from Fade gives every case a keyword and a queue to replace. A mode that only added
    // its own keyword would leave two behind, and Opaque would keep one where none is expected.
    m.SetRenderMode(RenderMode::Fade);
    m.SetRenderMode(c.mode);
    EXPECT_EQ(m.renderMode(), c.mode);
    EXPECT_EQ(m.renderQueue(), c.queue);
    EXPECT_EQ(m.GetInt("_Mode"), int(c.mode));
    EXPECT_EQ(m.shaderKeywords().size(), c.keyword ? 1u : 0u);
    if (c.keyword) {
      EXPECT_TRUE(m.IsKeywordEnabled(c.keyword));
    }
  }
  Material m;
  m.SetRenderQueue(3100);
  EXPECT_EQ(m.renderQueue(), 3100);
  EXPECT_EQ(Material("Sprites/Default").renderMode(), RenderMode::Fade);
  EXPECT_EQ(m.color(), Color::White());
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Clear());
  m.SetColor("_EmissionColor", Color::Red());
  EXPECT_TRUE(m.HasProperty("_EmissionColor"));
  EXPECT_FALSE(m.HasProperty("_Nothing"));
}

TEST(Renderer, MaterialIsThisRendererOwnCopy) {
  World world;
  auto shared = std::make_shared<Material>();
  shared->SetColor(Color::Red());
  Entity& a = CreatePrimitive(world, PrimitiveType::Cube);
  Entity& b = CreatePrimitive(world, PrimitiveType::Cube);
  a.GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  b.GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  // The first material() call puts a copy into this renderer's slot, so from then on a's
  // sharedMaterial() is that copy too, while b still points at the original.
  Material& own = a.GetComponent<MeshRenderer>()->material();
  own.SetColor(Color::Blue());
  EXPECT_EQ(shared->color(), Color::Red());
  EXPECT_EQ(b.GetComponent<MeshRenderer>()->sharedMaterial()->color(), Color::Red());
  EXPECT_EQ(&a.GetComponent<MeshRenderer>()->material(), &own);  // made once
  EXPECT_EQ(a.GetComponent<MeshRenderer>()->sharedMaterial().get(), &own);
  // Active() takes no world, so the count of 2 relies on no other active renderer being alive at
  // this point.
  EXPECT_EQ(Renderer::Active().size(), 2u);
  b.SetActive(false);
  EXPECT_EQ(Renderer::Active().size(), 1u);
}

TEST(PrimitiveMeshes, AreClosedAndFaceOutward) {
  for (PrimitiveType t :
       {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
    auto m = CreatePrimitiveMesh(t);
    SCOPED_TRACE(m->name);
    ASSERT_EQ(m->normals.size(), m->vertices.size());
    ASSERT_EQ(m->uv.size(), m->vertices.size());
    // Clockwise-front: each triangle's (b-a)×(c-a) points away from the centre.
    int inward = 0;
    for (size_t i = 0; i < m->triangles.size(); i += 3) {
      Vec3 a = m->vertices[m->triangles[i]], b = m->vertices[m->triangles[i + 1]], c = m->vertices[m->triangles[i + 2]];
      Vec3 n = Cross(b - a, c - a);
      // The corner average serves as the outward direction, which works because these shapes are
      // convex and centred on the origin. Triangles with almost no area are skipped, as their
      // normal has no usable direction.
      if (n.SqrMagnitude() > 1e-12f && Dot(n, (a + b + c) / 3) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
    Vec3 lo, hi;
    m->Bounds(lo, hi);
    // Cylinder and capsule are 2 high, cube and sphere 1; all four are 1 wide.
    float height = t == PrimitiveType::Cylinder || t == PrimitiveType::Capsule ? 2.0f : 1.0f;
    EXPECT_NEAR(hi.y - lo.y, height, 1e-4f);
    EXPECT_NEAR(hi.x - lo.x, 1, 1e-3f);
  }
  // A flat quad has no inside to face away from, so its winding is checked against a fixed axis
  // instead.
  auto quad = CreatePrimitiveMesh(PrimitiveType::Quad);
  EXPECT_EQ(quad->vertices.size(), 4u);
  Vec3 n = Cross(quad->vertices[quad->triangles[1]] - quad->vertices[quad->triangles[0]],
                 quad->vertices[quad->triangles[2]] - quad->vertices[quad->triangles[0]]);
  EXPECT_LT(n.z, 0);  // faces -z, toward a camera looking along +z
  EXPECT_EQ(SharedPrimitiveMesh(PrimitiveType::Plane), SharedPrimitiveMesh(PrimitiveType::Plane));
}

}  // namespace
}  // namespace engine
