// The leaderboard view: rows found by path, the HUD board keeping the player's row in
// view, the result board shrinking to its rows, and the colour rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/ui/LeaderBoard.h"
#include "tests/game/core/CoreFixture.h"

using namespace engine;

namespace {

// Feeds made-up characters to a LeaderBoard through Data and reads back what its row widgets show.
// Data ranks them by score without touching the caller's list, then fills the widgets in one of
// two layouts: the HUD board shows the leaders and reserves its last widget for a player ranked
// below them, while the result board also scales its own height. LeaderBoardUIDataActive fills a
// single widget and takes the shared colours from GameController, which MakeBoard therefore
// creates when the world has none. RowChild, tested first, resolves the child paths by which a
// board finds its texts.
std::shared_ptr<LeaderBoardData> Row(std::string name, float score, bool player = false, bool live = true) {
  auto row = std::make_shared<LeaderBoardData>();
  row->name = std::move(name);
  row->score = score;
  row->isPlayer = player;
  row->isLive = live;
  row->col = Color::Bytes(10, 20, 30 + static_cast<int>(score));
  return row;
}

TEST(RowChildPath, IndicesSeparatedByAnyNonDigits) {
  World world;
  Entity& row = world.CreateEntity("Row");
  Entity& a = world.CreateEntity("A", &row.transform());
  Entity& b = world.CreateEntity("B", &row.transform());
  Entity& b0 = world.CreateEntity("B0", &b.transform());
  struct Case {
    const char* path;
    Entity* expected;
  };
  // Each run of digits is a child index one level further down, so "1,,0" is the first child of
  // child 1, and "01" is plain 1. An empty path, a separator at either end, a missing child or a
  // number too large to hold gives null.
  const Case cases[] = {{"0", &a},        {"1", &b},
                        {"1/0", &b0},     {"1 0", &b0},
                        {"1,,0", &b0},    {"01", &b},
                        {"", nullptr},    {"/1", nullptr},
                        {"1/", nullptr},  {"x", nullptr},
                        {"2", nullptr},   {"0/0", nullptr},
                        {"1/1", nullptr}, {"99999999999999999999", nullptr}};
  for (const Case& c : cases) {
    Transform* got = RowChild(row.transform(), c.path);
    EXPECT_EQ(got ? &got->entity() : nullptr, c.expected) << '"' << c.path << '"';
  }
}

// A board of `widgets` rows, each with an image, the name at "0" and the score at "1/0".
class BoardFixture : public CoreFixture {
 protected:
  LeaderBoard* board = nullptr;
  RectTransform* rect = nullptr;
  std::vector<Entity*> rows;

  struct Options {
    // Spread over four widgets this is 50 per row, the unit in which the result board's heights
    // are counted below.
    float height = 200;
    Transform* parent = nullptr;
    bool parts = true;  // image and texts in each row
  };
  void MakeBoard(int widgets, bool hud, Options o) {
    // The paths and formats are set after AddComponent, so the scope has to delay the board's
    // creation until they are in place. Otherwise the rows would be searched with paths not yet
    // set.
    World::BuildScope scope(*world);
    if (!world->FindObjectOfType<GameController>())
      world->CreateEntity("GameController").AddComponent<GameController>();
    rows.clear();
    Entity& e = world->CreateEntity("Board", o.parent);
    rect = &e.AddComponent<RectTransform>();
    rect->sizeDelta = {300, o.height};
    for (int i = 0; i < widgets; ++i) {
      Entity& row = world->CreateEntity("Row" + std::to_string(i), &e.transform());
      rows.push_back(&row);
      if (!o.parts) continue;
      row.AddComponent<Image>();
      world->CreateEntity("Name", &row.transform()).AddComponent<Text>();
      Entity& scoreBox = world->CreateEntity("ScoreBox", &row.transform());
      world->CreateEntity("Score", &scoreBox.transform()).AddComponent<Text>();
    }
    board = &e.AddComponent<LeaderBoard>();
    board->isHud = hud;
    board->nameChild = "0";
    board->nameFormat = "(place) (name)";
    board->scoreChild = "1/0";
  }
  void MakeBoard(int widgets, bool hud) { MakeBoard(widgets, hud, Options{}); }

