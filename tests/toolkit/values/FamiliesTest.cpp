// Patterns and the text, array, list and value families.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "toolkit/extensions/ExtensionArray.h"
#include "toolkit/extensions/ExtensionList.h"
#include "toolkit/extensions/ExtensionOther.h"
#include "toolkit/extensions/ExtensionString.h"
#include "toolkit/extensions/Rgx.h"

namespace S = ExtensionString;
using Texts = std::vector<std::string>;

namespace {

TEST(Rgx, StockPatternsMatchAnywhere) {
  // The pattern texts are pinned character by character, so an edit shows up even if the inputs
  // below would still match.
  EXPECT_EQ(Rgx::Float, "[-+]?[0-9]*\\.?[0-9]+");
  EXPECT_EQ(Rgx::HexColor, "#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))");
  // Every input goes through an unanchored search. "abc -12 def" matches on the part "-12", "x .5"
  // matches because the digits before the point are optional, and "#ff80" fails because four hex
  // digits fit neither the six-digit nor the eight-digit branch.
  struct Case {
    std::string_view pattern;
    const char* input;
    bool match;
  } cases[] = {{Rgx::Int, "abc -12 def", true},      {Rgx::Int, "abc", false},
               {Rgx::Float, "x .5", true},           {Rgx::EInFloat, "1e-3", true},
               {Rgx::HexColor, "col ff8000!", true}, {Rgx::HexColor, "#ff80", false}};
  for (const auto& c : cases) EXPECT_EQ(Rgx::IsMatch(c.input, c.pattern), c.match) << c.input;
}

TEST(Rgx, SplitKeepsEmptyPiecesAndBadPatternsAreHarmless) {
  // A separator at the end leaves one more empty piece, so three commas give four pieces.
  EXPECT_EQ(Rgx::Split("a,,b,", ","), (Texts{"a", "", "b", ""}));
  // Empty input gives one empty piece, not an empty list; callers can count on a first element.
  EXPECT_EQ(Rgx::Split("", ","), (Texts{""}));
  // The separator is itself a pattern, so a whole run of non-digits would count as one cut.
  EXPECT_EQ(Rgx::Split("1/22/3", "\\D+"), (Texts{"1", "22", "3"}));
  EXPECT_EQ(Rgx::Replace("a1b22", "[0-9]+", "#"), "a#b#");
  // Echo is a setting shared by the whole program, so it has to be switched back on below. The
  // EXPECT checks in between carry on after a failure; an ASSERT would return early and leave echo
  // off for later tests.
  engine::Log::SetEcho(false);
  // A pattern that cannot be compiled counts as no match, and Replace hands its input back
  // unchanged. Neither call lets an exception out.
  EXPECT_FALSE(Rgx::IsMatch("abc", "(unclosed"));
  EXPECT_EQ(Rgx::Replace("abc", "(unclosed", "x"), "abc");
  engine::Log::SetEcho(true);
}

TEST(ExtensionString, SubstringsCountUtf16Units) {
  // The last number counts characters left off at the end: "abcdef" from index 1 without its last
  // 2 gives "bcd". SubStr instead takes a start and a length.
  EXPECT_EQ(S::SubStrLast("abcdef", 1, 2), "bcd");
  EXPECT_EQ(S::SubStr("abcdef", 2, 3), "cde");
  EXPECT_EQ(S::SubStr("abcdef", 4), "ef");
  // A start equal to the length is still legal and gives an empty text.
  EXPECT_EQ(S::SubStr("abc", 3), "");
  // The two bytes C3 A9 form one unit, so two units from index 1 cover three bytes.
  EXPECT_EQ(S::SubStr("h\xC3\xA9llo", 1, 2), "\xC3\xA9l");  // é is one unit
  // The literal is split because a hex escape takes in as many hex digits as follow; "ab" written
  // directly after \x8E would become part of it.
  EXPECT_EQ(S::SubStr("\xF0\x9F\x8D\x8E"
                      "ab",
                      2, 1),
            "a");  // an emoji is two units
  // A range that runs past the end throws and is not shortened: 2 + 5 is beyond length 3.
  EXPECT_THROW(S::SubStr("abc", 2, 5), engine::ProgrammingError);
  EXPECT_THROW(S::SubStr("abc", -1), engine::ProgrammingError);
  // Starting at 2 and leaving off 2 of 3 characters would need a length of -1.
  EXPECT_THROW(S::SubStrLast("abc", 2, 2), engine::ProgrammingError);
}

TEST(ExtensionString, ReplacesAtTheEndsAndRemovesWhitespace) {
  // Both ends are treated in one call, while the two functions below touch one end each and leave
  // a text without the affix as it is.
  EXPECT_EQ(S::RplStaEndWth("abXYab", "ab", ""), "XY");
  EXPECT_EQ(S::RplStaWth("abXY", "ab", "Z"), "ZXY");
  EXPECT_EQ(S::RplStaWth("XY", "ab", "Z"), "XY");
  EXPECT_EQ(S::RplEndWth("XYab", "ab", "Z"), "XYZ");
  EXPECT_EQ(S::RmvWhiteSpace(" a b\t\nc "), "abc");
  // The comma and the space after it count as one separator, so no empty word appears between
  // "one" and "two".
  EXPECT_EQ(S::RgxSplitWord("one, two!three"), (Texts{"one", "two", "three"}));
  EXPECT_TRUE(S::Contains("b", Texts{"a", "b"}));
  // Contains compares whole list elements; "ab" is not found although both of its letters are in
  // the list.
  EXPECT_FALSE(S::Contains("ab", Texts{"a", "b"}));
  EXPECT_TRUE(S::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(S::IsNullOrEmpty(""));
  EXPECT_FALSE(S::IsNullOrEmpty(" "));
  EXPECT_TRUE(S::IsNullOrWhiteSpace(" \t"));
  EXPECT_FALSE(S::IsNullOrWhiteSpace(" x"));
}

TEST(Collections, WrappingAndFromTheEndAccess) {
  std::vector<char> abc{'a', 'b', 'c'};
  // Indices wrap by the element count in both directions: with 3 elements, -1 becomes 2 and 4
  // becomes 1.
  EXPECT_EQ(ExtensionList::RepIdx(abc, -1), 'c');
  EXPECT_EQ(ExtensionList::RepIdx(abc, 4), 'b');
  // Last counts from the end starting at 0, so 2 in a list of 3 is index 0.
  EXPECT_EQ(ExtensionArray::Last(abc, 0), 'c');
  EXPECT_EQ(ExtensionArray::Last(abc, 2), 'a');
  // RepIdx returns a reference to the element, so the assignment changes the vector itself.
  ExtensionList::RepIdx(abc, -3) = 'z';
  EXPECT_EQ(abc[0], 'z');
  std::vector<char> none;
  // An empty list has no index to wrap into, so even 0 throws.
  EXPECT_THROW(ExtensionList::RepIdx(none, 0), engine::ProgrammingError);
  // Last does not wrap, unlike RepIdx: 3 is one past the first element and throws.
  EXPECT_THROW(ExtensionArray::Last(abc, 3), engine::ProgrammingError);
  EXPECT_TRUE(ExtensionArray::IsEmpty(none));
}

TEST(Collections, ListAddGrowsItselfArrayAddMakesANewOne) {
  std::vector<int> list{1, 2}, array{1, 2};
  std::vector<int>& same = ExtensionList::Add(list, {3});
  // Comparing addresses proves that Add returns the list it was given and not a copy.
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  std::vector<int> made = ExtensionArray::Add(array, {3});
  EXPECT_EQ(array, (std::vector<int>{1, 2}));
  EXPECT_EQ(made, (std::vector<int>{1, 2, 3}));
}

TEST(Collections, ParseSkipsAbsentAndEmptyTexts) {
  std::vector<std::optional<std::string>> texts{"1", "", std::nullopt, "3"};
  // Empty and absent texts are dropped before conversion, so they leave no filler number behind:
  // four texts give two ints.
  auto ints = ExtensionArray::Parse(texts, [](std::string_view s) { return ExtensionTypeCast::I(s); });
  EXPECT_EQ(ints, (std::vector<int>{1, 3}));
  std::vector<const char*> raw{" a b ", nullptr, "", "   "};
  EXPECT_EQ(ExtensionList::RmvNull(raw), (Texts{" a b ", "   "}));
  // Null and empty entries go first and whitespace is stripped afterwards. That order is why "   "
  // survives as an empty text, which then shows as the trailing "|" in the joined form below.
  EXPECT_EQ(ExtensionList::RmvSpc(raw), (Texts{"ab", ""}));
  EXPECT_EQ(ExtensionArray::RmvSpcStr(raw, "|"), "ab|");
}

struct Base {
  // The virtual destructor makes Base polymorphic, so the real type behind a Base* can be checked
  // at run time.
  virtual ~Base() = default;
};
struct Derived : Base {};

TEST(Collections, CastsKeepAbsentAndRejectOtherKinds) {
  Derived d;
  Base b;
  std::vector<Base*> mixed{&d, nullptr};
  auto cast = ExtensionList::TypeCast<Derived*>(mixed);
  // A null pointer stays null at its place, so positions still line up with the source list.
  EXPECT_EQ(cast, (std::vector<Derived*>{&d, nullptr}));
  std::vector<Base*> wrong{&b};
  // An object of another kind throws and does not turn into null, which keeps a wrong type apart
  // from an absent entry.
  EXPECT_THROW(ExtensionList::TypeCast<Derived*>(wrong), engine::ProgrammingError);
  // The result's element type follows from what the callable returns: ints go in, floats come out.
  auto doubled = ExtensionArray::TypeCast(std::vector<int>{1, 2}, [](int i) { return i * 2.5f; });
  EXPECT_EQ(doubled, (std::vector<float>{2.5f, 5}));
}

TEST(Collections, PrintWritesJoinedTextsToTheLog) {
  std::string got;
  // The listener holds a reference to the local text, so it must be removed before this test
  // returns. It assigns into a std::string because the view's characters may not outlive the call.
  int id = engine::Log::AddListener([&](std::string_view m, std::string_view, engine::LogKind) { got = m; });
  // Listeners are expected to receive the message even with echo off.
  engine::Log::SetEcho(false);
  ExtensionList::Print(std::vector<float>{1.5f, 2}, ", ");
  engine::Log::SetEcho(true);
  engine::Log::RemoveListener(id);
  EXPECT_EQ(got, "1.5, 2");
}

TEST(ExtensionOther, AbsenceAndExactDefaults) {
  int x = 0;
  EXPECT_TRUE(ExtensionOther::Null(static_cast<int*>(nullptr)));
  EXPECT_TRUE(ExtensionOther::NotNull(&x));
  EXPECT_TRUE(ExtensionOther::Null(std::optional<int>{}));
  EXPECT_TRUE(ExtensionOther::IsDefault(engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(ExtensionOther::IsDefault(engine::Vec3{1e-7f, 0, 0}));  // exact, not approximate
  EXPECT_TRUE(ExtensionOther::IsDefault(engine::Color{0, 0, 0, 0}));
  // Alpha counts as well, so opaque black is not the default colour.
  EXPECT_FALSE(ExtensionOther::IsDefault(engine::Color{0, 0, 0, 1}));
  EXPECT_TRUE(ExtensionOther::IsDefault(0));
  EXPECT_FALSE(ExtensionOther::IsDefault(&x));
}

}  // namespace
