// Step-to-step diff of overlapping trigger pairs.
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

namespace engine {

TriggerEvents TriggerContacts::Update(std::vector<TriggerPair> now) {
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  TriggerEvents events;
  for (const TriggerPair& p : now) (inside_.count(p) ? events.stay : events.enter).push_back(p);
  for (const TriggerPair& p : inside_)
    if (!std::binary_search(now.begin(), now.end(), p)) events.exit.push_back(p);
  inside_ = std::set<TriggerPair>(now.begin(), now.end());
  return events;
}

void TriggerContacts::Forget(int colliderId) {
  for (auto it = inside_.begin(); it != inside_.end();)
    it = (it->a == colliderId || it->b == colliderId) ? inside_.erase(it) : std::next(it);
}

}  // namespace engine
