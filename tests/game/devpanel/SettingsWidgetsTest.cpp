// Rows whose widgets are told by name: the vector row's parsing and truncation, the text
// row of each kind, and rows that cannot hold their key's value.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/devpanel/SettingsWidgets.h"

using namespace engine;

namespace {

// Runs SettingsWidgets on hand-built rows, with no panel or game around them. The row's entity
// decides which widget is used, and the DataValue passed along decides the type: Read takes it
// only as a sample of the wanted kind, while Show writes it into the widget. A pair that does not
// fit gives an empty or false result and leaves the widget as it was.
struct WidgetRows : ::testing::Test {
  // A "Vector" entity whose children carry text inputs holding the texts.
  Entity& VectorRow(std::initializer_list<const char*> texts) {
    Entity& row = world.CreateEntity("Vector");
    for (const char* t : texts) world.CreateEntity("Component", &row.transform()).AddComponent<InputField>().text = t;
    return row;
  }
  std::string ChildText(Entity& row, int i) {
    return row.transform().GetChild(i)->entity().GetComponent<InputField>()->text;
  }
  World world;
};

TEST_F(WidgetRows, VectorRowParsesEachChildAndTruncatesIntegerKinds) {
  Entity& row = VectorRow({"2.9", "-2.9", "x"});
  // Truncation goes toward zero, so -2.9 becomes -2 and not -3. The unreadable "x" counts as 0 and
  // does not fail the whole row.
  auto ints = SettingsWidgets::Read(row, Vec3i{});
  ASSERT_TRUE(ints && std::holds_alternative<Vec3i>(*ints));
  const Vec3i v = std::get<Vec3i>(*ints);
  EXPECT_EQ(v.x, 2);
  EXPECT_EQ(v.y, -2);
  EXPECT_EQ(v.z, 0);
  // The same three children read as a Vec2 use the first two; the third, "x", plays no part.
  auto floats = SettingsWidgets::Read(row, Vec2{});
  ASSERT_TRUE(floats && std::holds_alternative<Vec2>(*floats));
  EXPECT_FLOAT_EQ(std::get<Vec2>(*floats).x, 2.9f);
  EXPECT_FLOAT_EQ(std::get<Vec2>(*floats).y, -2.9f);
  EXPECT_FALSE(SettingsWidgets::Read(row, 3)) << "an int key has no vector to read";
}

TEST_F(WidgetRows, VectorRowShowsOneComponentPerChild) {
  Entity& row = VectorRow({"", "", "", ""});
  ASSERT_TRUE(SettingsWidgets::Show(row, Vec4{1.5f, -2, 0, 7}));
  EXPECT_EQ(ChildText(row, 0), "1.5");
  EXPECT_EQ(ChildText(row, 1), "-2");
  EXPECT_EQ(ChildText(row, 3), "7");
  // Only children 0 and 1 are written this time, so child 2 still shows the "0" from the Vec4
  // before.
  ASSERT_TRUE(SettingsWidgets::Show(row, Vec2i{3, -4}));
  EXPECT_EQ(ChildText(row, 1), "-4");
  EXPECT_EQ(ChildText(row, 2), "0") << "children past the vector's size are left alone";
}

// One reading: `like` gives the wanted kind, `text` is what the input holds and `read` is the
// expected result.
struct TextCase {
  DataValue like;
  const char* text;
  DataValue read;
};

TEST_F(WidgetRows, TextInputReadsInTheKeysKindAndZeroWhenItDoesNotParse) {
  Entity& row = world.CreateEntity("InputField");
  InputField& input = row.AddComponent<InputField>();
  // An int key needs the whole text to be an integer: "2.5" reads as 0 here, whereas an integer
  // vector row would truncate it to 2.
  const TextCase cases[] = {
      {1, "42", 42},       {1, "abc", 0},       {1, "2.5", 0},
      {1.0f, "2.5", 2.5f}, {1.0f, "abc", 0.0f}, {std::string(), "Zed", std::string("Zed")},
  };
  for (const TextCase& c : cases) {
    input.text = c.text;
    EXPECT_EQ(SettingsWidgets::Read(row, c.like), c.read) << c.text;
  }
  input.text = "keep";
  EXPECT_FALSE(SettingsWidgets::Read(row, true)) << "a text input holds no truth value";
  EXPECT_FALSE(SettingsWidgets::Show(row, true));
  EXPECT_EQ(input.text, "keep");
}

TEST_F(WidgetRows, WidgetsThatCannotHoldTheValueAreLeftAlone) {
  Entity& toggle = world.CreateEntity("Toggle");
  toggle.AddComponent<Toggle>().isOn = true;
  EXPECT_FALSE(SettingsWidgets::Show(toggle, 5));
  EXPECT_TRUE(toggle.GetComponent<Toggle>()->isOn);
  // NeededKind answers with a sample of the type the widget holds, bool for a toggle, whatever the
  // key's value is. Only the variant's index is compared, so the false here is no expected value.
  EXPECT_EQ(SettingsWidgets::NeededKind(toggle, 5)->index(), DataValue(false).index());
  // A label is no widget that can hold a setting, so the kind is None and both queries come back
  // empty.
  Entity& other = world.CreateEntity("Label");
  EXPECT_EQ(SettingsWidgets::KindOf(other), SettingsWidgets::Kind::None);
  EXPECT_FALSE(SettingsWidgets::Read(other, 5));
  EXPECT_FALSE(SettingsWidgets::NeededKind(other, 5));
}

}  // namespace
