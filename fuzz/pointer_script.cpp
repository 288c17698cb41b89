// Fuzzes the pointer-script reader: any text gives either events in frame order or an
// error naming a line of the text, and a good script replays frame by frame into Input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/PointerScript.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  PointerScript script = ParsePointerScript(text);
  if (!script.ok()) {
    const size_t lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    if (!script.events.empty() || script.errorLine < 1 || static_cast<size_t>(script.errorLine) > lines) std::abort();
    return 0;
  }
  for (size_t i = 1; i < script.events.size(); ++i)
    if (script.events[i].frame < script.events[i - 1].frame) std::abort();
  // Replays only the frames that have events, as a run reaching each of them would.
  Input::Reset();
  Input::SetScreenSize(540, 960);
  size_t cursor = 0;
  while (cursor < script.events.size()) {
    Input::BeginFrame(1.0f / 60.0f);
    FeedScriptFrame(script, cursor, script.events[cursor].frame);
    Input::mousePosition();
  }
  return 0;
}
