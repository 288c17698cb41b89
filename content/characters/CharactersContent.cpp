// Spawners of the main scene and the character templates.
#include "content/characters/CharactersContent.h"

#include "content/Tuning.h"
#include "content/characters/BotsDemo.h"
#include "content/characters/NameLabels.h"
#include "content/characters/RivalFigure.h"
#include "content/run/GroundShadow.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/Bot.h"
#include "game/characters/BotRandomMoveController.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/EnvSpawner.h"
#include "game/characters/HWP.h"

using namespace engine;

namespace {

constexpr Color kNeutralShirt{0.55f, 0.58f, 0.65f, 1};  // until the bot's row gives it a colour

Entity& BuildBot(World& w) {
  Entity& root = w.CreateEntity("Bot");
  AddGroundShadow(w, root.transform(), tuning::kFigureShadowSize, tuning::kFigureShadowSize);
  Bot& bot = root.AddComponent<Bot>();
  bot.data->isPlayer = false;
  auto& body = root.AddComponent<Rigidbody>();
  body.mass = 60;
  auto& box = root.AddComponent<BoxCollider>();
  box.size = {0.8f, 2, 0.5f};
  box.center = {0, 1, 0};
  root.AddComponent<BotRandomMoveController>().velocity = tuning::kBotWalkSpeed;
  // A screen marker for the marker modes of GameController::followType: the name only.
  HWP& marker = root.AddComponent<HWP>();
  marker.info->ShowDistance = false;
  marker.info->Offset = {0, tuning::kNameLabelHeight, 0};
  BuildRivalFigure(w, root.transform(), kNeutralShirt);
  return root;
}

}  // namespace

void RegisterCharacterTemplates() {
  Templates::Register("Main/Bot", BuildBot);
  Templates::Register("Main/FollowName", BuildFollowName);
  Templates::Register("Main/AddScore", BuildAddScore);
  RegisterBotsDemo();  // the demo scene is made of these templates
}

void BuildCharacters(World& world) {
  world.CreateEntity("EnvSpawner").AddComponent<EnvSpawner>();
  world.CreateEntity("BotSpawner").AddComponent<BotSpawner>().n = tuning::kBotCount;
}
