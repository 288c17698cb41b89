// Timed input for headless runs: one event a line, "FRAME down X Y", "FRAME move X Y",
// "FRAME up X Y", "FRAME key NAME" (pressed and released in that frame), "FRAME keydown
// NAME" / "FRAME keyup NAME" (held across frames), "FRAME end". Frames count from the
// run's start (frame 0 is the first); pixels from the bottom left of the game screen;
// '#' starts a comment; blank lines are ignored; frames must not decrease; a UTF-8
// byte-order mark at the start is skipped.
// A malformed script is bad outside data: the reader returns an error naming the line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Key, KeyDown, KeyUp, End };
  int frame = 0;
  Kind kind = Kind::End;
  float x = 0, y = 0;
  Key key = Key::Left;
};

struct PointerScript {
  std::vector<ScriptEvent> events;  // in frame order
  std::string error;                // empty when the script is good
  int errorLine = 0;                // 1-based line of the error
  bool ok() const { return error.empty(); }
};

PointerScript ParsePointerScript(std::string_view text);
// Reads a regular file of at most 4 MiB. Its error names the path once: "PATH: line N:
// ..." for a bad line; for a file that cannot be read (line 0) what is wrong with it.
PointerScript LoadPointerScript(const std::string& path);

// Feeds the events of one frame into Input, in order, starting at `cursor` (advanced past
// them). True when an "end" event was reached this frame.
bool FeedScriptFrame(const PointerScript& script, size_t& cursor, int frame);

}  // namespace engine
