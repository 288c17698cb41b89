// Step-to-step diff of overlapping trigger pairs.
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

namespace engine {

// Sorts the new pairs so that both sets can be binary-searched, and replaces inside_ only after
// comparing. With {1,2} and {1,3} before and {1,3} and {1,4} now, {1,4} enters, {1,3} stays and
// {1,2} exits.
void TriggerContacts::Update(std::vector<TriggerPair>& now, TriggerEvents& events) {
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  events.Clear();
  for (const TriggerPair& p : now) (Contains(p) ? events.stay : events.enter).push_back(p);
  for (const TriggerPair& p : inside_)
    if (!std::binary_search(now.begin(), now.end(), p)) events.exit.push_back(p);
  inside_.assign(now.begin(), now.end());
}

void TriggerContacts::Forget(int colliderId) {
  // Erasing keeps the order that Contains relies on.
  std::erase_if(inside_, [&](const TriggerPair& p) { return p.a == colliderId || p.b == colliderId; });
}

bool TriggerContacts::Contains(TriggerPair p) const { return std::binary_search(inside_.begin(), inside_.end(), p); }

}  // namespace engine