  // What each widget shows: its name text, or "-" when hidden.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    // A visible row without a name text gives "+", which keeps it apart from a hidden one.
    for (const LeaderBoardUIData& ui : board->places)
      out.push_back(!ui.row->activeSelf() ? "-" : ui.nameTxt ? ui.nameTxt->text : "+");
    return out;
  }
};

using Strings = std::vector<std::string>;

TEST_F(BoardFixture, CreationFindsEachRowsImageAndTexts) {
  MakeBoard(3, true);
  ASSERT_EQ(board->places.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const LeaderBoardUIData& ui = board->places[i];
    EXPECT_EQ(ui.bgImg.Get(), rows[i]->GetComponent<Image>());
    EXPECT_EQ(&ui.nameTxt->entity(), &rows[i]->transform().GetChild(0)->entity());
    EXPECT_EQ(ui.scoreTxt->entity().name, "Score");
    EXPECT_FALSE(ui.score2Txt) << "an empty path gives no widget";
  }
}

TEST_F(BoardFixture, HudWithEqualScoresListsCharactersInOrderAndHidesTheLastWidget) {
  MakeBoard(3, true);
  // Equal scores keep the order given. The player is already among the two leaders, so the last
  // widget stays hidden although Cid could fill it.
  board->Data({Row("Ann", 0, true), Row("Bob", 0), Row("Cid", 0)});
  EXPECT_EQ(Shown(), (Strings{"1 Ann", "2 Bob", "-"}));
}

TEST_F(BoardFixture, HudKeepsThePlayersRowInTheLastWidget) {
  struct Case {
    int playerAt;  // index among A(10) B(8) C(5) D(3)
    Strings shown;
  };
  // With three widgets, two go to the leaders. Player C is third and takes the last one as "3 C";
  // player D is fourth and takes it with the true place 4, so C is skipped.
  const Case cases[] = {
      {2, {"1 A", "2 B", "3 C"}},
      {3, {"1 A", "2 B", "4 D"}},
      {0, {"1 A", "2 B", "-"}},   // the player ranks among the leaders
      {-1, {"1 A", "2 B", "-"}},  // no player row
  };
  MakeBoard(3, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerAt);
    LeaderBoardDatas datas = {Row("D", 3), Row("B", 8), Row("C", 5), Row("A", 10)};
    // The index picks the letter: 3 gives 'D', while -1 gives the character before 'A', which
    // matches no row and leaves the list without a player.
    for (auto& d : datas) d->isPlayer = d->name == std::string(1, static_cast<char>('A' + c.playerAt));
    board->Data(datas);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(datas[0]->name, "D") << "the caller's list keeps its order";
  }
}

TEST_F(BoardFixture, RowsThatAreNotLiveRankLastAndAreNotShown) {
  MakeBoard(3, true);
  // Gone has the highest score but is ranked behind the live rows, so A keeps place 1 and the
  // player place 2.
  board->Data({Row("Gone", 99, false, false), Row("A", 2), Row("Me", 1, true)});
  EXPECT_EQ(Shown(), (Strings{"1 A", "2 Me", "-"}));
}

TEST_F(BoardFixture, ResultHalvesItsHeightForHalfTheRowsAndShowsPlaceZero) {
  MakeBoard(4, false);
  // Two rows over four widgets scale 200 to 100. The second call starts from that 100 and gives
  // 50, so repeated calls with the same data keep shrinking the board.
  board->Data({Row("A", 1), Row("Me", 2, true)});
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 100);
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 300);
  EXPECT_EQ(Shown(), (Strings{"0 Me", "0 A", "-", "-"}));
  board->Data({Row("A", 1), Row("Me", 2, true)});
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 50) << "each call scales the height it finds";
}

TEST_F(BoardFixture, ResultHeightCountsRowsUpToTheWidgets) {
  struct Case {
    int rows;
    float height;
  };
  const Case cases[] = {{0, 0}, {1, 50}, {4, 200}, {9, 200}};
  for (const Case& c : cases) {
    // A fresh board for each case, since the scaling builds on the height left by the call before.
    // Nine rows count as four, the number of widgets, and leave the height at 200.
    MakeBoard(4, false);
    LeaderBoardDatas datas;
    for (int i = 0; i < c.rows; ++i) datas.push_back(Row("R", static_cast<float>(i)));
    board->Data(datas);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, c.height) << c.rows;
  }
}

