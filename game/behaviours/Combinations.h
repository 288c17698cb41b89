// Combinations: an empty behaviour kept as a scene placeholder; it does nothing.
#pragma once
#include "game/core/MB.h"

class Combinations : public MB {};
