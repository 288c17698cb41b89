// LeaderBoard: a board of a fixed number of row widgets (its direct children) showing
// the ranked rows of the characters: live on the HUD, with the last widget kept for the
// player's row, or once on a result screen, shrinking to the rows shown.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"
#include "game/ui/LeaderBoardUIData.h"

class LeaderBoard : public MB {
 public:
  bool isHud = false;
  // Row paths: child indices inside a row, separated by any non-digit characters.
  std::string nameChild;
  std::string nameFormat = "(name)";
  std::string scoreChild;
  std::string scoreFormat = "(score)";
  std::string score2Child;
  std::string score2Format = "(score2)";
  std::vector<LeaderBoardUIData> places;

  // Builds places from the board's direct children, in child order.
  void Awake() override;
  // Shows the rows ranked (the caller's list keeps its order).
  void Data(const LeaderBoardDatas& datas);
  // Fills row widget idx with data and place, or hides it when not active.
  void LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData& data);

 private:
  void BuildPlaces();
  void ShowHud(const LeaderBoardDatas& sorted);
  void ShowResult(const LeaderBoardDatas& sorted, int rowCount);
  void FitHeight(int rowCount);
  engine::Color BackgroundColour(const LeaderBoardData& data) const;
  engine::Color NameColour(const LeaderBoardData& data) const;

  bool built_ = false;
  LeaderBoardDatas sorted_;  // kept between calls: the HUD board sorts every frame
};

// The descendant a row path names ("1/0": the first child of the second child); null
// for an empty path, one that does not begin and end with a digit, or an index out of
// range.
engine::Transform* RowChild(engine::Transform& row, std::string_view path);
