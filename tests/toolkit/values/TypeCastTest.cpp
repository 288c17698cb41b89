// Conversions and stored text forms: vector and colour texts, their parsers and
// format errors, hex colours, never-failing number reads and vector conversions.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "toolkit/extensions/ExtensionTypeCast.h"

namespace E = ExtensionTypeCast;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// Compares the channels directly, so the result does not depend on how Color's own == decides
// equality.
bool Exact(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(TypeCast, TextFormsOfVectorsAndColours) {
  EXPECT_EQ(E::Str(Vec2{1.5f, -2}), "(1.5, -2)");
  EXPECT_EQ(E::Str(engine::Vec2i{3, -4}), "(3, -4)");
  // Components follow the same seven-digit rule as single floats, exponents included.
  EXPECT_EQ(E::Str(Vec3{12345678, 0.00001f, 120}), "(1.234568E+07, 1E-05, 120)");
  EXPECT_EQ(E::Str(engine::Vec3i{1, 2, 3}), "(1, 2, 3)");
  EXPECT_EQ(E::Str(engine::Vec4{0, 0, 0, 1}), "(0, 0, 0, 1)");
  // Colours use three fixed decimals instead, so finer differences are lost in the text.
  EXPECT_EQ(E::Str(Color{1, 0.5f, 0, 1}), "RGBA(1.000, 0.500, 0.000, 1.000)");
  EXPECT_EQ(E::Str(true), "True");
  // A string literal converts to bool more readily than to a string class, so without an overload
  // that takes it directly this would come out as "True".
  EXPECT_EQ(E::Str("plain"), "plain");
  EXPECT_EQ(E::Str(std::vector<int>{1, 2, 3}, "; "), "1; 2; 3");
  EXPECT_EQ(E::Str(std::vector<float>{}, ","), "");
}

TEST(TypeCast, ParsesStoredVectorTexts) {
  // The brackets are optional, missing components become 0 and surplus ones are ignored.
  EXPECT_TRUE(E::V2("(1.5, 2)") == Vec2(1.5f, 2));
  EXPECT_TRUE(E::V2("1.5,2") == Vec2(1.5f, 2));
  EXPECT_TRUE(E::V2("(3)") == Vec2(3, 0));
  EXPECT_TRUE(E::V2("(1, 2, 3)") == Vec2(1, 2));
  EXPECT_TRUE(E::V2("(1, 2, junk)") == Vec2(1, 2));  // parts beyond the vector are not read
  EXPECT_TRUE(E::V3("( 1 , -2 , 3e2 )") == Vec3(1, -2, 300));
  EXPECT_EQ(E::V3I("(4, -5, 6)"), (engine::Vec3i{4, -5, 6}));
  EXPECT_EQ(E::V2I("(7)"), (engine::Vec2i{7, 0}));
  EXPECT_TRUE(E::V4("(1, 2, 3, 4)") == engine::Vec4(1, 2, 3, 4));
  // Writing and reading back keeps seven significant digits: 12345678 returns as 12345680, while
  // the shorter numbers come back unchanged.
  Vec3 back = E::V3(E::Str(Vec3{1.1f, -0.0001f, 12345678}));
  EXPECT_TRUE(back == Vec3(1.1f, -0.0001f, 12345680));
}

TEST(TypeCast, MalformedVectorTextsAreFormatErrors) {
  // Leniency ends at a part that is read but is no number, at an empty part, at a foreign
  // separator and at an opening bracket that is not closed.
  for (const char* bad : {"", "()", "(a, 1)", "(1,, 2)", "(1; 2)", "(1, 2"})
    EXPECT_THROW(E::V2(bad), FormatError) << bad;
  // Integer vectors accept no decimal point at all, not even in 3.0.
  EXPECT_THROW(E::V2I("(1.5, 2)"), FormatError);
  EXPECT_THROW(E::V3I("(1, 2, 3.0)"), FormatError);
  EXPECT_THROW(E::Col("(1, 0, 0, 1)"), FormatError);  // a colour text has the RGBA( wrapper
}

TEST(TypeCast, ParsesColourTexts) {
  EXPECT_TRUE(Exact(E::Col("RGBA(1.000, 0.500, 0.000, 1.000)"), Color(1, 0.5f, 0, 1)));
  // A missing alpha is filled with 0 like any other missing part, so this colour is fully
  // transparent and not opaque.
  EXPECT_TRUE(Exact(E::Col("RGBA(1, 0, 0)"), Color(1, 0, 0, 0)));
  // The wrapper may be left out entirely, although plain brackets without RGBA are an error.
  EXPECT_TRUE(Exact(E::Col("0.25, 0.5, 0.75, 1"), Color(0.25f, 0.5f, 0.75f, 1)));
  Color c{0.2f, 0.4f, 0.6f, 0.8f};
  EXPECT_TRUE(E::Col(E::Str(c)) == c);
}

TEST(TypeCast, HexTexts) {
  // The first flag adds the alpha digits, the second the leading #.
  EXPECT_EQ(E::HexStr(Color(1, 0, 0, 1), false, true), "#FF0000");
  EXPECT_EQ(E::HexStr(Color(1, 0, 0, 1), true, false), "FF0000FF");
  // Channels are clamped to 0 to 1 and then scaled: 2 becomes FF, -1 becomes 00, and 0.5 * 255 =
  // 127.5 rounds up to 128, which is 80 in hex.
  EXPECT_EQ(E::HexStr(Color(2, -1, 0.5f, 0), true, true), "#FF008000");
  EXPECT_TRUE(Exact(E::HexCol("ff8000"), Color(1, 128 / 255.0f, 0, 1)));
  EXPECT_TRUE(Exact(E::HexCol("#FF800080"), Color(1, 128 / 255.0f, 0, 128 / 255.0f)));
  // Only six or eight hex digits are accepted, so the short form "#fff" fails too. Failure gives
  // the all-zero colour and no exception, which looks the same as a valid text "00000000".
  for (const char* none : {"xyz", "", "#fff", "ff80", "12345g"})
    EXPECT_TRUE(Exact(E::HexCol(none), Color(0, 0, 0, 0))) << none;
  EXPECT_TRUE(Exact(E::HexCol("x#ff8000"), Color(0, 0, 0, 0)));  // holds a match, but is no HTML colour
}

TEST(TypeCast, NumberReadsNeverFail) {
  // Trailing letters spoil the whole text; the leading 12 is not kept.
  EXPECT_EQ(E::I("12a"), 0);
  EXPECT_EQ(E::I(" 42 "), 42);
  EXPECT_EQ(E::I(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(E::F("2.5"), 2.5f);
  EXPECT_EQ(E::F("two"), 0);
  // Truncation goes toward zero; flooring would give -3.
  EXPECT_EQ(E::I(-2.9f), -2);
  EXPECT_EQ(E::I(true), 1);
  EXPECT_EQ(E::F(false), 0);
  EXPECT_EQ(E::F(7), 7.0f);
  // Sign has just two results and zero counts as positive, negative zero included, since -0.0f < 0
  // is false.
  EXPECT_EQ(E::Sign(-0.0f), 1);
  EXPECT_EQ(E::Sign(-0.1f), -1);
  EXPECT_EQ(E::Sign(0), 1);
  EXPECT_EQ(E::Sign(-3), -1);
  // For a bool, false means -1, although the int 0 gives 1, so bool must not fall through to the
  // int overload.
  EXPECT_EQ(E::Sign(false), -1);
}

TEST(TypeCast, VectorConversionsTruncateAndFill) {
  Vec2 keptFloat = E::V2I(Vec2{1.9f, -2.9f});  // stays a float vector
  EXPECT_EQ(keptFloat.x, 1);
  EXPECT_EQ(keptFloat.y, -2);
  // Going to more components fills with 0, and going to fewer drops the surplus, as with the 9
  // below.
  EXPECT_EQ(E::V3I(Vec2{1.9f, -2.9f}), (engine::Vec3i{1, -2, 0}));
  EXPECT_EQ(E::V2I(Vec3{-1.5f, 2.5f, 9}), (engine::Vec2i{-1, 2}));
  EXPECT_TRUE(E::V4(engine::Vec3i{1, 2, 3}) == engine::Vec4(1, 2, 3, 0));
  EXPECT_TRUE(E::V3(engine::Vec4{1, 2, 3, 4}) == Vec3(1, 2, 3));
  EXPECT_TRUE(Exact(E::Col(engine::Vec4{0.1f, 0.2f, 0.3f, 0.4f}), Color(0.1f, 0.2f, 0.3f, 0.4f)));
  EXPECT_TRUE(E::V4(Color{0.1f, 0.2f, 0.3f, 0.4f}) == engine::Vec4(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(E::Lis(std::vector<int>{1, 2}), (std::vector<int>{1, 2}));
}

TEST(TypeCast, PlacementRecordInSelfAndWorldSpace) {
  engine::World world;
  engine::Entity& parent = world.CreateEntity("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  // The parent is fixed at creation, so the local values set below are relative to its offset and
  // scale.
  engine::Entity& child = world.CreateEntity("child", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  child.transform().SetLocalEulerAngles({0, 90, 0});
  Tf local = E::Tf(child.transform(), engine::Space::Self);
  EXPECT_TRUE(local.t == Vec3(1, 0, 0));
  // The angle is recovered from a stored rotation, hence a tolerance where position and scale are
  // compared with ==.
  EXPECT_NEAR(local.r.y, 90, 1e-3f);
  EXPECT_TRUE(local.s == Vec3(1, 1, 1));
  Tf placed = E::Tf(child.transform(), engine::Space::World);
  // The parent's scale applies to the child's offset before its position is added: 10 + 2 * 1 =
  // 12. The child's own rotation does not move its origin.
  EXPECT_TRUE(placed.t == Vec3(12, 0, 0));
  EXPECT_TRUE(placed.s == Vec3(2, 2, 2));
}

}  // namespace
