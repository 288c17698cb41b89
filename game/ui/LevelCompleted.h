// LevelCompleted: the result screen of a completed level: the level number, the money
// held at the finish ("Balance \n$"), the level's profit ("Profit \n$", held minus the
// player's starting budget), a line that judges the profit and the final board; it asks
// for a replay after `time`.
#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/core/MB.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LeaderBoardData.h"

class LevelCompleted : public MB {
 public:
  engine::Ref<FormatTxt> level;
  engine::Ref<engine::Text> balance;
  engine::Ref<engine::Text> profit;
  engine::Ref<LeaderBoard> leaderBoard;
  engine::Ref<engine::Text> verdict;  // praise for a profit, a hint for a loss
  float time = 1;                     // seconds until the automatic replay; 0 or less: none

  // balanceHeld: the budget left at the finish.
  void Data(int levelDone, int balanceHeld, const LeaderBoardDatas& datas);
};