TEST_F(BoardFixture, ScoreTextsAndFormatsWithoutPlaceholders) {
  MakeBoard(2, true);
  board->scoreFormat = "$(score)";
  board->Data({Row("A", 12.5f, true)});
  EXPECT_EQ(board->places[0].scoreTxt->text, "$12.5");
  // A format without placeholders is shown word for word.
  board->nameFormat = "Rival";
  board->Data({Row("A", 1, true)});
  EXPECT_EQ(board->places[0].nameTxt->text, "Rival");
}

TEST_F(BoardFixture, ABoardAskedBeforeItWasFirstActiveStillFindsItsRows) {
  Entity* panel = nullptr;
  {
    World::BuildScope scope(*world);
    panel = &world->CreateEntity("Panel");
    panel->SetActive(false);
  }
  // Under an inactive panel the board's creation is put off, so Data has to look up the rows
  // itself. When the panel is activated and creation does run, it must not add the same two rows
  // again.
  MakeBoard(2, false, {.parent = &panel->transform()});
  ASSERT_TRUE(board->places.empty()) << "not created yet";
  board->Data({Row("A", 1)});
  EXPECT_EQ(Shown(), (Strings{"0 A", "-"}));
  panel->SetActive(true);
  EXPECT_EQ(board->places.size(), 2u) << "creation does not list the rows twice";
}

TEST_F(BoardFixture, ColourRules) {
  const Color own = Color::Bytes(1, 2, 3);
  const Color keep = Color::Bytes(9, 9, 9);
  struct Case {
    bool hud, constBg, nameUseCol, player;
    Color bg, name;
  };
  MakeBoard(1, true);
  GameController& gc = A::GC();
  // The four shared colours differ from each other and from `own` and `keep`, so a colour taken
  // from the wrong place shows up.
  gc.LbhPlayerCol = Color::Bytes(200, 0, 0);
  gc.LbhBotCol = Color::Bytes(0, 200, 0);
  gc.LbgPlayerCol = Color::Bytes(0, 0, 200);
  gc.LbgBotCol = Color::Bytes(50, 50, 50);
  // On the HUD board the background takes the shared player or bot colour when constBg is set and
  // the name takes the row's own; when it is clear, the two swap. In the result board's cases the
  // background is the shared colour, and nameUseCol decides whether the name takes the row's own
  // colour.
  const Case cases[] = {
      {true, true, true, true, gc.LbhPlayerCol, own},    {true, true, true, false, gc.LbhBotCol, own},
      {true, false, true, true, own, gc.LbhPlayerCol},   {true, false, true, false, own, gc.LbhBotCol},
      {false, true, true, true, gc.LbgPlayerCol, own},   {false, true, true, false, gc.LbgBotCol, own},
      {false, true, false, true, gc.LbgPlayerCol, keep},  // clear name colour: the text keeps its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hud << c.constBg << c.nameUseCol << c.player);
    board->isHud = c.hud;
    gc.isLbhBgColConst = c.constBg;
    gc.isLbgNameUseCol = c.nameUseCol;
    LeaderBoardData data;
    data.isPlayer = c.player;
    data.col = own;
    // Put back before each case, because the last one has to show that the text was not
    // recoloured.
    board->places[0].nameTxt->color = keep;
    board->LeaderBoardUIDataActive(0, true, 1, data);
    EXPECT_EQ(board->places[0].bgImg->color, c.bg);
    EXPECT_EQ(board->places[0].nameTxt->color, c.name);
  }
}

TEST_F(BoardFixture, RowsWithoutImageOrTextsAreStillShownAndHidden) {
  MakeBoard(2, true, {.parts = false});
  board->Data({Row("A", 1)});
  EXPECT_EQ(Shown(), (Strings{"+", "-"}));
  // The second widget, hidden by the call before, has to come back when there is a row for it
  // again.
  board->Data({Row("A", 1, true), Row("B", 2)});
  EXPECT_EQ(Shown(), (Strings{"+", "+"}));
  board->LeaderBoardUIDataActive(7, true, 1, LeaderBoardData{});  // out of range: ignored
}

}  // namespace
