// Characters beside the player: the bot spawner and environment spawner of the main
// scene, and the templates "Main/Bot", "Main/FollowName" and "Main/AddScore".
#pragma once

namespace engine {
class World;
}

void RegisterCharacterTemplates();
void BuildCharacters(engine::World& world);
