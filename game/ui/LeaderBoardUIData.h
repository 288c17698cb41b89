// LeaderBoardUIData: the widgets of one leaderboard row. The row's own entity is shown
// and hidden as a whole; its image and texts may each be absent.
#pragma once
#include <string>

#include "engine/scene/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct LeaderBoardUIData {
  engine::Ref<engine::Entity> row;  // the row's own entity (the one activated and deactivated)
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Text> scoreTxt;
  engine::Ref<engine::Text> score2Txt;
  // What the texts show now, so an unchanged row is not formatted again.
  struct Shown {
    bool written = false;
    int place = 0;
    float score = 0, score2 = 0;
    std::string name;
  } shown;
};
