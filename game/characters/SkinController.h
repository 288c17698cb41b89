// SkinController: a placeholder behaviour offered by the studio template; it has no
// fields and no behaviour in this game.
#pragma once
#include "game/core/MB.h"

class SkinController : public MB {};
