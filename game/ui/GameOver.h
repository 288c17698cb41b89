// GameOver: the result screen of a finished run (complete or failed): the run's score,
// the best score and the final leaderboard; and, since this game never scores, what the
// run came to: the level played and the money lost (or won) against the starting budget.
#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/core/MB.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LeaderBoardData.h"

class GameOver : public MB {
 public:
  engine::Ref<FormatTxt> score;
  engine::Ref<FormatTxt> best;
  engine::Ref<LeaderBoard> leaderBoard;
  engine::Ref<FormatTxt> level;     // the level of the run
  engine::Ref<engine::Text> money;  // "Lost \n$" and the loss, or "Profit \n$" and the gain

  void Data(float score, float best, int level, const LeaderBoardDatas& datas);
};
