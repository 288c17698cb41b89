// Values into and out of the settings panel's widgets.
#include "game/devpanel/SettingsWidgets.h"

#include <string>
#include <type_traits>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/devpanel/ColorPicker.h"
#include "toolkit/extensions/ExtensionTypeCast.h"

using namespace engine;
namespace Cast = ExtensionTypeCast;

namespace {

// Carries a DataValue into and out of a widget by first choosing the widget's kind from its entity
// name, then requiring the value's type to fit. Colour pickers, dropdowns, sliders and toggles
// each hold one fixed type. Input fields and vectors follow the key instead, so Read and
// NeededKind take a sample value whose type, not content, steers them. Vectors are handled one
// component per child input field, through templates chosen by visiting the variant.
template <class T>
constexpr bool kIsVector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2i> || std::is_same_v<T, Vec3> ||
                           std::is_same_v<T, Vec3i> || std::is_same_v<T, Vec4>;
// Answers 4 for every type not named here, vector or not, so test kIsVector before relying on it.
template <class T>
constexpr int kComponents = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2i>   ? 2
                            : std::is_same_v<T, Vec3> || std::is_same_v<T, Vec3i> ? 3
                                                                                  : 4;

// Component i of a vector (as a float) and its writing; integer components truncate.
template <class T>
float Component(const T& v, int i) {
  // The branches must be `if constexpr`: a two-component vector has no z, so a plain `if` would
  // not compile for it.
  if constexpr (std::is_same_v<T, Vec4>)
    return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w;
  else if constexpr (kComponents<T> == 2)
    return float(i == 0 ? v.x : v.y);
  else
    return float(i == 0 ? v.x : i == 1 ? v.y : v.z);
}
template <class T>
void SetComponent(T& v, int i, float f) {
  using C = std::remove_reference_t<decltype(v.x)>;
  // The cast drops the fraction toward zero for integer vectors: 2.7 becomes 2 and -1.5 becomes
  // -1.
  const C c = static_cast<C>(f);
  if (i == 0) v.x = c;
  if (i == 1) v.y = c;
  if constexpr (kComponents<T> >= 3)
    if (i == 2) v.z = c;
  if constexpr (std::is_same_v<T, Vec4>)
    if (i == 3) v.w = c;
}
template <class T>
std::string ComponentText(const T& v, int i) {
  // Component returns a float even for integer vectors, so the cast back to int picks the integer
  // text form.
  if constexpr (std::is_same_v<T, Vec2i> || std::is_same_v<T, Vec3i>)
    return Cast::Str(int(Component(v, i)));
  else
    return Cast::Str(Component(v, i));
}

// Child order is component order: child 0 is x, child 1 is y and so on. Null when the child is
// missing or carries no InputField, which both callers check.
InputField* ChildInput(Entity& go, int i) {
  Transform* child = go.transform().GetChild(i);
  return child ? child->entity().GetComponent<InputField>() : nullptr;
}

bool IsText(const DataValue& v) {
  return std::holds_alternative<int>(v) || std::holds_alternative<float>(v) || std::holds_alternative<std::string>(v);
}
bool IsVector(const DataValue& v) {
  // The kind is known only at run time, so visit turns it into a type for the compile-time test.
  return std::visit([](const auto& x) { return kIsVector<std::decay_t<decltype(x)>>; }, v);
}

// Leaves the input untouched and returns false for a kind without a text form here, such as a bool
// or a colour.
bool ShowText(InputField& input, const DataValue& value) {
  if (const int* i = std::get_if<int>(&value))
    input.SetText(Cast::Str(*i));
  else if (const float* f = std::get_if<float>(&value))
    input.SetText(Cast::Str(*f));
  else if (const std::string* s = std::get_if<std::string>(&value))
    input.SetText(*s);
  else
    return false;
  return true;
}

// Only the kind of `like` matters: the text "12" gives the int 12, the float 12 or the string "12"
// depending on it.
std::optional<DataValue> ReadText(const InputField& input, const DataValue& like) {
  if (std::holds_alternative<int>(like)) return DataValue(Cast::I(input.text));
  if (std::holds_alternative<float>(like)) return DataValue(Cast::F(input.text));
  if (std::holds_alternative<std::string>(like)) return DataValue(input.text);
  return std::nullopt;
}

// SetVecGo: child i's text := component i.
bool ShowVector(Entity& go, const DataValue& value) {
  return std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Non-vector alternatives must be discarded at compile time, as the code below needs x and
        // y members.
        if constexpr (!kIsVector<T>)
          return false;
        else {
          // Children without an input are passed over, and the result is still true.
          for (int i = 0; i < kComponents<T>; ++i)
            if (InputField* input = ChildInput(go, i)) input->SetText(ComponentText(v, i));
          return true;
        }
      },
      value);
}

