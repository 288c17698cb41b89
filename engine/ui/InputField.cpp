// One-line text editing: focus, typing at the caret, backspace, enter.
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"

namespace engine {

namespace {

// Edits UTF-8 text by whole code points, with the caret kept as a byte offset. Selection opens a
// session, each selected frame feeds the typed characters through ApplyTyping, and a newline or
// deselection closes it. Text changes then go to the child labels and the listeners.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

int CountCodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

void InputField::SetText(const std::string& t) {
  caret_ = static_cast<int>(t.size());
  if (t == text) return;
  text = t;
  Refresh();
  onValueChanged.Invoke(text);
}

void InputField::ApplyTyping(const std::string& typed) {
  std::string before = text;
  // Code may have shortened the public text since the last edit; a stale caret would make insert
  // throw.
  caret_ = std::min(caret_, static_cast<int>(text.size()));
  for (size_t i = 0; i < typed.size() && editing_; ++i) {
    unsigned char c = typed[i];
    if (c == '\b') {
      // Steps back over continuation bytes and then the lead byte; at the start it erases nothing.
      int at = caret_;
      while (at > 0 && IsContinuation(text[at - 1])) --at;
      if (at > 0) --at;
      text.erase(at, caret_ - at);
      caret_ = at;
    } else if (c == '\n' || c == '\r') {
      EndEdit();
    } else if (c >= 0x20 && c != 0x7F) {
      size_t len = 1;  // a whole code point is inserted or none of it
      while (i + len < typed.size() && IsContinuation(typed[i + len])) ++len;
      if (characterLimit <= 0 || CountCodePoints(text) < characterLimit) {
        text.insert(caret_, typed, i, len);
        caret_ += static_cast<int>(len);
      }
      // Skips the whole code point even when the limit refused it, leaving the last step to the
      // loop's increment.
      i += len - 1;
    }
  }
  if (text != before) {
    Refresh();
    onValueChanged.Invoke(text);
  }
}

void InputField::OnSelect() {
  editing_ = true;
  caret_ = static_cast<int>(text.size());
}

void InputField::OnDeselect() {
  if (editing_) EndEdit();
}

void InputField::EndEdit() {
  // Cleared before the listeners run, so a deselection they cause does not report the end twice.
  editing_ = false;
  onEndEdit.Invoke(text);
}

void InputField::OnSelectedFrame() {
  if (!editing_ || !interactable) return;
  Input::RequestTextEntry();
  ApplyTyping(Input::inputString());
}

void InputField::Refresh() {
  if (Text* t = textComponent.Get()) {
    t->text = text;
    t->richText = false;  // what the player typed is shown as typed
  }
  if (Text* p = placeholder.Get()) p->SetEnabled(text.empty() && !editing_);
}

}  // namespace engine
