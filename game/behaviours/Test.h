// Test: an empty behaviour that scenes may attach as a placeholder while trying
// things out; it does nothing.
#pragma once
#include "game/core/MB.h"

class Test : public MB {};