// InpVal per child: the text as a float (0 when it does not parse).
std::optional<DataValue> ReadVector(Entity& go, const DataValue& like) {
  // The lambda spells out its return type because its branches return nullopt and a DataValue,
  // which would not deduce to one type.
  return std::visit(
      [&](const auto& v) -> std::optional<DataValue> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (!kIsVector<T>)
          return std::nullopt;
        else {
          T out{};
          for (int i = 0; i < kComponents<T>; ++i) {
            InputField* input = ChildInput(go, i);
            // A missing child input counts as 0, like a text that does not parse: a Vec2 with the
            // texts "1" and "abc" reads as (1, 0).
            SetComponent(out, i, input ? Cast::F(input->text) : 0.0f);
          }
          return DataValue(out);
        }
      },
      like);
}

}  // namespace

namespace SettingsWidgets {

// The match is exact and case-sensitive, so an entity named "Slider 2" is Kind::None and its row
// neither shows nor reads anything.
Kind KindOf(const Entity& go) {
  if (go.name == "ColorPicker") return Kind::ColorPicker;
  if (go.name == "Dropdown") return Kind::Dropdown;
  if (go.name == "InputField") return Kind::InputField;
  if (go.name == "Slider") return Kind::Slider;
  if (go.name == "Toggle") return Kind::Toggle;
  if (go.name == "Vector") return Kind::Vector;
  return Kind::None;
}

// No conversion takes place between kinds: a Slider given an int returns false and keeps its old
// position. A missing component gives false as well.
bool Show(Entity& go, const DataValue& value) {
  switch (KindOf(go)) {
    case Kind::ColorPicker: {
      auto* picker = go.GetComponent<::ColorPicker>();
      const engine::Color* c = std::get_if<engine::Color>(&value);
      if (picker && c) picker->Color(*c);
      return picker && c;
    }
    case Kind::Dropdown: {
      auto* dropdown = go.GetComponent<engine::Dropdown>();
      const int* i = std::get_if<int>(&value);
      if (dropdown && i) dropdown->SetValue(*i);
      return dropdown && i;
    }
    case Kind::Slider: {
      auto* slider = go.GetComponent<engine::Slider>();
      const float* f = std::get_if<float>(&value);
      if (slider && f) slider->SetValue(*f);
      return slider && f;
    }
    case Kind::Toggle: {
      auto* toggle = go.GetComponent<engine::Toggle>();
      const bool* b = std::get_if<bool>(&value);
      if (toggle && b) toggle->SetIsOn(*b);
      return toggle && b;
    }
    case Kind::InputField: {
      auto* input = go.GetComponent<engine::InputField>();
      return input && ShowText(*input, value);
    }
    case Kind::Vector:
      return ShowVector(go, value);
    case Kind::None:
      break;
  }
  return false;
}

// `like` matters only to InputField and Vector; the others answer in their own kind whatever the
// key's is. A Slider on an int key therefore yields a float, which LiveValues::Set refuses, so the
// live int stays as it was.
std::optional<DataValue> Read(Entity& go, const DataValue& like) {
  switch (KindOf(go)) {
    case Kind::ColorPicker:
      if (auto* picker = go.GetComponent<::ColorPicker>()) return DataValue(picker->Color());
      break;
    case Kind::Dropdown:
      if (auto* dropdown = go.GetComponent<engine::Dropdown>()) return DataValue(dropdown->value);
      break;
    case Kind::Slider:
      if (auto* slider = go.GetComponent<engine::Slider>()) return DataValue(slider->value);
      break;
    case Kind::Toggle:
      if (auto* toggle = go.GetComponent<engine::Toggle>()) return DataValue(toggle->isOn);
      break;
    case Kind::InputField:
      if (auto* input = go.GetComponent<engine::InputField>()) return ReadText(*input, like);
      break;
    case Kind::Vector:
      return ReadVector(go, like);
    case Kind::None:
      break;
  }
  return std::nullopt;
}

// Lets ResetData compare kinds before it touches anything. Only the alternative held by the result
// counts.
std::optional<DataValue> NeededKind(Entity& go, const DataValue& keyKind) {
  switch (KindOf(go)) {
    case Kind::ColorPicker:
      return DataValue(engine::Color{});
    case Kind::Dropdown:
      // The literal's type selects the alternative: 0 makes an int, 0.0f a float and false a bool.
      return DataValue(0);
    case Kind::Slider:
      return DataValue(0.0f);
    case Kind::Toggle:
      return DataValue(false);
    case Kind::InputField:
      // An input field accepts int, float and string keys; for a colour key the answer is nothing
      // and ResetData leaves the row alone.
      return IsText(keyKind) ? std::optional(keyKind) : std::nullopt;
    case Kind::Vector:
      return IsVector(keyKind) ? std::optional(keyKind) : std::nullopt;
    case Kind::None:
      break;
  }
  return std::nullopt;
}

}  // namespace SettingsWidgets
