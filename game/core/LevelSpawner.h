// LevelSpawner: the level holder of the main scene: the one budget of the level
// (playerBudget, money held now), the authored level list and the rule that picks
// which authored level to play once the player has gone past the last one.
#pragma once
#include <queue>
#include <vector>

#include "game/core/Singleton.h"

struct Level {
  std::queue<int> seq;
};

class LevelSpawner : public Singleton<LevelSpawner> {
 public:
  std::vector<Level> levels;  // scene-set; only their number is used
  int playerBudget = 0;

  // Has the leaderboard hand out its records; called when the main scene starts.
  void Init();
  int GetBudget() const { return playerBudget; }
  void SetBudget(int price) { playerBudget = price; }
  void AddBudget(int price) { playerBudget += price; }
  void LoadLevel() {}
  // Authored levels in order; past the end, a lost level is replayed and a won one
  // is followed by a random other index (kept in the stored LevelIdx).
  int GetLevelIdx();

  void ListFields(engine::FieldList& fields) override;
};
