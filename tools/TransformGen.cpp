// The entity family's transform section: for eight transform properties, one block of
// get, set, replace-by-component and add operations, written as ExtensionEntityTf.h/.cpp.
#include <vector>

#include "tools/Generators.h"
#include "tools/IO.h"

namespace IO {

namespace {

// Builds the text of a header and its source from one table of transform properties. Operations
// expands a Property into Op records holding pieces of C++ source, with OpSet deciding how far it
// goes: the getter alone, the setter too, or the component and add operations as well. Blocks
// prints those records either as commented declarations or as definitions, so the two files agree
// on names, parameters and order. ExtensionEntityTf does the writing; the other functions only
// build strings.
enum class OpSet { Full, GetSet, GetOnly };

struct Property {
  const char* path;    // heads the block, in upper case
  const char* prefix;  // the operations' names begin with it
  const char* type;
  // Full suits only engine::Vec3 properties, because the bodies it generates build an engine::Vec3
  // and use v.x, v.y and v.z.
  OpSet ops;
  const char* what;    // the property in the documentation comments
  const char* getter;  // the Transform accessor
  const char* setter;  // the Transform setter; unused for GetOnly
};

// Row order is block order in both files. Prefixes must differ, or two rows would generate
// operations with the same signature.
constexpr Property kProperties[] = {
    {"transform.position", "Tp", "engine::Vec3", OpSet::Full, "world position", "position", "SetPosition"},
    {"transform.localPosition", "Tlp", "engine::Vec3", OpSet::Full, "local position", "localPosition",
     "SetLocalPosition"},
    {"transform.rotation", "Tr", "engine::Quat", OpSet::GetSet, "world rotation", "rotation", "SetRotation"},
    {"transform.localRotation", "Tlr", "engine::Quat", OpSet::GetSet, "local rotation", "localRotation",
     "SetLocalRotation"},
    {"transform.lossyScale", "Ts", "engine::Vec3", OpSet::GetOnly, "world (lossy) scale", "lossyScale", ""},
    {"transform.localScale", "Tls", "engine::Vec3", OpSet::Full, "local scale", "localScale", "SetLocalScale"},
    {"transform.eulerAngles", "Te", "engine::Vec3", OpSet::Full, "world Euler angles", "eulerAngles", "SetEulerAngles"},
    {"transform.localEulerAngles", "Tle", "engine::Vec3", OpSet::Full, "local Euler angles", "localEulerAngles",
     "SetLocalEulerAngles"},
};

// The component sets that PX.. replace and PDx.. add to.
const char* const kComponentSets[] = {"x", "y", "z", "xy", "xz", "yz"};

// One operation: its comment, declaration and definition.
struct Op {
  std::string doc;
  std::string result;
  std::string name;
  std::string params;  // after the receiver, with their leading ", "
  // Statements without the surrounding braces, which Blocks adds. They may use go and the names
  // declared in params.
  std::string body;
};

std::string Upper(std::string s) {
  for (char& c : s) c = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

std::string Capitalized(std::string s) {
  // The string must be non-empty and begin with a lowercase ASCII letter; "xy" becomes "Xy".
  s[0] = char(s[0] - 'a' + 'A');
  return s;
}

// "x", "x and y".
std::string Letters(const std::string& set) {
  // Handles sets of one or two letters; a third letter would not appear in the text.
  return set.size() == 1 ? set : std::string(1, set[0]) + " and " + set[1];
}

std::string FloatParams(const std::string& set) {
  std::string out;
  // Each item brings its own leading comma because the text follows the receiver: "xy" gives ",
  // float x, float y".
  for (char c : set) out += std::string(", float ") + c;
  return out;
}

// Repeats a pattern for each component, with "#" standing for its letter: set "xy" and pattern
// "v.# + #" give "v.x + x, v.y + y".
std::string List(const std::string& set, const std::string& each) {
  std::string out;
  for (char c : set) {
    std::string item = each;
    for (size_t at = 0; (at = item.find('#')) != std::string::npos;) item.replace(at, 1, 1, c);
    out += (out.empty() ? "" : ", ") + item;
  }
  return out;
}

// The operations of one component set: PX(x) replaces, PDx(x) adds.
void ComponentOps(const Property& p, const std::string& set, std::vector<Op>& ops) {
  std::string P = p.prefix, what = std::string(" of the ") + p.what;
  std::string V3op = "V3::" + Capitalized(set);
  // For Tp and "xy" this makes TpXy, with the body Tp(go, V3::Xy(Tp(go), x, y)); so V3 must offer
  // a setter for each set in kComponentSets. Operations relies on the replacing operation being
  // pushed before the adding one.
  ops.push_back({"Replaces " + Letters(set) + what + ", keeping the rest.", "void", P + Capitalized(set),
                 FloatParams(set), P + "(go, " + V3op + "(" + P + "(go), " + List(set, "#") + "));"});
  // The local v holds the property so that it is read once, however many components are added to.
  // The set stays in lower case here: TpDxy beside TpXy.
  ops.push_back(
      {"Adds to " + Letters(set) + what + " only.", "void", P + "D" + set, FloatParams(set),
       std::string(p.type) + " v = " + P + "(go); " + P + "(go, " + V3op + "(v, " + List(set, "v.# + #") + "));"});
}

// The order of the pushes is the order in the generated files. A Full property yields 17
// operations (getter, two setters, six replacing, two whole-vector adds, six component adds), a
// GetSet one 2 and a GetOnly one 1.
std::vector<Op> Operations(const Property& p) {
  std::string P = p.prefix, type = p.type, what = p.what;
  std::vector<Op> ops;
  ops.push_back({"The " + what + ".", type, P, "", std::string("return go.transform().") + p.getter + "();"});
  if (p.ops == OpSet::GetOnly) return ops;
  const char* v = p.ops == OpSet::Full ? "v" : "q";
  ops.push_back({"Sets the " + what + ".", "void", P, ", " + type + " " + v,
                 std::string("go.transform().") + p.setter + "(" + v + ");"});
  if (p.ops == OpSet::GetSet) return ops;
  // This overload and those below go through the vector setter, so the Transform setter is called
  // from one generated function per property.
  ops.push_back({"Sets the " + what + ".", "void", P, FloatParams("xyz"), P + "(go, engine::Vec3{x, y, z});"});
  // Holds replace and add operations in alternation: even indexes are collected before the
  // whole-vector adds, odd ones after them.
  std::vector<Op> adds;
  for (const char* set : kComponentSets) ComponentOps(p, set, adds);
  for (size_t i = 0; i < adds.size(); i += 2) ops.push_back(adds[i]);
  ops.push_back({"Adds v to the " + what + ".", "void", P + "D", ", " + type + " v", P + "(go, " + P + "(go) + v);"});
  ops.push_back({"Adds (x, y, z) to the " + what + ".", "void", P + "D", FloatParams("xyz"),
                 P + "(go, " + P + "(go) + engine::Vec3{x, y, z});"});
  for (size_t i = 1; i < adds.size(); i += 2) ops.push_back(adds[i]);
  return ops;
}

// The leading "// ###" is what SignatureScan::Scan recognises as a section heading, so keep it at
// the start of the line.
std::string Heading(const Property& p) { return "// ############### " + Upper(p.path) + " ###############\n"; }

// The receiver must be named go, since the generated bodies use that name.
std::string Signature(const Op& op) { return op.result + " " + op.name + "(engine::Entity& go" + op.params + ")"; }

std::string Blocks(bool definitions) {
  std::string out;
  for (const Property& p : kProperties) {
    out += "\n" + Heading(p);
    for (const Op& op : Operations(p))
      out += definitions ? Signature(op) + " { " + op.body + " }\n" : "// " + op.doc + "\n" + Signature(op) + ";\n";
  }
  return out;
}

const char* const kGeneratedNote =
    "// Generated by `marketroad-dev generate` (tools/TransformGen.cpp); edit that, not this file.\n";

std::string HeaderText() {
  return "// ExtensionEntity's transform section: get, set, replace and add by component for the\n"
         "// world and local position, rotation, scale and Euler angles (degrees) of an entity.\n"
         "#pragma once\n" +
         std::string(kGeneratedNote) +
         "#include \"engine/math/Quat.h\"\n"
         "#include \"engine/scene/Entity.h\"\n\n"
         "// clang-format off\n"
         "namespace ExtensionEntity {\n" +
         Blocks(false) + "\n}  // namespace ExtensionEntity\n// clang-format on\n";
}

// V3.h is included here and not in the header, as only the bodies call V3's setters.
std::string SourceText() {
  return "// ExtensionEntity's transform section: each operation reads the property once,\n"
         "// computes and writes it back once.\n" +
         std::string(kGeneratedNote) +
         "#include \"toolkit/extensions/ExtensionEntityTf.h\"\n\n"
         "#include \"toolkit/vector_color_quaternion/V3.h\"\n\n"
         "// clang-format off\n"
         "namespace ExtensionEntity {\n" +
         Blocks(true) + "\n}  // namespace ExtensionEntity\n// clang-format on\n";
}

}  // namespace

// The source includes its header as toolkit/extensions/ExtensionEntityTf.h, so that text has to
// change together with the folder behind GetExtPath.
void ExtensionEntityTf() {
  CrtFile(GetExtPath() + "ExtensionEntityTf.h", HeaderText());
  CrtFile(GetExtPath() + "ExtensionEntityTf.cpp", SourceText());
}

}  // namespace IO
