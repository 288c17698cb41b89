// ABTestManager: the one surviving holder of the remote A/B value ("ab_test_key").
// A second instance destroys its own entity when created; the first stays.
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ABTestManager : public engine::Behaviour {
 public:
  static constexpr const char* kKey = "ab_test_key";
  static constexpr const char* kDefault = "default";
  static inline engine::Ref<ABTestManager> Instance;

  const std::string& TestABVariable() const { return testABVariable; }

  void Awake() override;
  // Reads the remote value (default "default") and logs it.
  void Init();

 private:
  std::string testABVariable;
};
