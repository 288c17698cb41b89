// The level bar: plain mode's texts, fills and pointers; stage mode's row of dots and
// level markers, rebuilt on every call.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "game/ui/LevelBar.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::Entity;
using engine::World;

// Plain mode with every widget wired by hand. The fixture keeps its own pointer to each, so a test
// can change or read a widget directly after calling Data.
class PlainLevelBar : public UiFixture {
 protected:
  LevelBar* bar = nullptr;
  engine::Text *cur = nullptr, *next = nullptr, *caption = nullptr, *data = nullptr;
  engine::Image *bg = nullptr, *best = nullptr, *score = nullptr, *scorePtr = nullptr, *bestPtr = nullptr,
                *nextImg = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    bar = &world->CreateEntity("Bar").AddComponent<LevelBar>();
    bar->curLvlTxt = cur = &NewText("Cur");
    bar->nxtLvlTxt = next = &NewText("Next");
    bar->lvlTxt = caption = &NewText("Caption");
    bar->dataTxt = data = &NewText("Data");
    // The width of 300 is what the pointer positions derive from: x = (progress - 0.5) * 300.
    bar->bgImg = bg = &NewImage("Bg", 300);
    bar->bstImg = best = &NewImage("Best");
    bar->scrImg = score = &NewImage("Score");
    bar->scrPtrImg = scorePtr = &NewImage("ScorePtr");
    bar->bstPtrImg = bestPtr = &NewImage("BestPtr");
    bar->nxtLvlImg = nextImg = &NewImage("NextImg");
    // Deliberately not white, so that the next-level image taking this colour can be told from its
    // untouched state.
    score->color = {0.2f, 0.8f, 0.3f, 0.9f};
    // A y other than zero shows whether moving the pointer along x leaves y alone.
    scorePtr->entity().GetComponent<engine::RectTransform>()->anchoredPosition = {0, 17};
  }
  static float AnchoredX(engine::Image* img) {
    return img->entity().GetComponent<engine::RectTransform>()->anchoredPosition.x;
  }
};

// Data takes the level, the score progress, the best progress, the data text and the stage count.
// Progress 0 puts both pointers at (0 - 0.5) * 300 = -150.
TEST_F(PlainLevelBar, StartOfRunShowsEmptyFillsAndTheLevelCaption) {
  bar->Data(3, 0, 0, "", 1);
  EXPECT_EQ(cur->text, "3");
  EXPECT_EQ(next->text, "4");
  EXPECT_EQ(caption->text, "LEVEL 3");
  EXPECT_EQ(data->text, "");
  EXPECT_EQ(best->fillAmount, 0);
  EXPECT_EQ(score->fillAmount, 0);
  EXPECT_FLOAT_EQ(AnchoredX(scorePtr), -150) << "half the background's width left";
  EXPECT_FLOAT_EQ(AnchoredX(bestPtr), -150);
  EXPECT_FLOAT_EQ(scorePtr->entity().GetComponent<engine::RectTransform>()->anchoredPosition.y, 17) << "y stays";
  EXPECT_EQ(nextImg->color, engine::Color::White()) << "not full yet";
}

// Score and best differ so that swapped arguments would show: 0.999 * 300 - 150 = 149.7 and 0.25 *
// 300 - 150 = -75. A score of 0.999 already counts as full for the next level's colour.
TEST_F(PlainLevelBar, ProgressMovesFillsAndPointersAndAFullBarColoursTheNextLevel) {
  bar->Data(2, 0.999f, 0.25f, "9/10", 1);
  EXPECT_EQ(data->text, "9/10");
  EXPECT_FLOAT_EQ(score->fillAmount, 0.999f);
  EXPECT_FLOAT_EQ(best->fillAmount, 0.25f);
  EXPECT_NEAR(AnchoredX(scorePtr), 149.7f, 1e-3);
  EXPECT_FLOAT_EQ(AnchoredX(bestPtr), -75);
  EXPECT_EQ(nextImg->color, score->color);
}

// Each widget is checked by itself. Progress 1 would put the pointers at 150 and colour the next
// level, yet with those objects inactive x stays 0 and the image white, while the active
// next-level text still changes to 6.
TEST_F(PlainLevelBar, InactiveWidgetsAreSkipped) {
  cur->entity().SetActive(false);
  bg->entity().SetActive(false);
  nextImg->entity().SetActive(false);
  cur->text = "old";
  bar->Data(5, 1, 1, "", 1);
  EXPECT_EQ(cur->text, "old");
  EXPECT_EQ(AnchoredX(scorePtr), 0) << "no background: pointers stay";
  EXPECT_EQ(nextImg->color, engine::Color::White());
  EXPECT_EQ(next->text, "6");
}

// Stage templates that record nothing but carry a Stage (and an animator for the dots).
Entity& BuildDot(World& w) {
  Entity& e = w.CreateEntity("Dot");
  e.AddComponent<engine::Animator>();
  e.AddComponent<Stage>();
  return e;
}
Entity& BuildMarker(World& w) {
  Entity& e = w.CreateEntity("Marker");
  Stage& s = e.AddComponent<Stage>();
  // Only markers get a text; the bar writes the level number into it. Dots leave levelTxt unset.
  s.levelTxt = &w.CreateEntity("Number", &e.transform()).AddComponent<engine::Text>();
  return e;
}

