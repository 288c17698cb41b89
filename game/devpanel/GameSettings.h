// GameSettings: the developer settings panel's controller; its behaviour lands with
// the settings-panel issue.
#pragma once
#include "game/core/Singleton.h"

class GameSettings : public Singleton<GameSettings> {};
