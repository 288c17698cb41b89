// Building the rival figure from shared faceted meshes, and keeping its colour in step
// with its row.
#include "content/characters/RivalFigure.h"

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "game/characters/Character.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;

namespace {

// Assembles a figure from coloured parts that all draw on one shared set of five meshes, built on
// first use. Each part is a child of a "MeshCont" entity, while a tint behaviour sits on the root
// and holds the sleeves, shirt and cap. After each frame's updates it compares the root
// character's row colour with the last one shown and repaints those parts if it differs.
constexpr Color kSkin{0.96f, 0.77f, 0.62f, 1};
constexpr Color kDenim{0.22f, 0.3f, 0.5f, 1};
constexpr Color kShoe{0.18f, 0.16f, 0.2f, 1};
constexpr Color kEye{0.12f, 0.1f, 0.14f, 1};

// Works on the given mesh in place and returns the same pointer, so a caller may ignore the
// result. The vertex and triangle lists are copied first because the mesh they come from is also
// the one being rebuilt.
std::shared_ptr<Mesh> Faceted(std::shared_ptr<Mesh> m) {
  std::vector<Vec3> v = m->vertices;
  std::vector<int> t = m->triangles;
  Msh::VsTsRn2(*m, v, t);
  return m;
}

struct FigureMeshes {
  std::shared_ptr<Mesh> box = std::make_shared<Mesh>(), limb = std::make_shared<Mesh>(),
                        torso = std::make_shared<Mesh>(), head = std::make_shared<Mesh>(),
                        cap = std::make_shared<Mesh>();
  FigureMeshes() {
    Msh::Box(*box, {1, 1, 1});
    Msh::Cone(*limb, 5, 0.5f, 0.6f, 1, false);
    Msh::Cone(*torso, 6, 0.3f, 0.37f, 0.7f, false);
    Msh::IcoSphere(*head, 2, 0.25f);
    Faceted(head);
    Msh::Cone(*cap, 7, 0.27f, 0.2f, 0.13f, false);
  }
};

// The static is built on the first call and lives until the program ends. Every figure uses these
// same meshes, so editing one would change them all.
const FigureMeshes& Meshes() {
  static const FigureMeshes meshes;
  return meshes;
}

// Re-tints the row-coloured parts whenever the character's row colour changes.
class RowTint : public Behaviour {
 public:
  std::vector<Ref<MeshRenderer>> parts;
  void LateUpdate() override {
    Character* c = entity().GetComponent<Character>();
    if (!c || !c->data) return;
    Color col = c->data->col;
    // The alpha is forced to 1, while shown_ starts fully clear. The first comparison therefore
    // always differs and the parts get painted at least once.
    col.a = 1;
    if (col == shown_) return;
    shown_ = col;
    for (auto& p : parts)
      if (MeshRenderer* r = p.Get()) r->material().SetColor(col);
  }

 private:
  Color shown_ = Color::Clear();
};

MeshRenderer& Part(World& w, Transform& root, const char* name, const std::shared_ptr<Mesh>& mesh, Color col, Vec3 at,
                   Vec3 scale, Vec3 euler = {}) {
  Entity& e = w.CreateEntity(name, &root);
  e.transform().SetLocalPosition(at);
  e.transform().SetLocalScale(scale);
  e.transform().SetLocalEulerAngles(euler);
  e.AddComponent<MeshFilter>().sharedMesh = mesh;
  MeshRenderer& r = e.AddComponent<MeshRenderer>();
  r.material().SetColor(col);
  return r;
}

}  // namespace

// Call it once per root, since each call adds another body and another tint. The shirt colour
// shows until the tint finds a character on the root.
void BuildRivalFigure(World& w, Transform& root, Color shirt) {
  const FigureMeshes& m = Meshes();
  Entity& body = w.CreateEntity("MeshCont", &root);
  Transform& b = body.transform();
  RowTint& tint = root.entity().AddComponent<RowTint>();
  // Side is -1 then 1 and mirrors x, so both halves share one set of numbers.
  for (float side : {-1.0f, 1.0f}) {
    Part(w, b, "Shoe", m.box, kShoe, {side * 0.13f, 0.06f, 0.05f}, {0.2f, 0.12f, 0.32f});
    Part(w, b, "Leg", m.limb, kDenim, {side * 0.13f, 0.47f, 0}, {0.22f, 0.72f, 0.22f});
    tint.parts.emplace_back(
        &Part(w, b, "Sleeve", m.limb, shirt, {side * 0.42f, 1.12f, 0}, {0.18f, 0.6f, 0.18f}, {0, 0, side * 10}));
    // The 10 degree tilt swings the sleeve's lower end outwards by about 0.05, to x 0.47, which is
    // where the hand sits. The hand is the head mesh at 0.34 scale.
    Part(w, b, "Hand", m.head, kSkin, {side * 0.47f, 0.78f, 0}, {0.34f, 0.34f, 0.34f});
    // The eye's front face reaches z 0.24, about 0.255 from the head's centre, so it just breaks
    // through the 0.25 sphere.
    Part(w, b, "Eye", m.box, kEye, {side * 0.085f, 1.77f, 0.225f}, {0.05f, 0.07f, 0.03f});
  }
  tint.parts.emplace_back(&Part(w, b, "Shirt", m.torso, shirt, {0, 1.17f, 0}, {1, 1, 1}));
  Part(w, b, "Head", m.head, kSkin, {0, 1.76f, 0}, {1, 1, 1});
  tint.parts.emplace_back(&Part(w, b, "Cap", m.cap, shirt, {0, 1.95f, 0}, {1, 1, 1}));
  Part(w, b, "Visor", m.box, kShoe, {0, 1.9f, 0.22f}, {0.3f, 0.04f, 0.16f});
}
