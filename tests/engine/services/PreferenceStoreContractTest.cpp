// The preference store's contract, run against the SQLite store and the test fake alike,
// so the fake other modules test with behaves like the real store.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <variant>

#include "engine/services/SqlitePreferenceStore.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempDir.h"

using engine::PreferenceStore;

namespace {
// Hides how a store is built, so the fixture can make either kind the same way. This general form
// suits stores that need no arguments.
template <typename Store>
struct StoreMaker {
  std::unique_ptr<PreferenceStore> Make() { return std::make_unique<Store>(); }
};
// The SQLite store needs a directory, which the maker owns so that it lasts as long as the
// fixture.
template <>
struct StoreMaker<engine::SqlitePreferenceStore> {
  TempDir dir;
  std::unique_ptr<PreferenceStore> Make() { return std::make_unique<engine::SqlitePreferenceStore>(dir.path()); }
};

template <typename Store>
class PreferenceStoreContract : public testing::Test {
 protected:
  // The order of these two members matters: maker must exist before store is built from it, and
  // since members are destroyed in reverse, the store closes before its directory goes.
  StoreMaker<Store> maker;
  std::unique_ptr<PreferenceStore> store = maker.Make();
};

using Stores = testing::Types<engine::SqlitePreferenceStore, FakePreferenceStore>;
// Runs each test below once per type in Stores. GoogleTest builds a new fixture each time, so
// every test starts with an empty store.
TYPED_TEST_SUITE(PreferenceStoreContract, Stores);

using Value = std::variant<int, float, std::string>;
// The type held in value decides which setter Write calls and which getter must return it.
struct Entry {
  const char* key;
  Value value;
};
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// Zero and the empty string are here because they must not be taken for missing values. SQLite
// turns a NaN bound as a double into NULL, so "nan" checks that it still reads back as a float.
// The last entry would do harm if it were pasted into an SQL statement.
const Entry kEntries[] = {
    {"Level", 1},
    {"zero", 0},
    {"max", INT_MAX},
    {"min", INT_MIN},
    {"Score", 12.5f},
    {"negative", -0.25f},
    {"huge", 3.4e38f},
    {"tiny", 1e-30f},
    {"infinite", kInf},
    {"nan", kNaN},
    {"PlayerName", "Player"},
    {"empty", ""},
    {"unicode", "naïve ☃ 水果"},
    {"lines", "a\nb\tc"},
    {"quoted", "it's \"x\"; DROP TABLE prefs;"},
};

// get_if gives null for the kinds the variant does not hold, so exactly one setter runs.
void Write(PreferenceStore& store, const Entry& e) {
  if (auto* i = std::get_if<int>(&e.value)) store.SetInt(e.key, *i);
  if (auto* f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
  if (auto* s = std::get_if<std::string>(&e.value)) store.SetString(e.key, *s);
}
}  // namespace

TYPED_TEST(PreferenceStoreContract, EachKindReadsBackAndOtherKindsGiveTheDefault) {
  // Everything is written before anything is read, so an entry that disturbed another would show.
  for (const Entry& e : kEntries) Write(*this->store, e);
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.key);
    PreferenceStore& s = *this->store;
    EXPECT_TRUE(s.HasKey(e.key));
    // The defaults -99, 7 and "default" match no stored value, so a default cannot pass for one.
    // Nothing is converted between kinds: "Score" holds 12.5, and GetInt must give -99, not 12.
    if (auto* i = std::get_if<int>(&e.value)) {
      EXPECT_EQ(s.GetInt(e.key, -99), *i);
    } else {
      EXPECT_EQ(s.GetInt(e.key, -99), -99);
    }
    if (auto* f = std::get_if<float>(&e.value)) {
      // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
      if (std::isnan(*f)) {
        EXPECT_TRUE(std::isnan(s.GetFloat(e.key, 7)));
      } else {
        EXPECT_EQ(s.GetFloat(e.key, 7), *f);
      }
    } else {
      EXPECT_EQ(s.GetFloat(e.key, 7), 7);
    }
    if (auto* t = std::get_if<std::string>(&e.value)) {
      EXPECT_EQ(s.GetString(e.key, "default"), *t);
    } else {
      EXPECT_EQ(s.GetString(e.key, "default"), "default");
    }
  }
}

