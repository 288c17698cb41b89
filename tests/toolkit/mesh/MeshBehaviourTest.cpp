// The scene side of the mesh toolkit: Init hooking a mesh to its entity, PrimitiveShape rebuilding
// every frame from its fields, RotModel on request, and exporting an entity's mesh to an OBJ file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "MeshChecks.h"
#include "engine/core/Log.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "game/behaviours/PrimitiveShape.h"
#include "game/behaviours/RotModel.h"
#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/ObjExporter.h"

using namespace engine;

namespace {

// Runs the mesh toolkit on entities in small worlds that the tests step by hand. Msh::Init ties a
// mesh to an entity's filter and renderer, and the two behaviours then fill such a mesh, one on
// each world step and the other on an explicit call. The expected geometry comes from calling the
// Msh builders directly with the same numbers. The export tests read the mesh back through the
// entity's filter, so a step must come first where a built mesh is expected.
constexpr float kFrame = 1.0f / 60;

// Error lines logged while it lives.
struct ErrorLog {
  std::vector<std::string> lines;
  // Handle from AddListener, kept so that the destructor removes this listener and no other.
  int id;
  ErrorLog() {
    Log::SetEcho(false);
    // The listener captures this, so the object must stay where it was built, uncopied, until the
    // destructor has removed it.
    id = Log::AddListener([this](std::string_view message, std::string_view, LogKind kind) {
      if (kind == LogKind::Error) lines.emplace_back(message);
    });
  }
  ~ErrorLog() {
    Log::RemoveListener(id);
    Log::SetEcho(true);
  }
};

// Creates an entity with the two components Msh::Init looks for, but with no mesh and no material
// yet. The world owns it, so the reference must not outlive the world.
Entity& DrawnEntity(World& world, const char* name) {
  Entity& e = world.CreateEntity(name);
  e.AddComponent<MeshFilter>();
  e.AddComponent<MeshRenderer>();
  return e;
}

TEST(MeshInit, MakesTheMeshOnceSharesItAndAddsAStandardMaterialOnlyWhenNone) {
  World world;
  Entity& bare = DrawnEntity(world, "Bare");
  std::shared_ptr<Mesh> mesh;
  Msh::Init(mesh, bare);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(bare.GetComponent<MeshFilter>()->sharedMesh, mesh);
  // Held by reference, so the size check after the second Init sees the live list.
  auto& materials = bare.GetComponent<MeshRenderer>()->sharedMaterials;
  ASSERT_EQ(materials.size(), 1u);
  EXPECT_EQ(materials[0]->shader, "Standard");
  Mesh* first = mesh.get();
  // A second call with a mesh already set must keep that object and must not append another
  // material.
  Msh::Init(mesh, bare);
  EXPECT_EQ(mesh.get(), first);
  EXPECT_EQ(materials.size(), 1u);

  Entity& dressed = DrawnEntity(world, "Dressed");
  auto own = std::make_shared<Material>("Unlit/Color");
  dressed.GetComponent<MeshRenderer>()->sharedMaterials.push_back(own);
  std::shared_ptr<Mesh> other;
  Msh::Init(other, dressed);
  // Comparing shared pointers checks identity: the list still holds this very material and nothing
  // was added.
  EXPECT_EQ(dressed.GetComponent<MeshRenderer>()->sharedMaterials, std::vector<std::shared_ptr<Material>>{own});
}

TEST(MeshInit, MissingComponentsAreLoggedAndNeverAdded) {
  ErrorLog log;
  World world;
  Entity& lone = world.CreateEntity("Lone");
  std::shared_ptr<Mesh> mesh;
  Msh::Init(mesh, lone);
  // The mesh is made even when there is no component to attach it to.
  EXPECT_NE(mesh, nullptr);
  EXPECT_EQ(lone.GetComponent<MeshFilter>(), nullptr);
  EXPECT_EQ(lone.GetComponent<MeshRenderer>(), nullptr);
  // One error for the missing filter and one for the missing renderer. The assertion keeps
  // lines[0] valid below.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("Lone"), std::string::npos);
}

// One shape type with its field values and the direct build it must match. The cases run in order
// on a single PrimitiveShape and field values carry over. The torus case clears isVertexNormal and
// nothing sets it again, so a case expecting smooth normals belongs before it.
struct ShapeCase {
  PrimitiveShapeType type;
  std::function<void(PrimitiveShape&)> set;  // non-default fields
  std::function<void(Mesh&)> expected;       // the same build done directly
};

TEST(PrimitiveShape, RebuildsItsTypeFromItsOwnFieldsEveryFrame) {
  // Moves, turns and scales unevenly, so a placement that is skipped or applied in another order
  // shows up in the vertex positions.
  const Tf placement({1, 2, 3}, Vec3{0, 30, 10}, {2, 1, 1});
  const ShapeCase cases[] = {
      {PrimitiveShapeType::Box,
       [](PrimitiveShape& p) {
         p.boxSize = {1, 2, 3};
       },
       [](Mesh& m) {
         Msh::Box(m, {1, 2, 3});
       }},
      {PrimitiveShapeType::Cone,
       [](PrimitiveShape& p) {
         p.coneVertices = 9;
         p.coneRadius1 = 2;
         p.coneRadius2 = 1;
         p.coneDepth = 3;
       },
       [](Mesh& m) { Msh::Cone(m, 9, 2, 1, 3, true); }},
      {PrimitiveShapeType::Cylinder,
       [](PrimitiveShape& p) {
         p.cylinderVertices = 7;
         p.cylinderRadius = 1.5f;
         p.cylinderDepth = 4;
       },
       [](Mesh& m) { Msh::Cone(m, 7, 1.5f, 1.5f, 4, true); }},
      {PrimitiveShapeType::UvSphere,
       [](PrimitiveShape& p) {
         p.uvSphereSegments = 10;
         p.uvSphereRings = 6;
         p.uvSphereRadius = 2;
       },
       [](Mesh& m) { Msh::UvSphere(m, 10, 6, 2, true); }},
      {PrimitiveShapeType::IcoSphere,
       [](PrimitiveShape& p) {
         p.icoSphereSubdivisions = 3;
         p.icoSphereRadius = 2;
       },
       [](Mesh& m) { Msh::IcoSphere(m, 3, 2); }},
      {PrimitiveShapeType::Torus,
       [](PrimitiveShape& p) {
         p.torusMajorSegments = 10;
         p.torusMinorSegments = 5;
         p.torusMajorRadius = 2;
         p.torusMinorRadius = 0.5f;
         p.isVertexNormal = false;
       },
       [](Mesh& m) { Msh::Torus(m, 10, 5, 2, 0.5f, false); }},
  };
  World world;
  auto& shape = DrawnEntity(world, "Shape").AddComponent<PrimitiveShape>();
  world.Step(kFrame);
  ASSERT_NE(shape.mesh, nullptr);
  EXPECT_EQ(shape.mesh->vertices.size(), 24u);  // the default: a unit box
  // Kept only to compare addresses. The filter shares this mesh, so a rebuild that made a new
  // object would leave the old one on display.
  const Mesh* built = shape.mesh.get();
  for (auto& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    shape.type = c.type;
    shape.t = placement;
    c.set(shape);
    // Read just before the step, so the increase checked below comes from this frame's rebuild.
    uint64_t version = shape.mesh->version;
    world.Step(kFrame);
    Mesh expected;
    c.expected(expected);
    // The shape bakes its placement into the vertices, so the direct build needs the same
    // treatment before comparing.
    Msh::UpdTf(expected, placement);
    EXPECT_EQ(shape.mesh.get(), built);  // rebuilt in place, still the renderer's mesh
    EXPECT_GT(shape.mesh->version, version);
    ASSERT_EQ(shape.mesh->vertices.size(), expected.vertices.size());
    EXPECT_EQ(shape.mesh->triangles, expected.triangles);
    for (size_t v = 0; v < expected.vertices.size(); ++v)
      ASSERT_TRUE(meshtest::Near(shape.mesh->vertices[v], expected.vertices[v])) << v;
  }
}

TEST(RotModel, BuildsOnlyWhenAskedIntoTheEntitysMesh) {
  World world;
  Entity& e = DrawnEntity(world, "Vase");
  auto& lathe = e.AddComponent<RotModel>();
  // A step alone builds nothing, unlike PrimitiveShape, so mesh() is still null here.
  world.Step(kFrame);
  EXPECT_EQ(lathe.mesh(), nullptr);
  lathe.UpdateMesh();
  ASSERT_NE(lathe.mesh(), nullptr);
  EXPECT_EQ(e.GetComponent<MeshFilter>()->sharedMesh, lathe.mesh());
  EXPECT_EQ(lathe.mesh()->vertices.size(), 144u);
  // The new n takes effect through the next UpdateMesh. The lathe makes 18 vertices a step, so 4
  // steps give 72 where the first build's 144 matches 8.
  lathe.n = 4;
  lathe.UpdateMesh();
  EXPECT_EQ(lathe.mesh()->vertices.size(), 72u);
}

TEST(ObjExporter, WritesAnEntitysMeshWithItsNameAndMaterials) {
  World world;
  Entity& e = DrawnEntity(world, "Crate");
  e.AddComponent<PrimitiveShape>();
  world.Step(kFrame);
  auto& renderer = *e.GetComponent<MeshRenderer>();
  // The first step's Init supplied this material. Giving it a name makes the usemtl line
  // predictable.
  renderer.sharedMaterials[0]->name = "Wood";
  const std::string text = ObjExporter::MeshToString(*e.GetComponent<MeshFilter>());
  EXPECT_TRUE(text.starts_with("g Crate\nv "));
  // OBJ counts from 1, so the box's first triangle 0, 1, 3 is written as 1, 2, 4, with the same
  // number for position, texture coordinate and normal.
  EXPECT_NE(text.find("\nusemtl Wood\nusemap Wood\nf 1/1/1 2/2/2 4/4/4\n"), std::string::npos);

  // The process id keeps test runs going at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("mr_mesh_" + std::to_string(::getpid()) + ".obj");
  { std::ofstream(path) << "old contents that are longer than nothing"; }
  // The file already has contents, so the exact comparison below also shows that they are replaced
  // and not appended to.
  ASSERT_TRUE(ObjExporter::MeshToFile(*e.GetComponent<MeshFilter>(), path.string()));
  std::stringstream read;
  read << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_EQ(read.str(), text);
  std::filesystem::remove(path);
}

TEST(ObjExporter, AnUnwritableFileIsLoggedNotThrown) {
  ErrorLog log;
  World world;
  Entity& e = DrawnEntity(world, "Crate");
  // The directory does not exist, so opening fails. The caller gets false and one logged error
  // that names the path.
  EXPECT_FALSE(ObjExporter::MeshToFile(*e.GetComponent<MeshFilter>(), "/nonexistent-dir/x.obj"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("/nonexistent-dir/x.obj"), std::string::npos);
  // No mesh yet: an empty mesh's text.
  EXPECT_EQ(ObjExporter::MeshToString(*e.GetComponent<MeshFilter>()),
            "g Crate\n\n\n\nusemtl default\nusemap default\n");
}

}  // namespace