// Stage mode with builder functions in place of prefabs. Of the plain widgets only the caption is
// set, because whether it is written depends on the level markers.
class StageLevelBar : public UiFixture {
 protected:
  LevelBar* bar = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    bar = &world->CreateEntity("Bar").AddComponent<LevelBar>();
    bar->isStage = true;
    bar->stgPf = BuildDot;
    bar->stgLvlPf = BuildMarker;
    bar->lvlTxt = &NewText("Caption");
  }
  std::vector<StageState> DotStates() const {
    std::vector<StageState> out;
    for (const auto& s : bar->stages()) out.push_back(s->state);
    return out;
  }
  int StageChildren() const {
    int n = 0;
    // Counts what really hangs under the bar instead of asking its list, so a row left over from
    // an earlier call would be noticed. Markers carry a Stage too and are included.
    for (engine::Transform* c : bar->tf().children()) n += c->entity().GetComponent<Stage>() != nullptr;
    return n;
  }
};

using S = StageState;

// Dots stand 80 apart around zero, the first at (1 - n) * 40: three sit at -80, 0 and 80, and the
// markers 95 further out at -175 and 175. Progress 0.5 of three stages is 1.5, so one dot is Done
// and the next Selected. With no stages the same formula starts at 40 and ends at -40, which puts
// the markers at -55 and 55.
TEST_F(StageLevelBar, DotsFollowTheProgressAndMarkersSitBeyondTheEnds) {
  struct Case {
    int stage;
    float progress;
    std::vector<StageState> dots;
    StageState nextMarker;
    float curX, nextX;
  };
  const Case cases[] = {
      {3, 0.5f, {S::Done, S::Selected, S::None}, S::None, -80 - 95, 80 + 95},
      {3, 1, {S::Done, S::Done, S::Done}, S::Done, -175, 175},
      {1, 0, {S::Selected}, S::None, -95, 95},
      {0, 0, {}, S::Done, 40 - 95, 95 - 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stage << " stages at " << c.progress);
    // The same bar is reused without a frame in between, so its list must already describe the new
    // row when Data returns.
    bar->Data(7, c.progress, 0, "", c.stage);
    EXPECT_EQ(DotStates(), c.dots);
    for (int i = 0; i < c.stage; ++i)
      EXPECT_FLOAT_EQ(bar->stages()[i]->tf().localPosition().x, (1 - c.stage) * 40.0f + 80 * i);
    // Both markers are dereferenced below, so a missing one ends the test here.
    ASSERT_NE(bar->curLvlStage(), nullptr);
    ASSERT_NE(bar->nxtLvlStage(), nullptr);
    EXPECT_EQ(bar->curLvlStage()->state, S::Done);
    EXPECT_EQ(bar->nxtLvlStage()->state, c.nextMarker);
    EXPECT_FLOAT_EQ(bar->curLvlStage()->tf().localPosition().x, c.curX);
    EXPECT_FLOAT_EQ(bar->nxtLvlStage()->tf().localPosition().x, c.nextX);
    EXPECT_EQ(bar->curLvlStage()->levelTxt->text, "7");
    EXPECT_EQ(bar->nxtLvlStage()->levelTxt->text, "8");
  }
  EXPECT_EQ(bar->lvlTxt->text, "") << "with level markers the caption is not written";
}

TEST_F(StageLevelBar, CallingAgainReplacesThePreviousRow) {
  bar->Data(1, 0, 0, "", 3);
  Step();
  // Three dots and two markers.
  EXPECT_EQ(StageChildren(), 5);
  bar->Data(2, 0, 0, "", 2);
  // The frame comes before the count, which looks at the bar's children and not at its list.
  Step();
  EXPECT_EQ(StageChildren(), 4) << "two dots and two markers, the old row gone";
}

// With isCurNxtLvl off no marker is made, so the level goes to the caption, and the list holds
// just the two dots.
TEST_F(StageLevelBar, WithoutMarkersTheCaptionShowsTheLevel) {
  bar->isCurNxtLvl = false;
  bar->Data(4, 0, 0, "", 2);
  EXPECT_EQ(bar->lvlTxt->text, "LEVEL 4");
  EXPECT_EQ(bar->curLvlStage(), nullptr);
  EXPECT_EQ(bar->stages().size(), 2u);
}

// At progress 0 the first of three dots is Selected and the last is None, which gives one animator
// that has played a state and one that has not.
TEST_F(StageLevelBar, StateChangesPlayTheirAnimatorStates) {
  bar->Data(1, 0, 0, "", 3);
  const auto& dots = bar->stages();
  auto* first = dots[0]->go().GetComponent<engine::Animator>();
  auto* last = dots[2]->go().GetComponent<engine::Animator>();
  EXPECT_EQ(first->currentState(), "StageSelected");
  EXPECT_EQ(last->currentState(), "") << "a new stage asked for None plays nothing";
  dots[0]->SetState(S::Done);
  EXPECT_EQ(first->currentState(), "StageDone");
  // Ten frames let the time in the state grow above 0; a restart by the second SetState would put
  // it back to 0.
  Step(10);
  dots[0]->SetState(S::Done);
  EXPECT_GT(first->timeInState(), 0) << "the same state again does not restart it";
}

}  // namespace
