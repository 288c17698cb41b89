// The vector utility classes V2, V2I, V3, V3I and V4: their constants, component setters
// and component-wise products, written in the vector folder.
#include <vector>

#include "tools/Generators.h"
#include "tools/IO.h"

namespace IO {

namespace {

// Generates one header of vector constants and inline helpers for each row of kKinds. VectorClass
// looks up the row by component count and element type, then joins the charter comment, the
// constants, the setters and the products, and ends with an include of further operations where
// the row names one. The helper functions each return a piece of C++ source and share only
// read-only tables. Vector writes the results, so the text can be had from VectorClass without
// creating a file.
struct Kind {
  // From 2 to 4: it also bounds the index into kComp, which has four letters.
  int n;
  bool isInt;
  // Serves as both the namespace and the file name.
  const char* cls;
  const char* type;
  const char* charter;  // the class's charter comment
  const char* more;     // hand-written operations included after the generated ones
};

constexpr Kind kKinds[] = {
    {2, false, "V2", "engine::Vec2",
     "// V2: constants and component helpers for the engine's float 2-vector. Pattern\n"
     "// constants name one letter per component: n -1, z 0, p +1 (V2::pn is (1, -1)).\n",
     nullptr},
    {2, true, "V2I", "engine::Vec2i",
     "// V2I: constants and component helpers for the engine's int 2-vector; division\n"
     "// truncates toward zero. Pattern constants as in V2 (n -1, z 0, p +1).\n",
     nullptr},
    {3, false, "V3", "engine::Vec3",
     "// V3: constants and component helpers for the engine's float 3-vector; its further\n"
     "// operations are in V3Ops.h. Pattern constants name one letter per component: n -1,\n"
     "// z 0, p +1 (V3::npz is (-1, 1, 0)).\n",
     "toolkit/vector_color_quaternion/V3Ops.h"},
    {3, true, "V3I", "engine::Vec3i",
     "// V3I: constants and component helpers for the engine's int 3-vector; division\n"
     "// truncates toward zero. Pattern constants as in V3 (n -1, z 0, p +1).\n",
     nullptr},
    {4, false, "V4", "engine::Vec4",
     "// V4: constants and component helpers for the engine's 4-vector. Pattern constants\n"
     "// name one letter per component x, y, z, w: n -1, z 0, p +1 (V4::zzzp is (0, 0, 0, 1)).\n",
     nullptr},
};

// Must follow the component order of the engine's vectors, because the generated braces fill them
// by position.
const char kComp[] = {'x', 'y', 'z', 'w'};

std::string Values(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
  return "{" + s + "}";
}

std::string Filled(int n, const std::string& value) { return Values(std::vector<std::string>(n, value)); }

// The axis constant with value at component axis, 0 elsewhere.
std::string Axis(int n, int axis, const char* value) {
  std::vector<std::string> v(n, "0");
  // Requires axis < n; Axis(3, 1, "-1") gives "{0, -1, 0}".
  v[axis] = value;
  return Values(v);
}

std::string Constants(const Kind& k) {
  std::string head = "inline constexpr " + std::string(k.type) + " ";
  std::string out;
  // The direction constants cover x and y, plus z for three components; a 4-vector gets none.
  if (k.n < 4) {
    out += head + "l" + Axis(k.n, 0, "-1") + ", r" + Axis(k.n, 0, "1") + ", d" + Axis(k.n, 1, "-1") + ", u" +
           Axis(k.n, 1, "1");
    if (k.n == 3) out += ", b" + Axis(3, 2, "-1") + ", f" + Axis(3, 2, "1");
    out += ";\n";
  }
  out += head + "O" + Filled(k.n, "0") + ", I" + Filled(k.n, "1") + ";\n";
  // An int has no infinity, so the int kinds leave these two out.
  if (!k.isInt) {
    out += head + "negInf" + Filled(k.n, "-engine::kInfinity") + ";\n";
    out += head + "posInf" + Filled(k.n, "engine::kInfinity") + ";\n";
  }
  return out;
}

// Every combination of -1, 0, +1 named n, z, p, three to a line (VectorNzp).
std::string PatternConstants(const Kind& k) {
  const char letters[] = {'n', 'z', 'p'};
  const char* values[] = {"-1", "0", "1"};
  int count = 1;
  // Three choices per component: 9, 27 or 81 constants.
  for (int i = 0; i < k.n; ++i) count *= 3;
  std::string out;
  for (int idx = 0; idx < count; ++idx) {
    std::string name;
    std::vector<std::string> v;
    // Reads idx as a base-3 number, highest digit first. For three components idx 5 has the digits
    // 0, 1, 2, which gives the name nzp and the value {-1, 0, 1}. On the last pass div is 1, so it
    // never divides by zero.
    for (int c = 0, div = count / 3; c < k.n; ++c, div /= 3) {
      name += letters[(idx / div) % 3];
      v.push_back(values[(idx / div) % 3]);
    }
    // Each third constant opens a new declaration and the one two places later closes it; count is
    // a multiple of 3, so the last declaration is always finished.
    bool first = idx % 3 == 0;
    out += (first ? "inline constexpr " + std::string(k.type) + " " : ", ") + name + Values(v) +
           (idx % 3 == 2 ? ";\n" : "");
  }
  return out;
}

std::vector<std::string> ComponentSets(int n) {
  if (n == 2) return {"x", "y"};
  // The transform operations generated in TransformGen.cpp call V3's setters for these same six
  // sets, so dropping one here would break that code.
  if (n == 3) return {"x", "y", "z", "xy", "xz", "yz"};
  return {"x", "y", "z", "w", "xy", "xz", "xw", "yz", "yw", "zw", "xyz", "xyw", "xzw", "yzw"};
}

std::string Setter(const Kind& k, const std::string& set) {
  std::string name = set;
  name[0] = char(name[0] - 'a' + 'A');
  std::string scalar = k.isInt ? "int" : "float";
  std::string params = std::string(k.type) + " v";
  for (char c : set) params += ", " + scalar + " " + c;
  std::vector<std::string> v;
  v.reserve(k.n);
  for (int i = 0; i < k.n; ++i)
    v.push_back(set.find(kComp[i]) != std::string::npos ? std::string(1, kComp[i]) : std::string("v.") + kComp[i]);
  return "inline " + std::string(k.type) + " " + name + "(" + params + ") { return " + Values(v) + "; }\n";
}

std::string Product(const Kind& k, const char* name, char op) {
  std::vector<std::string> v;
  v.reserve(k.n);
  for (int i = 0; i < k.n; ++i) v.push_back(std::string("a.") + kComp[i] + " " + op + " b." + kComp[i]);
  std::string sig = std::string(k.type) + " " + name + "(" + k.type + " a, " + k.type + " b)";
  // Int division has to check for zero, so only a declaration is generated and the definition must
  // be supplied in a source file. The other products are complete inline functions, such as {a.x *
  // b.x, a.y * b.y} for Mul.
  if (k.isInt && op == '/') return "// Throws engine::ProgrammingError for a zero divisor component.\n" + sig + ";\n";
  return "inline " + sig + " { return " + Values(v) + "; }\n";
}

}  // namespace

std::string VectorClass(int n, bool isInt) {
  for (const Kind& k : kKinds) {
    if (k.n != n || k.isInt != isInt) continue;
    std::string out = std::string(k.charter) + "#pragma once\n#include \"engine/math/Vector.h\"\n\nnamespace " + k.cls +
                      " {\n\n" + Constants(k) + PatternConstants(k) + "\n";
    for (const std::string& set : ComponentSets(n)) out += Setter(k, set);
    out += Product(k, "Mul", '*') + Product(k, "Div", '/');
    out += "\n}  // namespace " + std::string(k.cls) + "\n";
    // Comes after the namespace has closed, so the included header can use all that is declared
    // above it.
    if (k.more) out += "\n#include \"" + std::string(k.more) + "\"\n";
    return out;
  }
  // A pair without a row, such as 4 with isInt true, gives empty text.
  return "";
}

void Vector() {
  for (const Kind& k : kKinds) CrtFile(GetVectorPath() + k.cls + ".h", VectorClass(k.n, k.isInt));
}

}  // namespace IO
