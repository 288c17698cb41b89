// Character: anything ranked on the leaderboard (the player and the bots). Holds its
// leaderboard row and shows or hides its name in the way GameController::followType
// selects.
#pragma once
#include <memory>

#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"

class Character : public MB {
 public:
  // Scene-set: the player's row has isPlayer set; CreateName replaces it.
  std::shared_ptr<LeaderBoardData> data = std::make_shared<LeaderBoardData>();

  // Moves this character under the BotSpawner's entity, keeping its world placement.
  void Init();
  void CreateName(std::shared_ptr<LeaderBoardData> lbd);
  void RemoveName();
};
