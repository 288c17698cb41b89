// Primary pointer truth tables, motion axis, key steering and typed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
namespace {

struct Flags {
  bool down, held, up;
};

struct Frame {
  std::string events;  // 'd' down, 'm' move, 'u' up, in order, within one frame
  Flags expect;
};

void Feed(const std::string& events) {
  for (char c : events) {
    PointerEvent kind = c == 'd' ? PointerEvent::Down : (c == 'm' ? PointerEvent::Move : PointerEvent::Up);
    Input::FeedPointer(kind, 100, 100);
  }
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::SetScreenSize(540, 960);
    Input::Reset();
  }
};

TEST_F(InputTest, PointerTruthTableFrameByFrame) {
  const std::vector<std::vector<Frame>> runs = {
      // press, hold, hold, release, idle
      {{"d", {true, true, false}},
       {"", {false, true, false}},
       {"m", {false, true, false}},
       {"u", {false, false, true}},
       {"", {false, false, false}}},
      // press and release within one frame registers both, then nothing is held
      {{"du", {true, false, true}}, {"", {false, false, false}}},
      // release and press again within one frame while held
      {{"d", {true, true, false}}, {"ud", {true, true, true}}, {"", {false, true, false}}},
      // an up without a down, and a second down while held, are ignored
      {{"u", {false, false, false}}, {"d", {true, true, false}}, {"d", {false, true, false}}},
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    Input::Reset();
    for (size_t f = 0; f < runs[r].size(); ++f) {
      Input::BeginFrame(1 / 60.0f);
      Feed(runs[r][f].events);
      SCOPED_TRACE("run " + std::to_string(r) + " frame " + std::to_string(f));
      EXPECT_EQ(Input::GetMouseButtonDown(0), runs[r][f].expect.down);
      EXPECT_EQ(Input::GetMouseButton(0), runs[r][f].expect.held);
      EXPECT_EQ(Input::GetMouseButtonUp(0), runs[r][f].expect.up);
      EXPECT_FALSE(Input::GetMouseButton(1));
    }
  }
}

TEST_F(InputTest, MouseXIsThisFrameHorizontalTravelScaled) {
  Input::BeginFrame(0.016f);
  Input::FeedPointer(PointerEvent::Down, 100, 50);  // a press far away is not motion
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0);
  Input::BeginFrame(0.016f);
  Input::FeedPointer(PointerEvent::Move, 120, 60);
  Input::FeedPointer(PointerEvent::Move, 140, 40);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 40 * Input::kMouseAxisScale);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -10 * Input::kMouseAxisScale);
  EXPECT_EQ(Input::mousePosition(), Vec3(140, 40, 0));
  Input::BeginFrame(0.016f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("No Such Axis"), 0);
}

TEST_F(InputTest, ArrowKeySteersLikeADragFromTheCentre) {
  Input::BeginFrame(0.1f);
  Input::FeedKey(Key::Right, true);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(270, 480, 0));
  Input::BeginFrame(0.1f);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 270 + Input::kSteerSpeed * 0.1f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), Input::kSteerSpeed * 0.1f * Input::kMouseAxisScale);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  Input::FeedPointer(PointerEvent::Move, 10, 10);  // hover does not disturb the drag
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 270 + Input::kSteerSpeed * 0.1f);
  for (int i = 0; i < 20; ++i) Input::BeginFrame(0.1f);
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 540);  // clamped to the screen
  Input::BeginFrame(0.1f);
  Input::FeedKey(Key::Right, false);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, StickSteersBeyondDeadZoneAndRealTouchTakesOver) {
  Input::BeginFrame(0.1f);
  Input::FeedStick(0.1f);
  EXPECT_FALSE(Input::GetMouseButton(0));
  Input::FeedStick(-0.5f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::BeginFrame(0.1f);
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 270 - Input::kSteerSpeed * 0.5f * 0.1f);
  Input::FeedPointer(PointerEvent::Down, 30, 40);  // a real press ends the synthetic drag
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(30, 40, 0));
  Input::BeginFrame(0.1f);
  EXPECT_EQ(Input::mousePosition(), Vec3(30, 40, 0));  // the stick no longer moves it
  Input::FeedStick(0);
  EXPECT_TRUE(Input::GetMouseButton(0));  // the real press stays held
}

TEST_F(InputTest, KeysAndTypedTextLastOneFrame) {
  Input::BeginFrame(0.016f);
  Input::FeedText("ab");
  Input::FeedKey(Key::Backspace, true);
  Input::FeedKey(Key::Enter, true);
  EXPECT_EQ(Input::inputString(), "ab\b\n");
  EXPECT_TRUE(Input::GetKeyDown(Key::Enter));
  EXPECT_TRUE(Input::GetKey(Key::Enter));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_FALSE(Input::GetKeyDown(Key::Enter));
  EXPECT_TRUE(Input::GetKey(Key::Enter));
  Input::FeedKey(Key::Enter, false);
  EXPECT_TRUE(Input::GetKeyUp(Key::Enter));
  EXPECT_FALSE(Input::GetKey(Key::Enter));
}

TEST_F(InputTest, TextEntryIsWantedTheFrameAfterEachRequest) {
  // frame:      0      1      2     (requests in frames 0 and 1 only)
  // wanted:   false  true   true   then false in frame 3
  std::vector<bool> wanted;
  for (int frame = 0; frame < 4; ++frame) {
    Input::BeginFrame(1 / 60.0f);
    wanted.push_back(Input::textEntryWanted());
    if (frame < 2) Input::RequestTextEntry();
  }
  EXPECT_EQ(wanted, (std::vector<bool>{false, true, true, false}));
}

}  // namespace
}  // namespace engine
