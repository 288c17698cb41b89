// The player's input as the game reads it: one primary pointer (mouse and touch feed the
// same one), a few keys, typed text and the raw horizontal axis. Positions are game-screen
// pixels, origin at the bottom left, bars removed. The platform (from its events) or a
// script or test (from code) feeds it between BeginFrame calls.
//
// Press/hold/release per frame (events fed between two BeginFrame calls):
//   events this frame      GetMouseButtonDown  GetMouseButton  GetMouseButtonUp
//   down                   true                true            false
//   (none, was held)       false               true            false
//   up                     false               false           true
//   down, up               true                false           true
//   up, down (was held)    true                true            true
// "Held" is the state after the frame's last event, so a tap within one frame still
// reports both its press and its release.
//
// Keyboard arrows and the gamepad stick steer as a drag would: while one is held and the
// real pointer is up, they hold a synthetic pointer (pressed at the screen's centre) and
// move it sideways at kSteerSpeed pixels a second, clamped to the screen.
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

enum class PointerEvent { Down, Move, Up };
enum class Key { Left, Right, Up, Down, Backspace, Enter, Escape, Space, Count };

class Input {
 public:
  // "Mouse X" is the pointer's horizontal travel this frame in pixels times this scale.
  static constexpr float kMouseAxisScale = 0.05f;
  static constexpr float kSteerSpeed = 600.0f;  // synthetic drag, pixels a second
  static constexpr float kStickDeadZone = 0.2f;

  // --- feeding (platform, scripts, tests) ---
  // Starts a frame: clears this frame's edges, motion and text; advances key/stick
  // steering by dt seconds. Call before feeding the frame's events.
  static void BeginFrame(float dt);
  static void FeedPointer(PointerEvent kind, float x, float y);
  static void FeedKey(Key key, bool down);
  // Typed text (UTF-8). Backspace and Enter keys also add '\b' and '\n' to inputString.
  static void FeedText(std::string_view utf8);
  // Gamepad left stick, horizontal, -1 ... 1.
  static void FeedStick(float x);
  static void SetScreenSize(int width, int height);
  static void Reset();  // everything released, position at the origin

  // --- reading (game) ---
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 mousePosition();
  // "Mouse X" and "Mouse Y" (pixels this frame × kMouseAxisScale); "Horizontal" (-1, 0, 1
  // from the arrows or the stick). Unknown names read 0.
  static float GetAxisRaw(std::string_view name);
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  // Characters typed this frame; '\b' for backspace, '\n' for enter.
  static const std::string& inputString();

  // --- text entry (a text field asks, the platform answers) ---
  // An edited text field asks every frame; a platform with an on-screen keyboard shows
  // it while the previous frame asked (so a field destroyed mid-edit lets it go).
  static void RequestTextEntry();
  static bool textEntryWanted();
};

// Names used by scripts and logs: "Left", "Right", "Up", "Down", "Backspace", "Enter",
// "Escape", "Space" (any case). False for an unknown name.
bool ParseKeyName(std::string_view name, Key& key);

}  // namespace engine
