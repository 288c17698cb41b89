// The player's budget hand-off, its label and the press position.
#include "game/run/Player.h"

#include "game/core/A.h"
#include "game/core/LevelSpawner.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

void Player::Start() {
  A::LS().playerBudget = budget;
  if (Text* label = budgetText.Get()) label->color = Color::White();
}

void Player::Update() {
  if (Text* label = budgetText.Get()) label->text = IsPlaying() ? "$" + NumStr(A::LS().playerBudget) : "";
  if (IsDown()) mp = MP();
}

void Player::MouseButtonDown() { mp = MP(); }

void Player::ListFields(FieldList& fields) { fields.push_back(MakeField("budget", budget)); }