TYPED_TEST(PreferenceStoreContract, MissingKeyGivesTheDefault) {
  PreferenceStore& s = *this->store;
  EXPECT_FALSE(s.HasKey("LevelIdx"));
  EXPECT_EQ(s.GetInt("LevelIdx", -1), -1);
  EXPECT_EQ(s.GetFloat("Best", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("PlayerName", "Player"), "Player");
  // Without a second argument a missing int reads as 0.
  EXPECT_EQ(s.GetInt("LevelIdx"), 0);
}

TYPED_TEST(PreferenceStoreContract, WritingUnderAnotherKindReplacesTheKind) {
  PreferenceStore& s = *this->store;
  // A key has one value of one kind. Each write below replaces both, so the getter of the earlier
  // kind falls back to its default.
  s.SetInt("k", 3);
  s.SetString("k", "three");
  EXPECT_EQ(s.GetInt("k", -1), -1);
  EXPECT_EQ(s.GetString("k"), "three");
  s.SetFloat("k", 3.5f);
  EXPECT_EQ(s.GetString("k", "none"), "none");
  EXPECT_EQ(s.GetFloat("k"), 3.5f);
}

TYPED_TEST(PreferenceStoreContract, KeysWithQuotesAndSqlAreStoredLiterally) {
  // Quotes could end an SQL string early, % and _ are wildcards in LIKE, and the empty key is a
  // key like the others.
  const char* keys[] = {"it's", "\"quoted\"", "k'); DELETE FROM prefs; --", "a' OR '1'='1", "%", "_", "", "ключ"};
  PreferenceStore& s = *this->store;
  // A bystander that is lost or changed if the text of one of the keys takes effect as SQL.
  s.SetInt("plain", 100);
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) s.SetInt(keys[i], i);
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) EXPECT_EQ(s.GetInt(keys[i], -1), i) << keys[i];
  EXPECT_EQ(s.GetInt("plain"), 100);
  // "a" and "k" are what would be left of two of the keys if they were cut at their quote.
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_FALSE(s.HasKey("k"));
  // Taken as a pattern, % would match every key; only the row with that exact key may go.
  s.DeleteKey("%");
  EXPECT_FALSE(s.HasKey("%"));
  EXPECT_TRUE(s.HasKey("_"));
}

TYPED_TEST(PreferenceStoreContract, DeleteKeyRemovesOneAndDeleteAllRemovesEvery) {
  PreferenceStore& s = *this->store;
  for (const Entry& e : kEntries) Write(s, e);
  s.DeleteKey("Level");
  EXPECT_FALSE(s.HasKey("Level"));
  EXPECT_EQ(s.GetInt("Level", 1), 1);
  EXPECT_TRUE(s.HasKey("Score"));
  // Deleting a key that does not exist is no error.
  s.DeleteKey("never-written");
  s.DeleteAll();
  for (const Entry& e : kEntries) EXPECT_FALSE(s.HasKey(e.key)) << e.key;
  EXPECT_EQ(s.GetString("PlayerName", "Player"), "Player");
  // The store must still take writes after being emptied.
  s.SetInt("Level", 2);
  EXPECT_EQ(s.GetInt("Level"), 2);
}

TYPED_TEST(PreferenceStoreContract, NestedGroupsCommitTogether) {
  PreferenceStore& s = *this->store;
  s.BeginGroup();
  s.SetInt("Level", 4);
  s.BeginGroup();
  s.SetFloat("Score", 9);
  // Closes only the inner level, so "Balance" below still belongs to the outer group.
  s.CommitGroup();
  EXPECT_EQ(s.GetFloat("Score"), 9);  // a group reads its own writes
  s.SetInt("Balance", 30);
  s.CommitGroup();
  EXPECT_EQ(s.GetInt("Level"), 4);
  EXPECT_EQ(s.GetFloat("Score"), 9);
  EXPECT_EQ(s.GetInt("Balance"), 30);
}

TYPED_TEST(PreferenceStoreContract, CommitWithoutBeginIsAProgrammingError) {
  PreferenceStore& s = *this->store;
  // Each CommitGroup needs an open BeginGroup. The balanced pair that follows brings the depth
  // back to zero, so the next commit must throw again.
  EXPECT_THROW(s.CommitGroup(), engine::ProgrammingError);
  s.BeginGroup();
  s.CommitGroup();
  EXPECT_THROW(s.CommitGroup(), engine::ProgrammingError);
  // A refused commit must leave the store usable.
  s.SetInt("after", 1);
  EXPECT_EQ(s.GetInt("after"), 1);
}
