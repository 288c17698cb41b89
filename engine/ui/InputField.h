// A one-line text input. A press on it starts editing with the caret at the end; while
// editing, the frame's typed text (Input::inputString()) is inserted at the caret, '\b'
// deletes the character before it (nothing at the start), '\n' ends editing. A press
// elsewhere also ends it. onValueChanged gets every changed text; onEndEdit gets the
// text once per editing session. textComponent shows the text, placeholder shows while
// it is empty.
#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable {
 public:
  std::string text;
  int characterLimit = 0;  // code points; 0: no limit
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  Color caretColor{0.2f, 0.2f, 0.2f, 1};
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  bool isFocused() const { return editing_; }
  int caretPosition() const { return caret_; }  // bytes into text, at a code point boundary
  // Sets the text from code (calls onValueChanged when it changed); the caret moves to the end.
  void SetText(const std::string& t);
  // Applies one frame's typed text as the keyboard would; used while editing.
  void ApplyTyping(const std::string& typed);

  bool TakesSelection() const override { return true; }
  void OnSelect() override;
  void OnDeselect() override;
  void OnSelectedFrame() override;
  void Refresh() override;

 private:
  void EndEdit();
  bool editing_ = false;
  int caret_ = 0;
};

// Code points in a UTF-8 text.
int CountCodePoints(const std::string& utf8);

}  // namespace engine
