// Character rows and name displays.
#include "game/characters/Character.h"

#include "game/characters/BotSpawner.h"
#include "game/core/A.h"

void Character::Init() { transform().SetParent(&A::BS().transform(), true); }

// The screen-marker and follow-label displays that other follow types ask for land
// with the characters issue; with FollowType::None (the default) nothing is shown.
void Character::CreateName(std::shared_ptr<LeaderBoardData> lbd) { data = std::move(lbd); }

void Character::RemoveName() {}
