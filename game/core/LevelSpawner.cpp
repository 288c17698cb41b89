// Level holder: record hand-out and the authored-level choice.
#include "game/core/LevelSpawner.h"

#include "game/core/DataReaders.h"
#include "game/core/GameController.h"
#include "game/ui/LeaderBoardData.h"
#include "toolkit/extensions/Rnd.h"

// Turns the run's level number into an index into the authored levels.
void LevelSpawner::Init() { LeaderBoardData::SetDatas(); }

int LevelSpawner::GetLevelIdx() {
  const int n = static_cast<int>(levels.size());
  const int level = GameController::Level;
  // With 3 authored levels, level 3 returns index 2; level 4 goes on to the stored index.
  if (n >= level) return level - 1;
  int i = ExtensionTypeCast::I(Data::LevelIdx);
  // A negative stored index forces a first pick.
  if (i < 0 || GameController::IsWin()) {
    i = Rnd::Idx(n, i);
    ExtensionData::Set(Data::LevelIdx, i);
  }
  return i;
}

void LevelSpawner::ListFields(engine::FieldList& fields) {
  fields.push_back(engine::MakeField("playerBudget", playerBudget));
}
