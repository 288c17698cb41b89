// LeaderBoardData: one leaderboard row, carried by every character, and the static
// operations that hand rows out at a level's start, collect, sort and find the
// player's. Lists share the characters' row objects; they are not copies.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

struct LeaderBoardData;
using LeaderBoardDatas = std::vector<std::shared_ptr<LeaderBoardData>>;

struct LeaderBoardData {
  std::string name;
  float score = 0;
  float score2 = 0;
  bool isPlayer = false;
  bool isLive = true;
  engine::Color col = engine::Color::White();

  // Live rows first, each part by score, highest first; ties keep their order.
  static void Sort(LeaderBoardDatas& datas);
  // Index of the first player row; -1 when there is none.
  static int PlayerIdx(const LeaderBoardDatas& datas);
  // The rows of all characters, in the order of A::Characters().
  static LeaderBoardDatas GetDatas();
  // The same into a kept list (its capacity is reused: no allocation once it is big enough).
  static void GetDatas(LeaderBoardDatas& out);
  // Hands every character a fresh row: bots a distinct name and colour, the player
  // a row with an empty name.
  static void SetDatas();
  // Gives the player's character its row (does nothing without a player).
  static void SetPlayerData(const std::string& name);
  // Hides every character's name display.
  static void RemoveNames();
  // format with "(name)", "(score)", "(score2)" and "(place)" filled in.
  std::string Format(const std::string& format, int place) const;
};
