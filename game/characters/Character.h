// Character: anything ranked on the leaderboard (the player and the bots). Holds its
// leaderboard row and shows or hides its name in the way GameController::followType
// selects: its screen marker (an HWP on its entity, drawn by the marker manager) and,
// in the follow modes, a label that follows it ("Main/FollowName").
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/TextMesh.h"
#include "game/characters/HWP.h"
#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"

class Character : public MB {
 public:
  // Scene-set: the player's row has isPlayer set; CreateName replaces it.
  std::shared_ptr<LeaderBoardData> data = std::make_shared<LeaderBoardData>();

  // Moves this character under the BotSpawner's entity, keeping its world placement.
  void Init();
  // Takes lbd as the row and builds the name display. Every call in a follow mode
  // makes a new label; earlier ones stay and keep following.
  void CreateName(std::shared_ptr<LeaderBoardData> lbd);
  // Blanks the name display (the labels stay, empty; the marker's arrow shrinks to 0).
  void RemoveName();
  // A floating "+dScore" label at pos (the character itself when pos is exactly zero),
  // removed after `time` seconds.
  void AddScore(engine::Vec3 pos, int dScore, float time);
  // Hooks offered to template games; nothing here reacts to them.
  virtual void UpdatePlace(int) {}
  virtual void UpdateColor(engine::Color) {}

  // The label of the newest follow-name entity (null when there is none).
  engine::TextMesh* FollowLabel() const { return followTmp.Get(); }

  // The marker behaviour CreateName found on this entity (null when there is none).
  HWP* Marker() const { return hwp.Get(); }

 private:
  void SetUpMarker();

  engine::Ref<HWP> hwp;
  engine::Ref<engine::TextMesh> followTmp;
};
