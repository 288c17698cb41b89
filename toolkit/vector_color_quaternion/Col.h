// Col: the named colours (clear, then the CSS Color Module Level 4 keywords in
// alphabetical order, 8-bit values / 255, alpha 1; assignable) and colour operations:
// channel setters, HSV (all components 0...1) reads, writes and shifts.
#pragma once
#include <span>
#include <string_view>

#include "engine/math/Color.h"

namespace Col {

// Defines the shared palette and declares the operations that read or derive colours from it. Each
// colour is an inline variable, so the whole program shares one copy, and an assignment in one
// place is seen by every later reader. Named() exposes the same variables by name through
// NamedColor, so writing through an entry has the same effect. The channel and HSV functions take
// their colour by value and return a new one, so passing a palette colour leaves it as it was; Def
// and DefBlack write to the colour they are given.
inline engine::Color clear = engine::Color(0, 0, 0, 0);
inline engine::Color aliceBlue = engine::Color::Bytes(240, 248, 255);
inline engine::Color antiqueWhite = engine::Color::Bytes(250, 235, 215);
// Same value as cyan but a separate variable, so assigning to one leaves the other alone.
inline engine::Color aqua = engine::Color::Bytes(0, 255, 255);
// Each byte is divided by 255: 127 becomes about 0.498, 255 becomes 1 and 212 about 0.831.
inline engine::Color aquamarine = engine::Color::Bytes(127, 255, 212);
inline engine::Color azure = engine::Color::Bytes(240, 255, 255);
inline engine::Color beige = engine::Color::Bytes(245, 245, 220);
inline engine::Color bisque = engine::Color::Bytes(255, 228, 196);
// DefBlack's replacement colour. Its alpha is 1, so Def does not take it for an unset colour the
// way it does clear.
inline engine::Color black = engine::Color::Bytes(0, 0, 0);
inline engine::Color blanchedAlmond = engine::Color::Bytes(255, 235, 205);
inline engine::Color blue = engine::Color::Bytes(0, 0, 255);
inline engine::Color blueViolet = engine::Color::Bytes(138, 43, 226);
inline engine::Color brown = engine::Color::Bytes(165, 42, 42);
inline engine::Color burlyWood = engine::Color::Bytes(222, 184, 135);
inline engine::Color cadetBlue = engine::Color::Bytes(95, 158, 160);
inline engine::Color chartreuse = engine::Color::Bytes(127, 255, 0);
inline engine::Color chocolate = engine::Color::Bytes(210, 105, 30);
inline engine::Color coral = engine::Color::Bytes(255, 127, 80);
inline engine::Color cornflowerBlue = engine::Color::Bytes(100, 149, 237);
inline engine::Color cornsilk = engine::Color::Bytes(255, 248, 220);
inline engine::Color crimson = engine::Color::Bytes(220, 20, 60);
inline engine::Color cyan = engine::Color::Bytes(0, 255, 255);
inline engine::Color darkBlue = engine::Color::Bytes(0, 0, 139);
inline engine::Color darkCyan = engine::Color::Bytes(0, 139, 139);
inline engine::Color darkGoldenRod = engine::Color::Bytes(184, 134, 11);
// Lighter than gray despite the name: 169 / 255 is about 0.663, against 128 / 255 or about 0.502.
inline engine::Color darkGray = engine::Color::Bytes(169, 169, 169);
// Each grey spelling directly follows its gray twin, which puts darkGrey ahead of darkGreen. The
// names are therefore not in strict alphabetical order, and a binary search over Named() could
// miss entries.
inline engine::Color darkGrey = engine::Color::Bytes(169, 169, 169);
inline engine::Color darkGreen = engine::Color::Bytes(0, 100, 0);
inline engine::Color darkKhaki = engine::Color::Bytes(189, 183, 107);
inline engine::Color darkMagenta = engine::Color::Bytes(139, 0, 139);
inline engine::Color darkOliveGreen = engine::Color::Bytes(85, 107, 47);
inline engine::Color darkOrange = engine::Color::Bytes(255, 140, 0);
inline engine::Color darkOrchid = engine::Color::Bytes(153, 50, 204);
inline engine::Color darkRed = engine::Color::Bytes(139, 0, 0);
inline engine::Color darkSalmon = engine::Color::Bytes(233, 150, 122);
inline engine::Color darkSeaGreen = engine::Color::Bytes(143, 188, 143);
inline engine::Color darkSlateBlue = engine::Color::Bytes(72, 61, 139);
inline engine::Color darkSlateGray = engine::Color::Bytes(47, 79, 79);
inline engine::Color darkSlateGrey = engine::Color::Bytes(47, 79, 79);
inline engine::Color darkTurquoise = engine::Color::Bytes(0, 206, 209);
inline engine::Color darkViolet = engine::Color::Bytes(148, 0, 211);
inline engine::Color deepPink = engine::Color::Bytes(255, 20, 147);
inline engine::Color deepSkyBlue = engine::Color::Bytes(0, 191, 255);
inline engine::Color dimGray = engine::Color::Bytes(105, 105, 105);
inline engine::Color dimGrey = engine::Color::Bytes(105, 105, 105);
inline engine::Color dodgerBlue = engine::Color::Bytes(30, 144, 255);
inline engine::Color fireBrick = engine::Color::Bytes(178, 34, 34);
inline engine::Color floralWhite = engine::Color::Bytes(255, 250, 240);
inline engine::Color forestGreen = engine::Color::Bytes(34, 139, 34);
// Same value as magenta, in its own variable.
inline engine::Color fuchsia = engine::Color::Bytes(255, 0, 255);
inline engine::Color gainsboro = engine::Color::Bytes(220, 220, 220);
inline engine::Color ghostWhite = engine::Color::Bytes(248, 248, 255);
inline engine::Color gold = engine::Color::Bytes(255, 215, 0);
inline engine::Color goldenRod = engine::Color::Bytes(218, 165, 32);
// 128 / 255 is about 0.502, so comparing a channel with exactly 0.5 fails.
inline engine::Color gray = engine::Color::Bytes(128, 128, 128);
inline engine::Color grey = engine::Color::Bytes(128, 128, 128);
// Green at about half strength, as CSS defines it. Full green (0, 1, 0) is lime.
inline engine::Color green = engine::Color::Bytes(0, 128, 0);
inline engine::Color greenYellow = engine::Color::Bytes(173, 255, 47);
inline engine::Color honeyDew = engine::Color::Bytes(240, 255, 240);
inline engine::Color hotPink = engine::Color::Bytes(255, 105, 180);
inline engine::Color indianRed = engine::Color::Bytes(205, 92, 92);
inline engine::Color indigo = engine::Color::Bytes(75, 0, 130);
inline engine::Color ivory = engine::Color::Bytes(255, 255, 240);
inline engine::Color khaki = engine::Color::Bytes(240, 230, 140);
inline engine::Color lavender = engine::Color::Bytes(230, 230, 250);
inline engine::Color lavenderBlush = engine::Color::Bytes(255, 240, 245);
inline engine::Color lawnGreen = engine::Color::Bytes(124, 252, 0);
inline engine::Color lemonChiffon = engine::Color::Bytes(255, 250, 205);
inline engine::Color lightBlue = engine::Color::Bytes(173, 216, 230);
inline engine::Color lightCoral = engine::Color::Bytes(240, 128, 128);
inline engine::Color lightCyan = engine::Color::Bytes(224, 255, 255);
inline engine::Color lightGoldenRodYellow = engine::Color::Bytes(250, 250, 210);
inline engine::Color lightGray = engine::Color::Bytes(211, 211, 211);
inline engine::Color lightGrey = engine::Color::Bytes(211, 211, 211);
inline engine::Color lightGreen = engine::Color::Bytes(144, 238, 144);
inline engine::Color lightPink = engine::Color::Bytes(255, 182, 193);
inline engine::Color lightSalmon = engine::Color::Bytes(255, 160, 122);
inline engine::Color lightSeaGreen = engine::Color::Bytes(32, 178, 170);
inline engine::Color lightSkyBlue = engine::Color::Bytes(135, 206, 250);
inline engine::Color lightSlateGray = engine::Color::Bytes(119, 136, 153);
inline engine::Color lightSlateGrey = engine::Color::Bytes(119, 136, 153);
inline engine::Color lightSteelBlue = engine::Color::Bytes(176, 196, 222);
inline engine::Color lightYellow = engine::Color::Bytes(255, 255, 224);
inline engine::Color lime = engine::Color::Bytes(0, 255, 0);
inline engine::Color limeGreen = engine::Color::Bytes(50, 205, 50);
inline engine::Color linen = engine::Color::Bytes(250, 240, 230);
inline engine::Color magenta = engine::Color::Bytes(255, 0, 255);
inline engine::Color maroon = engine::Color::Bytes(128, 0, 0);
inline engine::Color mediumAquaMarine = engine::Color::Bytes(102, 205, 170);
inline engine::Color mediumBlue = engine::Color::Bytes(0, 0, 205);
inline engine::Color mediumOrchid = engine::Color::Bytes(186, 85, 211);
inline engine::Color mediumPurple = engine::Color::Bytes(147, 112, 219);
inline engine::Color mediumSeaGreen = engine::Color::Bytes(60, 179, 113);
inline engine::Color mediumSlateBlue = engine::Color::Bytes(123, 104, 238);
inline engine::Color mediumSpringGreen = engine::Color::Bytes(0, 250, 154);
inline engine::Color mediumTurquoise = engine::Color::Bytes(72, 209, 204);
inline engine::Color mediumVioletRed = engine::Color::Bytes(199, 21, 133);
inline engine::Color midnightBlue = engine::Color::Bytes(25, 25, 112);
inline engine::Color mintCream = engine::Color::Bytes(245, 255, 250);
inline engine::Color mistyRose = engine::Color::Bytes(255, 228, 225);
inline engine::Color moccasin = engine::Color::Bytes(255, 228, 181);
inline engine::Color navajoWhite = engine::Color::Bytes(255, 222, 173);
inline engine::Color navy = engine::Color::Bytes(0, 0, 128);
inline engine::Color oldLace = engine::Color::Bytes(253, 245, 230);
inline engine::Color olive = engine::Color::Bytes(128, 128, 0);
inline engine::Color oliveDrab = engine::Color::Bytes(107, 142, 35);
// A worked HSV reading: red is the largest channel and blue is 0, so hue is (165 / 255) / 6, about
// 0.108, with saturation 1 and value 1. Hue is a fraction of a full turn; the same hue in degrees
// is about 38.8.
inline engine::Color orange = engine::Color::Bytes(255, 165, 0);
inline engine::Color orangeRed = engine::Color::Bytes(255, 69, 0);
inline engine::Color orchid = engine::Color::Bytes(218, 112, 214);
inline engine::Color paleGoldenRod = engine::Color::Bytes(238, 232, 170);
inline engine::Color paleGreen = engine::Color::Bytes(152, 251, 152);
inline engine::Color paleTurquoise = engine::Color::Bytes(175, 238, 238);
inline engine::Color paleVioletRed = engine::Color::Bytes(219, 112, 147);
inline engine::Color papayaWhip = engine::Color::Bytes(255, 239, 213);
inline engine::Color peachPuff = engine::Color::Bytes(255, 218, 185);
inline engine::Color peru = engine::Color::Bytes(205, 133, 63);
inline engine::Color pink = engine::Color::Bytes(255, 192, 203);
inline engine::Color plum = engine::Color::Bytes(221, 160, 221);
inline engine::Color powderBlue = engine::Color::Bytes(176, 224, 230);
inline engine::Color purple = engine::Color::Bytes(128, 0, 128);
inline engine::Color rebeccaPurple = engine::Color::Bytes(102, 51, 153);
// Hue 0, the start of the hue circle. Shifting it by a third of a turn with Dh gives full green,
// which is lime and not green.
inline engine::Color red = engine::Color::Bytes(255, 0, 0);
inline engine::Color rosyBrown = engine::Color::Bytes(188, 143, 143);
inline engine::Color royalBlue = engine::Color::Bytes(65, 105, 225);
inline engine::Color saddleBrown = engine::Color::Bytes(139, 69, 19);
inline engine::Color salmon = engine::Color::Bytes(250, 128, 114);
inline engine::Color sandyBrown = engine::Color::Bytes(244, 164, 96);
inline engine::Color seaGreen = engine::Color::Bytes(46, 139, 87);
inline engine::Color seaShell = engine::Color::Bytes(255, 245, 238);
inline engine::Color sienna = engine::Color::Bytes(160, 82, 45);
inline engine::Color silver = engine::Color::Bytes(192, 192, 192);
inline engine::Color skyBlue = engine::Color::Bytes(135, 206, 235);
inline engine::Color slateBlue = engine::Color::Bytes(106, 90, 205);
inline engine::Color slateGray = engine::Color::Bytes(112, 128, 144);
inline engine::Color slateGrey = engine::Color::Bytes(112, 128, 144);
inline engine::Color snow = engine::Color::Bytes(255, 250, 250);
inline engine::Color springGreen = engine::Color::Bytes(0, 255, 127);
inline engine::Color steelBlue = engine::Color::Bytes(70, 130, 180);
// Shares its name with the C maths function tan. Where both a using directive for Col and the
// global tan are in view, an unqualified tan is ambiguous, so write Col::tan.
inline engine::Color tan = engine::Color::Bytes(210, 180, 140);
inline engine::Color teal = engine::Color::Bytes(0, 128, 128);
inline engine::Color thistle = engine::Color::Bytes(216, 191, 216);
inline engine::Color tomato = engine::Color::Bytes(255, 99, 71);
inline engine::Color turquoise = engine::Color::Bytes(64, 224, 208);
inline engine::Color violet = engine::Color::Bytes(238, 130, 238);
inline engine::Color wheat = engine::Color::Bytes(245, 222, 179);
// Like the greys it has saturation 0, so setting or shifting its hue alone does not change the
// colour.
inline engine::Color white = engine::Color::Bytes(255, 255, 255);
inline engine::Color whiteSmoke = engine::Color::Bytes(245, 245, 245);
inline engine::Color yellow = engine::Color::Bytes(255, 255, 0);
inline engine::Color yellowGreen = engine::Color::Bytes(154, 205, 50);

// Every named colour, in declaration order; entries point at the assignable fields.
struct NamedColor {
  // Views a string literal in the table, so it stays valid for the whole run. The spelling is the
  // variable's own, as in "aliceBlue", and a comparison must match its case.
  std::string_view name;
  // Points at the palette variable and owns nothing. Reading through it gives the current value,
  // and writing through it changes the colour for the whole program.
  engine::Color* color;
};
// The span covers a static table, so it may be kept. Names are unique but values are not: a search
// by value for cyan's colour stops at aqua, which comes first.
std::span<const NamedColor> Named();

// R, G, B and A replace one channel and copy the other three, without limiting the new value to
// 0...1.
engine::Color R(engine::Color c, float r);
engine::Color G(engine::Color c, float g);
engine::Color B(engine::Color c, float b);
engine::Color A(engine::Color c, float a);
// Replaces each channel whose argument is >= 0; a negative argument keeps it.
engine::Color Rgba(engine::Color c, float r, float g, float b, float a);
// H, S and V are overloaded by argument count: with the colour alone they read a component, with a
// second argument they return a changed colour. Each read does a full conversion.
float H(engine::Color c);
float S(engine::Color c);
float V(engine::Color c);
float Hsv(engine::Color c, int hsvIdx);  // 0 hue, 1 saturation, 2 value
// Gets all three components from one conversion, where calling H, S and V would convert three
// times.
void RgbHsv(engine::Color c, float& h, float& s, float& v);
// Alpha 1; channels limited to 0...1 unless hdr.
engine::Color HsvRgb(float h, float s, float v, bool hdr = true);
// Sets (a negative argument keeps) and shifts hue, saturation, value and alpha. With
// isRep a shifted component wraps into 0...1; otherwise, and for unshifted ones, it
// is clamped. Alpha is not clamped.
engine::Color Hsva(engine::Color c, float h, float s, float v, float a, float dh, float ds, float dv, bool isRep);
// H, S and V with a second argument set one component and keep the other two and the alpha. The
// new component is clamped to 0...1, and a negative argument means keep, so H(c, -0.1f) does not
// wrap to 0.9. Use Dh with isRep to go round the circle.
engine::Color H(engine::Color c, float h);
engine::Color S(engine::Color c, float s);
engine::Color V(engine::Color c, float v);
// Dh, Ds and Dv add to the current component, and a negative shift lowers it. For hue, isRep is
// the usual choice because 0 and 1 are the same hue.
engine::Color Dh(engine::Color c, float dh, bool isRep);
// From saturation 0.8 a shift of 0.5 gives 1 without isRep, but about 0.3 with it, so wrapping can
// turn a strong colour pale.
engine::Color Ds(engine::Color c, float ds, bool isRep);
engine::Color Dv(engine::Color c, float dv, bool isRep);
// c := def when every channel of c is exactly 0.
void Def(engine::Color& c, engine::Color def);
// Uses the value that black has at the time of the call, so assigning to Col::black changes the
// result.
void DefBlack(engine::Color& c);

}  // namespace Col
