// Name displays: follow labels by follow type, upper-case names, labels keeping to
// their character, blanking at game over, and the floating score.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "game/camera/Follow.h"
#include "game/characters/HWPManager.h"
#include "game/run/Player.h"
#include "tests/game/characters/CharacterFixture.h"

using namespace engine;

namespace {

// The record is shared: a character keeps this same object, so tests can compare pointers and read
// the record from either side.
std::shared_ptr<LeaderBoardData> Record(const std::string& name, Color col) {
  auto r = std::make_shared<LeaderBoardData>();
  r->name = name;
  r->col = col;
  return r;
}

// The text sits on the label's first child, not on the label itself. The result is null if there
// is no child or it has no TextMesh, so callers that read the text directly rely on both.
TextMesh* LabelText(Entity& label) {
  Transform* first = label.transform().GetChild(0);
  return first ? first->entity().GetComponent<TextMesh>() : nullptr;
}

using NameDisplay = CharacterFixture;

TEST_F(NameDisplay, OnlyTheFollowModesMakeALabel) {
  struct Case {
    FollowType type;
    bool label;
  };
  const Case cases[] = {{FollowType::None, false},
                        {FollowType::Hud, false},
                        {FollowType::HudPointer, false},
                        {FollowType::HudPointerOff, false},
                        {FollowType::Follow, true},
                        {FollowType::FollowPointer, true},
                        {FollowType::FollowPointerOff, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A new world drops the last round's labels and brings a new GameController, so followType has
    // to be set after this call.
    FreshWorld();
    gc->followType = c.type;
    Character& ch = MakeCharacter("Rival", {2, 0, 3});
    auto row = Record("Ann", Color::Bytes(33, 150, 243));
    ch.CreateName(row);
    EXPECT_EQ(ch.data, row) << "the character holds the record itself";
    ASSERT_EQ(Labels().size(), c.label ? 1u : 0u);
    EXPECT_EQ(ch.FollowLabel() != nullptr, c.label);
    if (!c.label) continue;
    Entity& label = *Labels()[0];
    EXPECT_EQ(label.transform().position(), (Vec3{2, 0, 3}));
    EXPECT_EQ(label.transform().localScale(), Vec3::One());
    EXPECT_EQ(label.GetComponent<Follow>()->followTf.Get(), &ch.entity());
    ASSERT_EQ(LabelText(label), ch.FollowLabel());
    EXPECT_EQ(ch.FollowLabel()->text, "Ann");
    EXPECT_EQ(ch.FollowLabel()->color, row->col);
  }
}

// A character carrying a screen marker, with the scene's marker manager.
class Marked : public NameDisplay {
 protected:
  HWPManager* manager = nullptr;
  Character* ch = nullptr;
  HWP* hwp = nullptr;
  // Each call rebuilds the world, so earlier manager, ch and hwp pointers die and are set again
  // here. Other settings on gc belong after the call, since the old GameController goes too.
  // Marker and character share one entity.
  void Make(FollowType type) {
    FreshWorld();
    gc->followType = type;
    World::BuildScope scope(*world);
    manager = &world->CreateEntity("HWPManager").AddComponent<HWPManager>();
    Entity& e = world->CreateEntity("Rival");
    hwp = &e.AddComponent<HWP>();
    ch = &e.AddComponent<Character>();
  }
};

TEST_F(Marked, EveryModeButNoneSetsUpTheMarker) {
  // Marker and label are separate: FollowPointer sets up both, Hud just the marker, and None
  // neither, which leaves the marker with empty text, no character and white.
  for (FollowType type : {FollowType::None, FollowType::Hud, FollowType::HudPointer, FollowType::HudPointerOff,
                          FollowType::Follow, FollowType::FollowPointer, FollowType::FollowPointerOff}) {
    SCOPED_TRACE(static_cast<int>(type));
    Make(type);
    ch->CreateName(Record("Ann", Color::Bytes(0, 150, 136)));
    const bool set = type != FollowType::None;
    EXPECT_EQ(ch->Marker() != nullptr, set);
    EXPECT_EQ(hwp->info->text, set ? "Ann" : "");
    EXPECT_EQ(hwp->info->character.Get(), set ? ch : nullptr);
    EXPECT_EQ(hwp->info->color, set ? Color::Bytes(0, 150, 136) : Color::White());
    const bool label = type == FollowType::Follow || type == FollowType::FollowPointer;
    EXPECT_EQ(Labels().size(), label ? 1u : 0u);
  }
}

TEST_F(Marked, SizesFollowTheScreenWidth) {
  const int savedWidth = Screen::width;
  Screen::width = 1080;
  Make(FollowType::Hud);
  ch->CreateName(Record("Ann", Color::White()));
  // CreateName has worked out the sizes by now, so the global width can go back before the checks.
  // At 1080 the arrow is 0.06 × 1080 = 64.8, the font size is that rounded to 65, and the offset
  // is -1.6 × 64.8 = -103.68.
  Screen::width = savedWidth;
  EXPECT_FLOAT_EQ(hwp->info->arrow.size, 64.8f);
  EXPECT_EQ(manager->TextStyle.fontSize, 65);
  EXPECT_FLOAT_EQ(manager->TextStyle.contentOffset.x, 0);
  EXPECT_FLOAT_EQ(manager->TextStyle.contentOffset.y, -103.68f);
}

TEST_F(Marked, WithoutAManagerTheMarkerIsStillNamed) {
  Make(FollowType::HudPointer);
  world->Destroy(manager->entity());
  // The step lets the destruction take effect before CreateName runs; the manager pointer must not
  // be used from here on.
  Step();
  ch->CreateName(Record("Ann", Color::White()));
  EXPECT_EQ(hwp->info->text, "Ann");
  EXPECT_FLOAT_EQ(hwp->info->arrow.size, 0.06f * Screen::width);
}

TEST_F(Marked, UpperCaseShowsOnMarkerAndLabelWhileTheRecordKeepsTheName) {
  Make(FollowType::FollowPointer);
  gc->isNameUppercase = true;
  ch->CreateName(Record("Ann-Marie o'Neil", Color::White()));
  // Only letters change; the hyphen, space and apostrophe stay as they are.
  EXPECT_EQ(hwp->info->text, "ANN-MARIE O'NEIL");
  EXPECT_EQ(ch->FollowLabel()->text, "ANN-MARIE O'NEIL");
  EXPECT_EQ(ch->data->name, "Ann-Marie o'Neil");
}

TEST_F(Marked, RemoveNameBlanksTheMarkerAndFoldsItsArrow) {
  Make(FollowType::FollowPointer);
  ch->CreateName(Record("Ann", Color::White()));
  ch->RemoveName();
  EXPECT_EQ(hwp->info->text, "");
  EXPECT_EQ(hwp->info->arrow.size, 0);
  EXPECT_EQ(ch->FollowLabel()->text, "");
}

TEST_F(NameDisplay, ThePlayerEndsWithTwoLabelsTheFirstEmpty) {
  gc->followType = FollowType::FollowPointer;
  Player& player = MakeCharacter<Player>("Player");
  player.data->isPlayer = true;
  MakeSpawner(0);
  Step();  // level start: the player's row with an empty name
  // Naming the player again adds a label instead of reusing the first. Labels() follows the order
  // of the GameController's children, so index 0 is the empty one from level start.
  LeaderBoardData::SetPlayerData("Ann");
  auto labels = Labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(LabelText(*labels[0])->text, "");
  EXPECT_EQ(LabelText(*labels[1])->text, "Ann");
  EXPECT_EQ(LabelText(*labels[1])->color, gc->playerCol);
  EXPECT_EQ(player.data->name, "Ann");
}

TEST_F(NameDisplay, LabelsKeepToTheirCharacterEveryFrame) {
  gc->followType = FollowType::Follow;
  Character& ch = MakeCharacter("Rival");
  ch.CreateName(Record("Bob", Color::White()));
  Step();
  ch.transform().SetPosition({-3, 1, 7});
  Step();
  EXPECT_EQ(Labels()[0]->transform().position(), (Vec3{-3, 1, 7}));
  // Labels are children of the GameController, so destroying the character does not take its label
  // along.
  world->Destroy(ch.entity());
  Step(2);
  EXPECT_EQ(Labels()[0]->transform().position(), (Vec3{-3, 1, 7})) << "a label whose character is gone stays put";
}

TEST_F(NameDisplay, RemoveNamesBlanksEveryCharactersLabel) {
  gc->followType = FollowType::Follow;
  Character& a = MakeCharacter("A");
  Character& b = MakeCharacter("B");
  MakeSpawner(0);
  a.CreateName(Record("Ann", Color::White()));
  b.CreateName(Record("Bob", Color::White()));
  LeaderBoardData::RemoveNames();
  EXPECT_EQ(a.FollowLabel()->text, "");
  EXPECT_EQ(b.FollowLabel()->text, "");
  EXPECT_EQ(a.data->name, "Ann") << "the record keeps its name";
  EXPECT_EQ(Labels().size(), 2u) << "labels stay, empty";
}

TEST_F(NameDisplay, RemoveNameOutsideTheFollowModesTouchesNothing) {
  gc->followType = FollowType::Follow;
  Character& ch = MakeCharacter("A");
  ch.CreateName(Record("Ann", Color::White()));
  // The mode counts when RemoveName runs, not when the label was made, so the existing label keeps
  // its text after this switch.
  gc->followType = FollowType::None;
  ch.RemoveName();
  EXPECT_EQ(ch.FollowLabel()->text, "Ann");
}

TEST_F(NameDisplay, FloatingScoreAtTheCharacterOrAtTheGivenPoint) {
  struct Case {
    Vec3 pos, expected;
  };
  // A position of exactly zero means the character's own place, (4, 0, 1). An offset of 0.001 on
  // one axis already counts as a given point and is used as is.
  const Case cases[] = {{{0, 0, 0}, {4, 0, 1}}, {{0, 0, 0.001f}, {0, 0, 0.001f}}, {{-2, 3, 5}, {-2, 3, 5}}};
  Character& ch = MakeCharacter("A", {4, 0, 1});
  for (const Case& c : cases) ch.AddScore(c.pos, 25, 0.5f);
  auto labels = Labels("AddScore");
  // A wrong count must stop the test here, because the loop uses one index for both labels and
  // cases.
  ASSERT_EQ(labels.size(), 3u);
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->transform().position(), cases[i].expected) << i;
    EXPECT_EQ(LabelText(*labels[i])->text, "+25");
  }
  // The time of 0.5 runs out between 25 and 35 steps, so both sides of the removal are checked.
  Step(25);
  EXPECT_EQ(Labels("AddScore").size(), 3u) << "still up before its time";
  Step(10);
  EXPECT_TRUE(Labels("AddScore").empty()) << "removed after its time";
}

TEST(LeaderBoardRowText, FormatWritesScoresByTheNumberRule) {
  LeaderBoardData row;
  row.score = 12345678;
  row.score2 = 0.5f;
  // Seven significant digits are kept, so 12345678 becomes 1.234568E+07. Both (place) marks are
  // replaced, and -1 is written like any other place.
  EXPECT_EQ(row.Format("[(name)] (score) (score2) #(place) (place)", -1), "[] 1.234568E+07 0.5 #-1 -1");
  EXPECT_EQ(row.Format("", 3), "");
}

TEST(LeaderBoardRowSort, EqualScoresKeepTheirOrder) {
  LeaderBoardDatas rows;
  for (const char* n : {"E", "B", "D", "A", "C"}) {
    rows.push_back(std::make_shared<LeaderBoardData>());
    rows.back()->name = n;
  }
  // D is the one row not live and goes last although it was added third; the other four tie and
  // must stay in the order E, B, A, C.
  rows[2]->isLive = false;
  LeaderBoardData::Sort(rows);
  std::string order;
  for (auto& r : rows) order += r->name;
  EXPECT_EQ(order, "EBACD");
}

}  // namespace
