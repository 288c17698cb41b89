// The operations a widget calls (a button's onClick, a slider's onValueChanged): a list
// of listeners called in the order added. A listener added while the event runs is
// called from the next Invoke on.
#pragma once
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    std::vector<Listener> now = listeners_;
    for (const Listener& fn : now)
      if (fn) fn(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
