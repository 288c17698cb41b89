// Saved data: the defaults of a new installation, the stored form of each kind, and
// the type errors that leave the store untouched.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "game/core/DataReaders.h"
#include "game/core/ExtensionData.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/LogCapture.h"
#include "toolkit/extensions/FormatError.h"

using namespace engine;
namespace Cast = ExtensionTypeCast;

namespace {

using SavedData = CoreFixture;

// With no entry in the store, each read falls back to the key's value in GameController::Datas,
// and it does so without writing that value back.
TEST_F(SavedData, NewInstallationReadsTheDefaults) {
  EXPECT_EQ(Cast::I(Data::Level), 1);
  EXPECT_TRUE(Cast::B(Data::IsWin));
  EXPECT_EQ(Cast::I(Data::LevelIdx), -1);
  EXPECT_EQ(Cast::Str(Data::PlayerName), "Player");
  EXPECT_TRUE(Cast::B(Data::IsVibration));
  EXPECT_EQ(Cast::F(Data::Score), 0);
  EXPECT_EQ(Cast::F(Data::Best), 0);
  for (Data key : {Data::Diamond, Data::Coin, Data::PlayerSkinIdx, Data::Balance}) EXPECT_EQ(Cast::I(key), 0);
  EXPECT_TRUE(prefs.entries.empty()) << "reading writes nothing";
}

// IsWin defaults to true, so reading false after the first write shows that the store was
// consulted. The test for true is equality with 1, not non-zero: a stored 2 reads false.
TEST_F(SavedData, BoolsAreStoredAsOneOrZeroAndOnlyOneReadsTrue) {
  ExtensionData::Set(Data::IsWin, false);
  EXPECT_EQ(prefs.GetInt("IsWin", -1), 0);
  EXPECT_FALSE(Cast::B(Data::IsWin));
  ExtensionData::Set(Data::IsWin, true);
  EXPECT_EQ(prefs.GetInt("IsWin", -1), 1);
  prefs.SetInt("IsWin", 2);
  EXPECT_FALSE(Cast::B(Data::IsWin));
}

TEST_F(SavedData, NumbersAndTextsAreStoredUnderTheKeysName) {
  ExtensionData::Set(Data::Balance, -35);
  ExtensionData::Set(Data::Best, 12.5f);
  ExtensionData::Set(Data::PlayerName, "Ann");
  EXPECT_EQ(prefs.GetInt("Balance", 0), -35);
  EXPECT_EQ(prefs.GetFloat("Best", 0), 12.5f);
  EXPECT_EQ(prefs.GetString("PlayerName", ""), "Ann");
  EXPECT_EQ(Cast::I(Data::Balance), -35);
  EXPECT_EQ(Cast::Str(Data::PlayerName), "Ann");
  ExtensionData::Set(Data::PlayerName, "");
  EXPECT_EQ(Cast::Str(Data::PlayerName), "");
}

// Vector and colour kinds (keys a game adds) are stored as their text forms.
TEST_F(SavedData, VectorAndColourKindsRoundTripThroughTheirTextForms) {
  struct Case {
    DataValue def, value;
    std::string stored;
  };
  const Case cases[] = {
      {Vec2{}, Vec2{1.5f, -2}, "(1.5, -2)"},
      {Vec2i{}, Vec2i{3, -4}, "(3, -4)"},
      {Vec3{}, Vec3{1, 2.25f, -3}, "(1, 2.25, -3)"},
      {Vec3i{}, Vec3i{7, 8, 9}, "(7, 8, 9)"},
      {Vec4{}, Vec4{1, 2, 3, 4}, "(1, 2, 3, 4)"},
      {Color::Clear(), Color(1, 0.5f, 0, 1), "RGBA(1.000, 0.500, 0.000, 1.000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // A key's kind is the kind of its default, so replacing Coin's default turns it into a vector
    // or colour key for this case; the fixture's TearDown puts the defaults back.
    GameController::Datas[Data::Coin] = c.def;
    ExtensionData::Set(Data::Coin, c.value);
    EXPECT_EQ(prefs.GetString("Coin", ""), c.stored);
    DataValue back;
    ASSERT_TRUE(ExtensionData::Read(Data::Coin, back));
    EXPECT_EQ(back, c.value);
  }
  // Relies on the colour case being the last one: Coin still has that kind and that text.
  EXPECT_EQ(Cast::Col(Data::Coin), Color(1, 0.5f, 0, 1));
}

TEST_F(SavedData, VectorKeyReadsItsDefaultWhenNothingIsStored) {
  GameController::Datas[Data::Coin] = Vec3{1, 2, 3};
  EXPECT_EQ(Cast::V3(Data::Coin), Vec3(1, 2, 3));
}

// The entry is text, as a vector key needs, but its second component is no number. That is an
// error, unlike a value stored under another kind, which reads as the default.
TEST_F(SavedData, UnparsableVectorTextFailsTheRead) {
  GameController::Datas[Data::Coin] = Vec2{};
  prefs.SetString("Coin", "(1, x)");
  EXPECT_THROW(Cast::V2(Data::Coin), FormatError);
}

// The value's type must match the default's exactly: 2.0f is refused for an int key and 1 for a
// float or bool key, with no conversion. The check comes before the write, so the store stays
// empty.
TEST_F(SavedData, WrongKindOnWriteThrowsAndStoresNothing) {
  EXPECT_THROW(ExtensionData::Set(Data::Level, 2.0f), DataTypeError);
  EXPECT_THROW(ExtensionData::Set(Data::Score, 1), DataTypeError);
  EXPECT_THROW(ExtensionData::Set(Data::IsWin, 1), DataTypeError);
  EXPECT_THROW(ExtensionData::Set(Data::PlayerName, 5), DataTypeError);
  EXPECT_THROW(ExtensionData::Set(Data::Level, "3"), DataTypeError);
  EXPECT_TRUE(prefs.entries.empty());
}

// Nothing is stored here, so the key's default alone decides. IsWin is refused as an int even
// though its stored form is one.
TEST_F(SavedData, WrongKindOnReadThrows) {
  EXPECT_THROW(ExtensionData::Get<float>(Data::Level), DataTypeError);
  EXPECT_THROW(ExtensionData::Get<int>(Data::IsWin), DataTypeError);
  EXPECT_THROW(ExtensionData::Get<std::string>(Data::Score), DataTypeError);
  EXPECT_THROW(ExtensionData::Get<Vec2>(Data::Balance), DataTypeError);
}

// An entry in Datas is what makes a key usable. Without one, Set drops the value silently, while
// Get throws for an int and yields empty text for a string.
TEST_F(SavedData, KeyWithoutDefaultIsLeftAloneAndReadsEmptyOnlyAsText) {
  GameController::Datas.erase(Data::Coin);
  ExtensionData::Set(Data::Coin, 4);
  EXPECT_FALSE(prefs.HasKey("Coin"));
  EXPECT_EQ(ExtensionData::Get<std::string>(Data::Coin), "");
  EXPECT_THROW(ExtensionData::Get<int>(Data::Coin), DataTypeError);
}

TEST_F(SavedData, ValueStoredUnderAnotherKindReadsAsTheDefault) {
  prefs.SetString("Level", "9");
  EXPECT_EQ(Cast::I(Data::Level), 1);
}

// A value edited by hand or left by an older build: below the key's lowest sensible value
// it reads as that value, a float key's NaN or infinity as the default; one line names the
// key, however often it is read.
TEST_F(SavedData, StoredValuesOutsideTheirRangeReadAsTheNearestValidOne) {
  struct Case {
    Data key;
    std::variant<int, float> stored;
    std::variant<int, float> reads;
    bool reported;
  };
  // The lowest values are 1 for Level, -1 for LevelIdx and 0 for PlayerSkinIdx; Balance goes down
  // to INT_MIN. A value right on its limit is valid and not reported.
  const Case cases[] = {
      {Data::Level, -5, 1, true},
      {Data::Level, 0, 1, true},
      {Data::Level, INT_MAX, INT_MAX, false},
      {Data::LevelIdx, -9, -1, true},
      {Data::LevelIdx, -1, -1, false},
      {Data::PlayerSkinIdx, -1, 0, true},
      {Data::Balance, INT_MIN, INT_MIN, false},
      {Data::Best, NAN, 0.0f, true},
      {Data::Score, INFINITY, 0.0f, true},
      {Data::Best, 12.5f, 12.5f, false},
  };
  for (const Case& c : cases) {
    const std::string name(EnumName(c.key));
    SCOPED_TRACE(name);
    if (auto* i = std::get_if<int>(&c.stored))
      prefs.SetInt(name, *i);
    else
      prefs.SetFloat(name, std::get<float>(c.stored));
    // Opened per case, so that each counts its own lines. Level is out of range in the first two
    // cases and reported in both, so a single report per key for the whole run would fail here.
    LogCapture log;
    for (int read = 0; read < 2; ++read) {
      if (auto* i = std::get_if<int>(&c.reads))
        EXPECT_EQ(Cast::I(c.key), *i);
      else
        EXPECT_EQ(Cast::F(c.key), std::get<float>(c.reads));
    }
    EXPECT_EQ(log.lines.size(), c.reported ? 1u : 0u);
    if (c.reported && !log.lines.empty()) {
      EXPECT_NE(log.lines[0].message.find(name), std::string::npos);
    }
  }
}

}  // namespace
