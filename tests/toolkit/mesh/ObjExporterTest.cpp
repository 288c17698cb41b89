// OBJ text: the exact layout for a small mesh, corner forms for meshes lacking texture coordinates
// or normals, and a round trip of built shapes through a real OBJ reader (Assimp).
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>
#include <functional>
#include <string>

#include "MeshChecks.h"
#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/ObjExporter.h"

using namespace engine;

namespace {

// Checks the exporter's text in two ways: literally, on one small triangle, and by meaning, by
// parsing built shapes with Assimp and comparing them corner by corner. The triangle made here
// feeds the literal tests. Its third vertex probes number formatting: 12345678 comes out with
// seven significant digits as 1.234568E+07, and 0.00001 as 1E-05. The round trip needs the reader
// to keep face and corner order, since it finds each source vertex through the mesh's own index
// array.
Mesh OneTriangle() {
  Mesh mesh;
  const Vec3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {12345678, 0.00001f, -1.5f}};
  const int indices[] = {0, 1, 2};
  const Vec3 normals[] = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  const Vec2 uv[] = {{0, 0}, {0, 1}, {0.25f, 1}};
  Msh::VsTsNsUv(mesh, vertices, indices, normals, uv);
  return mesh;
}

TEST(ObjExporter, WritesTheDocumentedLayout) {
  const std::string materials[] = {"Fruit"};
  const std::string expected =
      "g Apple\n"
      "v 0 0 0\nv 0 1 0\nv 1.234568E+07 1E-05 -1.5\n\n"
      "vn 0 0 -1\nvn 0 0 -1\nvn 0 0 -1\n\n"
      "vt 0 0\nvt 0 1\nvt 0.25 1\n"
      "\nusemtl Fruit\nusemap Fruit\n"
      "f 1/1/1 2/2/2 3/3/3\n";
  EXPECT_EQ(ObjExporter::MeshToString(OneTriangle(), "Apple", materials), expected);
}

TEST(ObjExporter, LeavesOutWhatTheMeshLacks) {
  // Which arrays the mesh keeps and the face line that must result. Without texture coordinates
  // the middle slot stays empty but both slashes remain, because 1/1 would mean a texture
  // coordinate.
  struct CornerCase {
    const char* name;
    bool keepUv, keepNormals;
    const char* face;
  };
  const CornerCase cases[] = {{"both", true, true, "f 1/1/1 2/2/2 3/3/3\n"},
                              {"no uv", false, true, "f 1//1 2//2 3//3\n"},
                              {"no normals", true, false, "f 1/1 2/2 3/3\n"},
                              {"neither", false, false, "f 1 2 3\n"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh = OneTriangle();
    // Emptying the array is what marks it as lacking; the positions and indices stay as built.
    if (!c.keepUv) mesh.uv.clear();
    if (!c.keepNormals) mesh.normals.clear();
    // With no material names given, the single submesh is written under the name default.
    std::string text = ObjExporter::MeshToString(mesh, "m", {});
    EXPECT_TRUE(text.ends_with(std::string("\nusemtl default\nusemap default\n") + c.face)) << text;
  }
}

struct RoundTripCase {
  const char* name;
  std::function<void(Mesh&)> build;
  bool isSplit;  // one vertex per corner already: compare with the reader's unjoined vertices
};

// The text has no file name, so the "obj" hint tells Assimp which reader to use. The importer owns
// the returned scene, so it must outlive every use of the pointer.
const aiScene* ReadObj(Assimp::Importer& importer, const std::string& text, unsigned flags) {
  return importer.ReadFileFromMemory(text.data(), text.size(), flags, "obj");
}

TEST(ObjExporter, ShapesReadBackThroughARealObjReader) {
  // The road case captures this array by reference, so it must live until the loop below has run
  // that build.
  const Vec3 path[] = {{0, 0, 0}, {1, 0, 3}, {4, 0, 4}};
  const RoundTripCase cases[] = {
      {"box",
       [](Mesh& m) {
         Msh::Box(m, {1, 2, 3});
       },
       false},
      {"torus", [](Mesh& m) { Msh::Torus(m, 48, 12, 0.5f, 0.125f, true); }, false},
      {"uv sphere", [](Mesh& m) { Msh::UvSphere(m, 32, 16, 0.5f, true); }, false},
      {"icosphere (no uv)", [](Mesh& m) { Msh::IcoSphere(m, 2, 0.5f); }, false},
      {"road",
       [&](Mesh& m) {
         Msh::Road(m, false, path, {}, {1, 0.2f});
       },
       true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh;
    c.build(mesh);
    const std::string text = ObjExporter::MeshToString(mesh, c.name, {});

    Assimp::Importer counted;
    // Joining merges corners that agree in position, normal and texture coordinate: the box's 36
    // corners fall back to its 24 vertices. The road already stores one vertex per corner, and
    // joining could merge some of those, so it is counted unjoined.
    const aiScene* scene = ReadObj(counted, text, c.isSplit ? 0u : unsigned(aiProcess_JoinIdenticalVertices));
    ASSERT_NE(scene, nullptr) << counted.GetErrorString();
    ASSERT_EQ(scene->mNumMeshes, 1u);
    EXPECT_EQ(scene->mMeshes[0]->mNumVertices, mesh.vertices.size());
    EXPECT_EQ(scene->mMeshes[0]->mNumFaces, mesh.triangles.size() / 3);

    // Unjoined, the reader keeps one vertex per face corner: each must be the corner we wrote.
    Assimp::Importer plain;
    // A second importer does the unjoined read, and scene now points to its result.
    scene = ReadObj(plain, text, 0);
    ASSERT_NE(scene, nullptr) << plain.GetErrorString();
    const aiMesh& read = *scene->mMeshes[0];
    ASSERT_EQ(read.mNumFaces, mesh.triangles.size() / 3);
    // The icosphere has no texture coordinates, and the reader must not report a channel for it.
    EXPECT_EQ(read.HasTextureCoords(0), !mesh.uv.empty());
    for (unsigned f = 0; f < read.mNumFaces; ++f) {
      ASSERT_EQ(read.mFaces[f].mNumIndices, 3u);
      for (unsigned k = 0; k < 3; ++k) {
        const unsigned corner = read.mFaces[f].mIndices[k];
        // Corner k of face f is entry 3 * f + k of our index array, which leads to the vertex that
        // was written there.
        const int ours = mesh.triangles[3 * f + k];
        const aiVector3D p = read.mVertices[corner], n = read.mNormals[corner];
        ASSERT_TRUE(meshtest::Near({p.x, p.y, p.z}, mesh.vertices[ours], 1e-5f)) << "face " << f;
        ASSERT_TRUE(meshtest::Near({n.x, n.y, n.z}, mesh.normals[ours], 1e-5f)) << "face " << f;
        if (!mesh.uv.empty()) {
          // Texture coordinates come back with three components; the mesh stores only the first
          // two.
          const aiVector3D t = read.mTextureCoords[0][corner];
          ASSERT_TRUE(meshtest::Near({t.x, t.y}, mesh.uv[ours], 1e-6f)) << "face " << f;
        }
      }
    }
  }
}

}  // namespace
