// Primary-pointer state machine, key state, typed text and the synthetic steering drag.
#include "engine/input/Input.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

// The one input state behind all the static Input calls. Held flags, position and stick last until
// an event changes them; pressed, released, delta, text, keyDown and keyUp gather over a frame and
// are cleared by BeginFrame.
struct State {
  bool held = false, pressed = false, released = false;
  Vec2 position, delta;
  bool synthetic = false;  // the held pointer is the steering drag, not a real one
  std::array<bool, size_t(Key::Count)> keyHeld{}, keyDown{}, keyUp{};
  float stick = 0;
  std::string text;
  bool textWanted = false, textWantedNow = false;  // last frame's request, this frame's
  int width = 540, height = 960;
};

State& S() {
  static State s;
  return s;
}

float SteerDirection() {
  State& s = S();
  // Both arrows together cancel to 0, which lets the stick decide. Past the dead zone the stick's
  // own value is used, so 0.5 steers at half of kSteerSpeed, 300 pixels a second.
  float dir = float(s.keyHeld[size_t(Key::Right)]) - float(s.keyHeld[size_t(Key::Left)]);
  if (dir == 0 && std::fabs(s.stick) > Input::kStickDeadZone) dir = s.stick;
  return dir;
}

void Press(Vec2 at) {
  State& s = S();
  // The jump to the new position is not added to delta, so a touch far from the last one does not
  // read as a swipe.
  s.position = at;
  s.held = true;
  s.pressed = true;
}

void Release(Vec2 at) {
  State& s = S();
  // Must come before position is overwritten: the travel up to the release still counts as this
  // frame's motion.
  s.delta += at - s.position;
  s.position = at;
  s.held = false;
  s.released = true;
  s.synthetic = false;
}

// Starts or ends the synthetic drag when the steering inputs change.
void UpdateSteerHold() {
  State& s = S();
  bool steering = SteerDirection() != 0;
  if (steering && !s.held) {
    Press({s.width * 0.5f, s.height * 0.5f});
    s.synthetic = true;
  } else if (!steering && s.held && s.synthetic) {
    Release(s.position);
  }
}

}  // namespace

void Input::BeginFrame(float dt) {
  State& s = S();
  s.pressed = s.released = false;
  s.delta = {};
  s.text.clear();
  // A request is seen one frame later: RequestTextEntry sets textWantedNow, and the next
  // BeginFrame moves it here. A field that stops asking therefore reads as false after the
  // following BeginFrame.
  s.textWanted = s.textWantedNow;
  s.textWantedNow = false;
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  if (s.held && s.synthetic) {
    Vec2 to = s.position;
    to.x = Clamp(to.x + SteerDirection() * kSteerSpeed * dt, 0.0f, float(s.width));
    // Measured after the clamp, so a drag resting against the screen's edge reports no motion.
    // Full steering with dt 1/60 moves 10 pixels, which "Mouse X" reads as 0.5.
    s.delta += to - s.position;
    s.position = to;
  }
}

void Input::FeedPointer(PointerEvent kind, float x, float y) {
  State& s = S();
  Vec2 at{x, y};
  switch (kind) {
    case PointerEvent::Down:
      // Ending the drag first clears held, so the press below goes through and the frame reports
      // both a release and a press. A second Down while a real pointer is held changes nothing.
      if (s.held && s.synthetic) Release(s.position);  // a real touch takes over
      if (!s.held) Press(at);
      break;
    case PointerEvent::Move:
      if (s.synthetic) break;  // hover must not jerk the steering drag
      s.delta += at - s.position;
      s.position = at;
      break;
    case PointerEvent::Up:
      if (s.held && !s.synthetic) Release(at);
      break;
  }
}

void Input::FeedKey(Key key, bool down) {
  State& s = S();
  size_t k = size_t(key);
  if (k >= s.keyHeld.size()) return;
  // Only a change from up to down counts, so repeated down events from a held key add no further
  // edges and no further '\b' or '\n'.
  if (down && !s.keyHeld[k]) {
    s.keyDown[k] = true;
    if (key == Key::Backspace) s.text += '\b';
    if (key == Key::Enter) s.text += '\n';
  }
  if (!down && s.keyHeld[k]) s.keyUp[k] = true;
  // Has to be stored before UpdateSteerHold, which reads keyHeld to decide whether steering starts
  // or ends.
  s.keyHeld[k] = down;
  if (key == Key::Left || key == Key::Right) UpdateSteerHold();
}

void Input::FeedText(std::string_view utf8) { S().text += utf8; }

void Input::FeedStick(float x) {
  S().stick = Clamp(x, -1.0f, 1.0f);
  UpdateSteerHold();
}

void Input::SetScreenSize(int width, int height) {
  S().width = width > 0 ? width : 1;
  S().height = height > 0 ? height : 1;
}

void Input::Reset() {
  State& s = S();
  // The screen size is carried over the reset because it describes the display, not the player's
  // input.
  int w = s.width, h = s.height;
  s = State{};
  s.width = w;
  s.height = h;
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pressed; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().released; }
Vec3 Input::mousePosition() { return {S().position.x, S().position.y, 0}; }

float Input::GetAxisRaw(std::string_view name) {
  if (name == "Mouse X") return S().delta.x * kMouseAxisScale;
  if (name == "Mouse Y") return S().delta.y * kMouseAxisScale;
  if (name == "Horizontal") {
    float d = SteerDirection();
    // Reduces the stick to its sign: 0.5 reads as 1 here, though the drag moves in proportion to
    // it.
    return d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
  }
  return 0;
}

bool Input::GetKeyDown(Key key) { return size_t(key) < size_t(Key::Count) && S().keyDown[size_t(key)]; }
bool Input::GetKey(Key key) { return size_t(key) < size_t(Key::Count) && S().keyHeld[size_t(key)]; }
bool Input::GetKeyUp(Key key) { return size_t(key) < size_t(Key::Count) && S().keyUp[size_t(key)]; }
const std::string& Input::inputString() { return S().text; }
void Input::RequestTextEntry() { S().textWantedNow = true; }
bool Input::textEntryWanted() { return S().textWanted; }

bool ParseKeyName(std::string_view name, Key& key) {
  // The order must match the Key enum, because the index found is cast straight to a Key. The
  // names are lower case since the input is lowered before comparing.
  static constexpr std::array<std::string_view, size_t(Key::Count)> kNames = {"left",      "right", "up",     "down",
                                                                              "backspace", "enter", "escape", "space"};
  std::string lower;
  for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < kNames.size(); ++i)
    if (lower == kNames[i]) {
      key = Key(i);
      return true;
    }
  return false;
}

}  // namespace engine
