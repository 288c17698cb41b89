// The game's enumerations, one declaration a line (the source generator reads them
// line by line), each followed by its table of values and names.
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "toolkit/text/EnumTable.h"

// Gives the game its scoped enumerations and pairs each enumerator with its exact spelling as
// text. Each EnumInfo specialization holds a constexpr array in declaration order, so the names
// need no run-time setup. Nothing ties an enum to its table except the rows themselves: a new
// enumerator needs its own row and a larger array count in the same change.
enum class GameState { Starting, Playing, Pause, LevelCompleted, GameOver, Settings, Shifting };
enum class FollowType { None, Hud, HudPointer, HudPointerOff, Follow, FollowPointer, FollowPointerOff };
enum class Vib { Success, Warning, Error, Light, Medium, Heavy };
enum class Data { IsWin, Score, Best, Level, Diamond, Coin, PlayerName, IsVibration, PlayerSkinIdx, LevelIdx, Balance };

template <>
struct EnumInfo<GameState> {
  // The count must match the rows: a row too many fails to compile, while a row too few leaves a
  // value-initialized last pair, Starting with an empty name.
  static constexpr std::array<std::pair<GameState, std::string_view>, 7> entries{{
      {GameState::Starting, "Starting"},
      {GameState::Playing, "Playing"},
      {GameState::Pause, "Pause"},
      {GameState::LevelCompleted, "LevelCompleted"},
      {GameState::GameOver, "GameOver"},
      {GameState::Settings, "Settings"},
      {GameState::Shifting, "Shifting"},
  }};
};

template <>
struct EnumInfo<FollowType> {
  static constexpr std::array<std::pair<FollowType, std::string_view>, 7> entries{{
      {FollowType::None, "None"},
      {FollowType::Hud, "Hud"},
      {FollowType::HudPointer, "HudPointer"},
      {FollowType::HudPointerOff, "HudPointerOff"},
      {FollowType::Follow, "Follow"},
      {FollowType::FollowPointer, "FollowPointer"},
      {FollowType::FollowPointerOff, "FollowPointerOff"},
  }};
};

template <>
struct EnumInfo<Vib> {
  static constexpr std::array<std::pair<Vib, std::string_view>, 6> entries{{
      {Vib::Success, "Success"},
      {Vib::Warning, "Warning"},
      {Vib::Error, "Error"},
      {Vib::Light, "Light"},
      {Vib::Medium, "Medium"},
      {Vib::Heavy, "Heavy"},
  }};
};

// These names double as storage keys: the stored-values fuzzer writes a row under EnumName(key)
// and reads it back by enumerator, so respelling one loses values saved under the old text.
template <>
struct EnumInfo<Data> {
  static constexpr std::array<std::pair<Data, std::string_view>, 11> entries{{
      {Data::IsWin, "IsWin"},
      {Data::Score, "Score"},
      {Data::Best, "Best"},
      {Data::Level, "Level"},
      {Data::Diamond, "Diamond"},
      {Data::Coin, "Coin"},
      {Data::PlayerName, "PlayerName"},
      {Data::IsVibration, "IsVibration"},
      {Data::PlayerSkinIdx, "PlayerSkinIdx"},
      {Data::LevelIdx, "LevelIdx"},
      {Data::Balance, "Balance"},
  }};
};
