// Col's table of named colours and its channel and HSV operations.
#include "toolkit/vector_color_quaternion/Col.h"

#include <array>

#include "toolkit/math/M.h"

using namespace engine;

namespace Col {

// Pairs each colour's name with the address of its variable, and carries out the channel and HSV
// operations. The HSV setters and shifters all go through Hsva, which converts to HSV, replaces
// and shifts the components, settles each one and converts back with the alpha restored. Functions
// that return a colour work on a copy, while Def and DefBlack change the caller's colour in place.
// The colour variables are shared and assignable, so the table and DefBlack follow later
// assignments.
std::span<const NamedColor> Named() {
  // Built once, on the first call. Raise the size with every added entry: too many entries fail to
  // compile, while too few leave trailing ones with an empty name and a null pointer.
  static const std::array<NamedColor, 149> table{{
      {"clear", &clear},
      {"aliceBlue", &aliceBlue},
      {"antiqueWhite", &antiqueWhite},
      {"aqua", &aqua},
      {"aquamarine", &aquamarine},
      {"azure", &azure},
      {"beige", &beige},
      {"bisque", &bisque},
      {"black", &black},
      {"blanchedAlmond", &blanchedAlmond},
      {"blue", &blue},
      {"blueViolet", &blueViolet},
      {"brown", &brown},
      {"burlyWood", &burlyWood},
      {"cadetBlue", &cadetBlue},
      {"chartreuse", &chartreuse},
      {"chocolate", &chocolate},
      {"coral", &coral},
      {"cornflowerBlue", &cornflowerBlue},
      {"cornsilk", &cornsilk},
      {"crimson", &crimson},
      {"cyan", &cyan},
      {"darkBlue", &darkBlue},
      {"darkCyan", &darkCyan},
      {"darkGoldenRod", &darkGoldenRod},
      {"darkGray", &darkGray},
      {"darkGrey", &darkGrey},
      {"darkGreen", &darkGreen},
      {"darkKhaki", &darkKhaki},
      {"darkMagenta", &darkMagenta},
      {"darkOliveGreen", &darkOliveGreen},
      {"darkOrange", &darkOrange},
      {"darkOrchid", &darkOrchid},
      {"darkRed", &darkRed},
      {"darkSalmon", &darkSalmon},
      {"darkSeaGreen", &darkSeaGreen},
      {"darkSlateBlue", &darkSlateBlue},
      {"darkSlateGray", &darkSlateGray},
      {"darkSlateGrey", &darkSlateGrey},
      {"darkTurquoise", &darkTurquoise},
      {"darkViolet", &darkViolet},
      {"deepPink", &deepPink},
      {"deepSkyBlue", &deepSkyBlue},
      {"dimGray", &dimGray},
      {"dimGrey", &dimGrey},
      {"dodgerBlue", &dodgerBlue},
      {"fireBrick", &fireBrick},
      {"floralWhite", &floralWhite},
      {"forestGreen", &forestGreen},
      {"fuchsia", &fuchsia},
      {"gainsboro", &gainsboro},
      {"ghostWhite", &ghostWhite},
      {"gold", &gold},
      {"goldenRod", &goldenRod},
      {"gray", &gray},
      {"grey", &grey},
      {"green", &green},
      {"greenYellow", &greenYellow},
      {"honeyDew", &honeyDew},
      {"hotPink", &hotPink},
      {"indianRed", &indianRed},
      {"indigo", &indigo},
      {"ivory", &ivory},
      {"khaki", &khaki},
      {"lavender", &lavender},
      {"lavenderBlush", &lavenderBlush},
      {"lawnGreen", &lawnGreen},
      {"lemonChiffon", &lemonChiffon},
      {"lightBlue", &lightBlue},
      {"lightCoral", &lightCoral},
      {"lightCyan", &lightCyan},
      {"lightGoldenRodYellow", &lightGoldenRodYellow},
      {"lightGray", &lightGray},
      {"lightGrey", &lightGrey},
      {"lightGreen", &lightGreen},
      {"lightPink", &lightPink},
      {"lightSalmon", &lightSalmon},
      {"lightSeaGreen", &lightSeaGreen},
      {"lightSkyBlue", &lightSkyBlue},
      {"lightSlateGray", &lightSlateGray},
      {"lightSlateGrey", &lightSlateGrey},
      {"lightSteelBlue", &lightSteelBlue},
      {"lightYellow", &lightYellow},
      {"lime", &lime},
      {"limeGreen", &limeGreen},
      {"linen", &linen},
      {"magenta", &magenta},
      {"maroon", &maroon},
      {"mediumAquaMarine", &mediumAquaMarine},
      {"mediumBlue", &mediumBlue},
      {"mediumOrchid", &mediumOrchid},
      {"mediumPurple", &mediumPurple},
      {"mediumSeaGreen", &mediumSeaGreen},
      {"mediumSlateBlue", &mediumSlateBlue},
      {"mediumSpringGreen", &mediumSpringGreen},
      {"mediumTurquoise", &mediumTurquoise},
      {"mediumVioletRed", &mediumVioletRed},
      {"midnightBlue", &midnightBlue},
      {"mintCream", &mintCream},
      {"mistyRose", &mistyRose},
      {"moccasin", &moccasin},
      {"navajoWhite", &navajoWhite},
      {"navy", &navy},
      {"oldLace", &oldLace},
      {"olive", &olive},
      {"oliveDrab", &oliveDrab},
      {"orange", &orange},
      {"orangeRed", &orangeRed},
      {"orchid", &orchid},
      {"paleGoldenRod", &paleGoldenRod},
      {"paleGreen", &paleGreen},
      {"paleTurquoise", &paleTurquoise},
      {"paleVioletRed", &paleVioletRed},
      {"papayaWhip", &papayaWhip},
      {"peachPuff", &peachPuff},
      {"peru", &peru},
      {"pink", &pink},
      {"plum", &plum},
      {"powderBlue", &powderBlue},
      {"purple", &purple},
      {"rebeccaPurple", &rebeccaPurple},
      {"red", &red},
      {"rosyBrown", &rosyBrown},
      {"royalBlue", &royalBlue},
      {"saddleBrown", &saddleBrown},
      {"salmon", &salmon},
      {"sandyBrown", &sandyBrown},
      {"seaGreen", &seaGreen},
      {"seaShell", &seaShell},
      {"sienna", &sienna},
      {"silver", &silver},
      {"skyBlue", &skyBlue},
      {"slateBlue", &slateBlue},
      {"slateGray", &slateGray},
      {"slateGrey", &slateGrey},
      {"snow", &snow},
      {"springGreen", &springGreen},
      {"steelBlue", &steelBlue},
      {"tan", &tan},
      {"teal", &teal},
      {"thistle", &thistle},
      {"tomato", &tomato},
      {"turquoise", &turquoise},
      {"violet", &violet},
      {"wheat", &wheat},
      {"white", &white},
      {"whiteSmoke", &whiteSmoke},
      {"yellow", &yellow},
      {"yellowGreen", &yellowGreen},
  }};
  return table;
}

// The four setters store the argument as it is, with no clamp, so values above 1 or below 0 pass
// through.
Color R(Color c, float r) { return {r, c.g, c.b, c.a}; }
Color G(Color c, float g) { return {c.r, g, c.b, c.a}; }
Color B(Color c, float b) { return {c.r, c.g, b, c.a}; }
Color A(Color c, float a) { return {c.r, c.g, c.b, a}; }
Color Rgba(Color c, float r, float g, float b, float a) {
  // The test is >= 0, so 0 is a real value to set: Rgba(c, 0, -1, -1, 0.5f) clears red, keeps
  // green and blue and sets alpha to 0.5. A negative channel can't be set this way; R, G, B and A
  // can do that.
  return {r >= 0 ? r : c.r, g >= 0 ? g : c.g, b >= 0 ? b : c.b, a >= 0 ? a : c.a};
}

float Hsv(Color c, int hsvIdx) {
  float hsv[3];
  // All three components are computed whichever one is asked for, so a caller that needs several
  // does less work with RgbHsv.
  RGBToHSV(c, hsv[0], hsv[1], hsv[2]);
  return hsv[M::ClampIdx(hsvIdx, 3)];
}
float H(Color c) { return Hsv(c, 0); }
float S(Color c) { return Hsv(c, 1); }
float V(Color c) { return Hsv(c, 2); }
void RgbHsv(Color c, float& h, float& s, float& v) { RGBToHSV(c, h, s, v); }
Color HsvRgb(float h, float s, float v, bool hdr) { return HSVToRGB(h, s, v, hdr); }

namespace {
// A shifted component wraps when asked; anything else is kept within 0...1.
float Settle(float x, float delta, bool isRep) {
  // The test is on the shift, not on x: a component that was not shifted is clamped even with
  // isRep, so a saturation or value of exactly 1 stays 1 and never enters the wrap.
  if (isRep && !M::Apx(delta, 0)) return M::Rep(x, 1);
  return M::Clamp01(x);
}
}  // namespace

Color Hsva(Color c, float h, float s, float v, float a, float dh, float ds, float dv, bool isRep) {
  float hc = 0, sc = 0, vc = 0;
  RGBToHSV(c, hc, sc, vc);
  // Replacement comes before the shift, so both can be used in one call. From hue 0.9 with dh 0.2
  // the sum is 1.1, which gives about 0.1 with isRep and 1 without. The shift is passed again so
  // that Settle can tell whether this component moved.
  float hue = Settle((h >= 0 ? h : hc) + dh, dh, isRep);
  float sat = Settle((s >= 0 ? s : sc) + ds, ds, isRep);
  float val = Settle((v >= 0 ? v : vc) + dv, dv, isRep);
  // HSVToRGB returns alpha 1, so the wanted alpha has to be put back afterwards.
  return A(HSVToRGB(hue, sat, val, false), a >= 0 ? a : c.a);
}
// The -1 arguments keep the other components, and a negative h likewise keeps the hue. The kept
// ones are still clamped, so a colour with a value above 1 comes back with value 1 even when just
// its hue is set.
Color H(Color c, float h) { return Hsva(c, h, -1, -1, -1, 0, 0, 0, false); }
Color S(Color c, float s) { return Hsva(c, -1, s, -1, -1, 0, 0, 0, false); }
Color V(Color c, float v) { return Hsva(c, -1, -1, v, -1, 0, 0, 0, false); }
// Zero shifts for the other two components keep them out of the wrap, whatever isRep says.
Color Dh(Color c, float dh, bool isRep) { return Hsva(c, -1, -1, -1, -1, dh, 0, 0, isRep); }
Color Ds(Color c, float ds, bool isRep) { return Hsva(c, -1, -1, -1, -1, 0, ds, 0, isRep); }
Color Dv(Color c, float dv, bool isRep) { return Hsva(c, -1, -1, -1, -1, 0, 0, dv, isRep); }

void Def(Color& c, Color def) {
  // Alpha counts too: opaque black (0, 0, 0, 1) is a real colour and stays, while clear is
  // replaced.
  if (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0) c = def;
}
void DefBlack(Color& c) { Def(c, black); }

}  // namespace Col
