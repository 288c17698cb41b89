// AnalyticsInitializer: asks the analytics service to initialise when first
// activated, nothing else (the service tolerates a second request).
#pragma once
#include "engine/scene/Component.h"

class AnalyticsInitializer : public engine::Behaviour {
 public:
  void Start() override;
};
