// The set of trigger pairs that overlap, kept from one physics step to the next, and
// the enter / stay / exit lists that comparing it with a new step's set gives.
// Pairs are collider instance ids; no physics library types.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

struct TriggerPair {
  int a = 0, b = 0;  // collider instance ids, a < b
  static TriggerPair Of(int x, int y) { return x < y ? TriggerPair{x, y} : TriggerPair{y, x}; }
  // clang-tidy 14 reads the defaulted comparison's 0 as a null pointer.
  auto operator<=>(const TriggerPair&) const = default;  // NOLINT(modernize-use-nullptr)
};

struct TriggerEvents {
  std::vector<TriggerPair> enter, stay, exit;  // each sorted by ids (deterministic order)
  void Clear() {
    enter.clear();
    stay.clear();
    exit.clear();
  }
};

class TriggerContacts {
 public:
  // Room for more pairs than a busy scene has, so the set never grows mid-run.
  TriggerContacts() { inside_.reserve(256); }
  // `now`: the pairs overlapping after this step (any order, repeats allowed; sorted and
  // made unique here). `events` is cleared and filled; lists keep their capacity, so a
  // steady step allocates nothing.
  void Update(std::vector<TriggerPair>& now, TriggerEvents& events);
  // Drops every pair with this collider without an exit (it was deactivated or destroyed).
  void Forget(int colliderId);
  bool Contains(TriggerPair p) const;
  size_t size() const { return inside_.size(); }

 private:
  std::vector<TriggerPair> inside_;  // sorted, unique
};

}  // namespace engine
