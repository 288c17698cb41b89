// The finger's moves: taps on buttons after a moment's look, the steering press and
// its drags, and re-gripping when the drag and the character disagree.
#include "app/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr int kLookFrames = 12;                // a fifth of a second before tapping a button
constexpr int kRetryFrames = 90;               // a tap that changed nothing is tried again
constexpr float kPressX = 270, kPressY = 480;  // the road's middle, clear of the HUD
constexpr float kPixelsPerUnit = 50;           // the steering moves 0.02 units a pixel
constexpr float kStride = 15;                  // pixels of drag a frame: a brisk swipe
constexpr float kGripError = 0.1f;             // units between drag and character that mean a slip
constexpr int kSettleFrames = 3;               // frames the drag must rest before a slip is judged

}  // namespace

void Autoplayer::Act(World& world) {
  Sight sight = LookAt(world, index_);
  if (sight.character) {
    Entity* character = index_.character.Get();
    if (character && character->GetInstanceID() != characterId_) {
      characterId_ = character->GetInstanceID();
      memory_.StartLevel();
      careful_.StartLevel();
    }
  }
  memory_.Update(sight);
  if (sight.replayButton) {
    Release();
    menuFrames_ = 0;
    return Tap(*sight.replayButton, resultFrames_);
  }
  resultFrames_ = 0;
  if (sight.playButton) {
    Release();
    return Tap(*sight.playButton, menuFrames_);
  }
  menuFrames_ = 0;
  if (sight.character) Steer(sight);
}

// Down on one frame, up on the next, after a look; again later if nothing changed.
void Autoplayer::Tap(Vec2 at, int& frames) {
  ++frames;
  if (frames == kLookFrames) Input::FeedPointer(PointerEvent::Down, at.x, at.y);
  if (frames == kLookFrames + 1) Input::FeedPointer(PointerEvent::Up, at.x, at.y);
  if (frames > kRetryFrames) frames = 0;
}

void Autoplayer::Release() {
  if (!holding_) return;
  Input::FeedPointer(PointerEvent::Up, pointerX_, kPressY);
  holding_ = false;
}

void Autoplayer::Steer(const Sight& sight) {
  if (!holding_ || pointerX_ < kStride || pointerX_ > 2 * kPressX - kStride) {
    Release();
    pointerX_ = kPressX;
    anchorX_ = kPressX - sight.x * kPixelsPerUnit;
    Input::FeedPointer(PointerEvent::Down, pointerX_, kPressY);
    holding_ = true;
    return;
  }
  float steeredTo = (pointerX_ - anchorX_) / kPixelsPerUnit;
  if (stillFrames_ >= kSettleFrames && std::fabs(steeredTo - sight.x) > kGripError)
    anchorX_ = pointerX_ - sight.x * kPixelsPerUnit;
  float lane = style_ == AutoplayStyle::Careful ? careful_.Lane(sight, memory_) : careless_.Lane();
  float step = std::clamp(anchorX_ + lane * kPixelsPerUnit - pointerX_, -kStride, kStride);
  if (std::fabs(step) < 0.5f) {
    ++stillFrames_;
    return;
  }
  stillFrames_ = 0;
  pointerX_ += step;
  Input::FeedPointer(PointerEvent::Move, pointerX_, kPressY);
}
