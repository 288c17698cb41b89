// EnvSpawner: a controller placeholder offered by the studio template; it has no
// fields and no behaviour in this game.
#pragma once
#include "game/core/Singleton.h"

class EnvSpawner : public Singleton<EnvSpawner> {};
