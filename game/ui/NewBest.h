// NewBest: the result screen of a run that set a new best score; shows the score only
// (the level and the rows are not shown).
#pragma once
#include "engine/scene/Object.h"
#include "game/core/MB.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LeaderBoardData.h"

class NewBest : public MB {
 public:
  engine::Ref<FormatTxt> score;

  void Data(float score, int level, const LeaderBoardDatas& datas);
};
