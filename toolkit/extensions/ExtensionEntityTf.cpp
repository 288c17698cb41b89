// ExtensionEntity's transform section: each operation reads the property once,
// computes and writes it back once.
#include "toolkit/extensions/ExtensionEntityTf.h"

#include "toolkit/vector_color_quaternion/V3.h"

// clang-format off
namespace ExtensionEntity {

// ############### TRANSFORM.POSITION ###############
engine::Vec3 Tp(engine::Entity& go) { return go.transform().position(); }
// The position writers below all end in this overload, so it is the one place that touches the
// transform. Getter and setter share the name Tp and are told apart by their arguments alone.
void Tp(engine::Entity& go, engine::Vec3 v) { go.transform().SetPosition(v); }
void Tp(engine::Entity& go, float x, float y, float z) { Tp(go, engine::Vec3{x, y, z}); }
// The inner Tp(go) is evaluated before the outer call writes, so y and z are the current ones: (1,
// 2, 3) with x = 9 becomes (9, 2, 3).
void TpX(engine::Entity& go, float x) { Tp(go, V3::X(Tp(go), x)); }
void TpY(engine::Entity& go, float y) { Tp(go, V3::Y(Tp(go), y)); }
void TpZ(engine::Entity& go, float z) { Tp(go, V3::Z(Tp(go), z)); }
// Both components go out in a single write; TpX followed by TpY would read and write twice and
// pass through an intermediate position.
void TpXy(engine::Entity& go, float x, float y) { Tp(go, V3::Xy(Tp(go), x, y)); }
void TpXz(engine::Entity& go, float x, float z) { Tp(go, V3::Xz(Tp(go), x, z)); }
void TpYz(engine::Entity& go, float y, float z) { Tp(go, V3::Yz(Tp(go), y, z)); }
// The offset runs along the world axes, whatever the entity's rotation; TfTra moves along the
// entity's own axes by default.
void TpD(engine::Entity& go, engine::Vec3 v) { Tp(go, Tp(go) + v); }
void TpD(engine::Entity& go, float x, float y, float z) { Tp(go, Tp(go) + engine::Vec3{x, y, z}); }
// The value is held in v because it is needed twice, as the base and for the sum, and both must
// come from the same read. (1, 2, 3) with x = 4 becomes (5, 2, 3).
void TpDx(engine::Entity& go, float x) { engine::Vec3 v = Tp(go); Tp(go, V3::X(v, v.x + x)); }
void TpDy(engine::Entity& go, float y) { engine::Vec3 v = Tp(go); Tp(go, V3::Y(v, v.y + y)); }
void TpDz(engine::Entity& go, float z) { engine::Vec3 v = Tp(go); Tp(go, V3::Z(v, v.z + z)); }
void TpDxy(engine::Entity& go, float x, float y) { engine::Vec3 v = Tp(go); Tp(go, V3::Xy(v, v.x + x, v.y + y)); }
void TpDxz(engine::Entity& go, float x, float z) { engine::Vec3 v = Tp(go); Tp(go, V3::Xz(v, v.x + x, v.z + z)); }
void TpDyz(engine::Entity& go, float y, float z) { engine::Vec3 v = Tp(go); Tp(go, V3::Yz(v, v.y + y, v.z + z)); }

// ############### TRANSFORM.LOCALPOSITION ###############
engine::Vec3 Tlp(engine::Entity& go) { return go.transform().localPosition(); }
// Local values are relative to the parent, so the same numbers given to Tp and Tlp generally place
// a child differently.
void Tlp(engine::Entity& go, engine::Vec3 v) { go.transform().SetLocalPosition(v); }
void Tlp(engine::Entity& go, float x, float y, float z) { Tlp(go, engine::Vec3{x, y, z}); }
// The components kept are the local ones. Under a rotated parent, changing local x alone can move
// the entity on several world axes.
void TlpX(engine::Entity& go, float x) { Tlp(go, V3::X(Tlp(go), x)); }
void TlpY(engine::Entity& go, float y) { Tlp(go, V3::Y(Tlp(go), y)); }
void TlpZ(engine::Entity& go, float z) { Tlp(go, V3::Z(Tlp(go), z)); }
void TlpXy(engine::Entity& go, float x, float y) { Tlp(go, V3::Xy(Tlp(go), x, y)); }
void TlpXz(engine::Entity& go, float x, float z) { Tlp(go, V3::Xz(Tlp(go), x, z)); }
void TlpYz(engine::Entity& go, float y, float z) { Tlp(go, V3::Yz(Tlp(go), y, z)); }
// The offset is taken in the parent's space, so the parent's rotation and scale apply to it: under
// a parent scaled by 2, adding 3 to local x moves the entity 6 units in the world.
void TlpD(engine::Entity& go, engine::Vec3 v) { Tlp(go, Tlp(go) + v); }
void TlpD(engine::Entity& go, float x, float y, float z) { Tlp(go, Tlp(go) + engine::Vec3{x, y, z}); }
void TlpDx(engine::Entity& go, float x) { engine::Vec3 v = Tlp(go); Tlp(go, V3::X(v, v.x + x)); }
void TlpDy(engine::Entity& go, float y) { engine::Vec3 v = Tlp(go); Tlp(go, V3::Y(v, v.y + y)); }
void TlpDz(engine::Entity& go, float z) { engine::Vec3 v = Tlp(go); Tlp(go, V3::Z(v, v.z + z)); }
void TlpDxy(engine::Entity& go, float x, float y) { engine::Vec3 v = Tlp(go); Tlp(go, V3::Xy(v, v.x + x, v.y + y)); }
void TlpDxz(engine::Entity& go, float x, float z) { engine::Vec3 v = Tlp(go); Tlp(go, V3::Xz(v, v.x + x, v.z + z)); }
// (1, 2, 3) with y = 1 and z = -3 becomes (1, 3, 0).
void TlpDyz(engine::Entity& go, float y, float z) { engine::Vec3 v = Tlp(go); Tlp(go, V3::Yz(v, v.y + y, v.z + z)); }

// ############### TRANSFORM.ROTATION ###############
engine::Quat Tr(engine::Entity& go) { return go.transform().rotation(); }
// A quaternion is replaced whole, as its components are not independent angles; changes to a
// single angle go through the Te functions.
void Tr(engine::Entity& go, engine::Quat q) { go.transform().SetRotation(q); }

// ############### TRANSFORM.LOCALROTATION ###############
engine::Quat Tlr(engine::Entity& go) { return go.transform().localRotation(); }
// Relative to the parent, so a child given the same quaternion here and through Tr ends up turned
// differently when its parent is rotated.
void Tlr(engine::Entity& go, engine::Quat q) { go.transform().SetLocalRotation(q); }

// ############### TRANSFORM.LOSSYSCALE ###############
engine::Vec3 Ts(engine::Entity& go) { return go.transform().lossyScale(); }

// ############### TRANSFORM.LOCALSCALE ###############
engine::Vec3 Tls(engine::Entity& go) { return go.transform().localScale(); }
// Scale is written only locally: Ts offers the world scale for reading and has no setter beside
// it.
void Tls(engine::Entity& go, engine::Vec3 v) { go.transform().SetLocalScale(v); }
void Tls(engine::Entity& go, float x, float y, float z) { Tls(go, engine::Vec3{x, y, z}); }
// A factor of 0 flattens the entity along that axis and a negative one mirrors it; neither is
// filtered here.
void TlsX(engine::Entity& go, float x) { Tls(go, V3::X(Tls(go), x)); }
void TlsY(engine::Entity& go, float y) { Tls(go, V3::Y(Tls(go), y)); }
void TlsZ(engine::Entity& go, float z) { Tls(go, V3::Z(Tls(go), z)); }
void TlsXy(engine::Entity& go, float x, float y) { Tls(go, V3::Xy(Tls(go), x, y)); }
void TlsXz(engine::Entity& go, float x, float z) { Tls(go, V3::Xz(Tls(go), x, z)); }
void TlsYz(engine::Entity& go, float y, float z) { Tls(go, V3::Yz(Tls(go), y, z)); }
// The change is added, not multiplied: (2, 2, 2) plus (1, 1, 1) gives (3, 3, 3), one and a half
// times the size, while the same step from (1, 1, 1) doubles it.
void TlsD(engine::Entity& go, engine::Vec3 v) { Tls(go, Tls(go) + v); }
void TlsD(engine::Entity& go, float x, float y, float z) { Tls(go, Tls(go) + engine::Vec3{x, y, z}); }
void TlsDx(engine::Entity& go, float x) { engine::Vec3 v = Tls(go); Tls(go, V3::X(v, v.x + x)); }
void TlsDy(engine::Entity& go, float y) { engine::Vec3 v = Tls(go); Tls(go, V3::Y(v, v.y + y)); }
void TlsDz(engine::Entity& go, float z) { engine::Vec3 v = Tls(go); Tls(go, V3::Z(v, v.z + z)); }
// (2, 3, 4) with x = 1 and y = -1 becomes (3, 2, 4).
void TlsDxy(engine::Entity& go, float x, float y) { engine::Vec3 v = Tls(go); Tls(go, V3::Xy(v, v.x + x, v.y + y)); }
void TlsDxz(engine::Entity& go, float x, float z) { engine::Vec3 v = Tls(go); Tls(go, V3::Xz(v, v.x + x, v.z + z)); }
void TlsDyz(engine::Entity& go, float y, float z) { engine::Vec3 v = Tls(go); Tls(go, V3::Yz(v, v.y + y, v.z + z)); }

// ############### TRANSFORM.EULERANGLES ###############
engine::Vec3 Te(engine::Entity& go) { return go.transform().eulerAngles(); }
// Angles are handed on in degrees, without wrapping or a range check at this level.
void Te(engine::Entity& go, engine::Vec3 v) { go.transform().SetEulerAngles(v); }
void Te(engine::Entity& go, float x, float y, float z) { Te(go, engine::Vec3{x, y, z}); }
// All three angles are written, not just x: y and z go back as the getter reported them.
void TeX(engine::Entity& go, float x) { Te(go, V3::X(Te(go), x)); }
void TeY(engine::Entity& go, float y) { Te(go, V3::Y(Te(go), y)); }
void TeZ(engine::Entity& go, float z) { Te(go, V3::Z(Te(go), z)); }
void TeXy(engine::Entity& go, float x, float y) { Te(go, V3::Xy(Te(go), x, y)); }
void TeXz(engine::Entity& go, float x, float z) { Te(go, V3::Xz(Te(go), x, z)); }
void TeYz(engine::Entity& go, float y, float z) { Te(go, V3::Yz(Te(go), y, z)); }
// A plain sum per component, which in general is not the same as applying one rotation after
// another; TfRot is the operation that turns about an axis.
void TeD(engine::Entity& go, engine::Vec3 v) { Te(go, Te(go) + v); }
void TeD(engine::Entity& go, float x, float y, float z) { Te(go, Te(go) + engine::Vec3{x, y, z}); }
// The sum is not wrapped here: an x of 350 with 20 added is passed on as 370.
void TeDx(engine::Entity& go, float x) { engine::Vec3 v = Te(go); Te(go, V3::X(v, v.x + x)); }
void TeDy(engine::Entity& go, float y) { engine::Vec3 v = Te(go); Te(go, V3::Y(v, v.y + y)); }
void TeDz(engine::Entity& go, float z) { engine::Vec3 v = Te(go); Te(go, V3::Z(v, v.z + z)); }
void TeDxy(engine::Entity& go, float x, float y) { engine::Vec3 v = Te(go); Te(go, V3::Xy(v, v.x + x, v.y + y)); }
void TeDxz(engine::Entity& go, float x, float z) { engine::Vec3 v = Te(go); Te(go, V3::Xz(v, v.x + x, v.z + z)); }
void TeDyz(engine::Entity& go, float y, float z) { engine::Vec3 v = Te(go); Te(go, V3::Yz(v, v.y + y, v.z + z)); }

// ############### TRANSFORM.LOCALEULERANGLES ###############
engine::Vec3 Tle(engine::Entity& go) { return go.transform().localEulerAngles(); }
// These angles are relative to the parent, so turning the parent turns the entity in the world
// while the local angles stay the same.
void Tle(engine::Entity& go, engine::Vec3 v) { go.transform().SetLocalEulerAngles(v); }
void Tle(engine::Entity& go, float x, float y, float z) { Tle(go, engine::Vec3{x, y, z}); }
void TleX(engine::Entity& go, float x) { Tle(go, V3::X(Tle(go), x)); }
void TleY(engine::Entity& go, float y) { Tle(go, V3::Y(Tle(go), y)); }
void TleZ(engine::Entity& go, float z) { Tle(go, V3::Z(Tle(go), z)); }
void TleXy(engine::Entity& go, float x, float y) { Tle(go, V3::Xy(Tle(go), x, y)); }
void TleXz(engine::Entity& go, float x, float z) { Tle(go, V3::Xz(Tle(go), x, z)); }
void TleYz(engine::Entity& go, float y, float z) { Tle(go, V3::Yz(Tle(go), y, z)); }
// Adds to the local angles, so the world angles of a child under a rotated parent need not change
// by the same amounts.
void TleD(engine::Entity& go, engine::Vec3 v) { Tle(go, Tle(go) + v); }
void TleD(engine::Entity& go, float x, float y, float z) { Tle(go, Tle(go) + engine::Vec3{x, y, z}); }
void TleDx(engine::Entity& go, float x) { engine::Vec3 v = Tle(go); Tle(go, V3::X(v, v.x + x)); }
void TleDy(engine::Entity& go, float y) { engine::Vec3 v = Tle(go); Tle(go, V3::Y(v, v.y + y)); }
void TleDz(engine::Entity& go, float z) { engine::Vec3 v = Tle(go); Tle(go, V3::Z(v, v.z + z)); }
void TleDxy(engine::Entity& go, float x, float y) { engine::Vec3 v = Tle(go); Tle(go, V3::Xy(v, v.x + x, v.y + y)); }
void TleDxz(engine::Entity& go, float x, float z) { engine::Vec3 v = Tle(go); Tle(go, V3::Xz(v, v.x + x, v.z + z)); }
// (10, 20, 30) with y = 5 and z = -30 becomes (10, 25, 0).
void TleDyz(engine::Entity& go, float y, float z) { engine::Vec3 v = Tle(go); Tle(go, V3::Yz(v, v.y + y, v.z + z)); }

}  // namespace ExtensionEntity
// clang-format on
