// Reading and replaying pointer scripts.
#include "engine/input/PointerScript.h"

#include <charconv>
#include <cmath>

#include "engine/core/NumberChars.h"
#include "engine/core/TextFile.h"

namespace engine {

namespace {

// Some 250,000 event lines: far beyond any played script, small enough to read at once.
constexpr size_t kMaxScriptBytes = size_t(4) << 20;

// The words are views into the line, so they stay valid only while the script's text does.
// Treating '\r' as a blank lets files with CRLF line ends parse like any other.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Requiring the number to reach the end of the word rejects "12x" and "12.5", where from_chars
  // alone would succeed with 12.
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
  auto [end, ec] = FloatFromChars(s.data(), s.data() + s.size(), out);
  // FloatFromChars accepts inf and nan, so the finite check is what keeps them out of pointer
  // positions.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Empty on success, else what is wrong with the line.
std::string ParseLine(const std::vector<std::string_view>& w, ScriptEvent& ev) {
  if (w.size() < 2) return "expected FRAME and an event";
  if (!ParseInt(w[0], ev.frame) || ev.frame < 0)
    return "frame must be a whole number >= 0, got '" + std::string(w[0]) + "'";
  std::string_view kind = w[1];
  using K = ScriptEvent::Kind;
  if (kind == "down" || kind == "move" || kind == "up") {
    ev.kind = kind == "down" ? K::Down : (kind == "move" ? K::Move : K::Up);
    if (w.size() != 4) return std::string(kind) + " needs X and Y";
    if (!ParseFloat(w[2], ev.x) || !ParseFloat(w[3], ev.y)) return "X and Y must be numbers";
    return {};
  }
  if (kind == "key" || kind == "keydown" || kind == "keyup") {
    ev.kind = kind == "key" ? K::Key : (kind == "keydown" ? K::KeyDown : K::KeyUp);
    if (w.size() != 3) return std::string(kind) + " needs one key name";
    if (!ParseKeyName(w[2], ev.key)) return "unknown key '" + std::string(w[2]) + "'";
    return {};
  }
  if (kind == "end") {
    ev.kind = K::End;
    return w.size() == 2 ? std::string() : "end takes nothing after it";
  }
  return "unknown event '" + std::string(kind) + "'";
}

}  // namespace

// Parses all or nothing: the first bad line ends the parse with its error and no events. Blank and
// comment-only lines are skipped.
PointerScript ParsePointerScript(std::string_view text) {
  PointerScript script;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte-order mark some editors write
  int lineNo = 0;
  size_t pos = 0;
  // The <= lets the text after the last newline, even when empty, pass through once; size() + 1
  // then marks the end. For "a\n", pos goes 0, 2, 3.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    // Counted before blank lines are skipped, so the number in an error matches the line in an
    // editor.
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto words = SplitWords(line);
    if (words.empty()) continue;
    ScriptEvent ev;
    std::string error = ParseLine(words, ev);
    // Events may share a frame but not go back, because FeedScriptFrame walks the list once and
    // stops at the first event of a later frame.
    if (error.empty() && !script.events.empty() && ev.frame < script.events.back().frame)
      error = "frame " + std::to_string(ev.frame) + " comes after frame " + std::to_string(script.events.back().frame);
    if (!error.empty()) {
      // Drops the events already read, so a broken script cannot be replayed halfway.
      script.events.clear();
      script.error = "line " + std::to_string(lineNo) + ": " + error;
      script.errorLine = lineNo;
      return script;
    }
    script.events.push_back(ev);
  }
  return script;
}

PointerScript LoadPointerScript(const std::string& path) {
  TextFile read = ReadTextFile(path, kMaxScriptBytes);
  if (!read.ok()) {
    PointerScript script;
    script.error = "the script " + path + " " + read.reason;
    return script;
  }
  PointerScript script = ParsePointerScript(read.text);
  if (!script.ok()) script.error = path + ": " + script.error;
  return script;
}

// The caller keeps the cursor between calls, starting from 0, and each event is fed once. Call it
// after Input::BeginFrame for the frame, since BeginFrame would clear the edges these events set.
bool FeedScriptFrame(const PointerScript& script, size_t& cursor, int frame) {
  bool ended = false;
  using K = ScriptEvent::Kind;
  // Comparing with <= means a skipped frame loses nothing: if the call for frame 7 is missed, its
  // events are fed in the call for frame 8.
  for (; cursor < script.events.size() && script.events[cursor].frame <= frame; ++cursor) {
    const ScriptEvent& ev = script.events[cursor];
    switch (ev.kind) {
      case K::Down:
        Input::FeedPointer(PointerEvent::Down, ev.x, ev.y);
        break;
      case K::Move:
        Input::FeedPointer(PointerEvent::Move, ev.x, ev.y);
        break;
      case K::Up:
        Input::FeedPointer(PointerEvent::Up, ev.x, ev.y);
        break;
      case K::Key:
        // Down and up in one frame leave both edges readable while GetKey stays false. For Left or
        // Right, with no other steering and no pointer held, this also presses and releases the
        // synthetic pointer.
        Input::FeedKey(ev.key, true);
        Input::FeedKey(ev.key, false);
        break;
      case K::KeyDown:
        Input::FeedKey(ev.key, true);
        break;
      case K::KeyUp:
        Input::FeedKey(ev.key, false);
        break;
      case K::End:
        // Does not leave the loop, so later events due by this frame are still fed. The result is
        // true only for the call that passes the end event, and the caller has to remember it.
        ended = true;
        break;
    }
  }
  return ended;
}

}  // namespace engine
