// Analytics start-up request.
#include "game/core/startup/AnalyticsInitializer.h"

#include "engine/services/Services.h"

// Passes the component's start on to the analytics service's Initialize.
void AnalyticsInitializer::Start() { engine::Services::Analytics().Initialize(); }
