// The player's budget hand-off, its label, the press position and the money feedback.
#include "game/run/Player.h"

#include "engine/scene/World.h"
#include "game/core/A.h"
#include "game/core/GameSound.h"
#include "game/core/LevelSpawner.h"
#include "game/run/LabelColors.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

// Copies the starting budget to the level holder, then reads the running total back from there
// each frame, so trades change the holder and not this field. The money feedback runs as routines:
// ShowProfitBubbleAndFade creates the bubble, starts the pop beside its own wait, then starts the
// fade on the same bubble. The wobble, pop and fade loops recheck their target after each frame
// and end early once it is gone.
void Player::Start() {
  A::LS().playerBudget = budget;
  if (Text* label = budgetText.Get()) label->color = Color::White();
}

void Player::Update() {
  if (Text* label = budgetText.Get()) {
    // Written into the label's own buffer, so a frame allocates nothing.
    if (IsPlaying())
      label->text.assign("$").append(NumberText::Write(A::LS().playerBudget).view());
    else
      label->text.clear();
  }
  if (IsDown()) mp = MP();
}

void Player::MouseButtonDown() { mp = MP(); }

void Player::wobbleText(float amount, float time) { StartRoutine(wobbleTextRoutine(budgetText, amount, time)); }

Routine Player::wobbleTextRoutine(Ref<Text> label, float amount, float time) {
  if (!label) co_return;
  Ref<Entity> holder = &label->entity();
  Vec3 start = holder->transform().localScale();
  for (float timer = 0; timer < time; timer += DT()) {
    if (!holder) co_return;
    // With amount 1 and a curve value of 0.2 the label is 1.2 times its recorded scale; amount
    // multiplies the whole factor, not just the swing.
    holder->transform().SetLocalScale(start * ((1 + scaleAC.Evaluate(timer / time)) * amount));
    co_await NextFrame();
  }
  // Unit scale, not the recorded one: overlapping wobbles all end at rest.
  if (holder) holder->transform().SetLocalScale({1, 1, 1});
}

// A routine keeps its own copy of the text: a reference would dangle once it waits.
// cppcheck-suppress passedByValue
Routine Player::ShowProfitBubbleAndFade(float amount, float time, std::string text, float waitTime) {
  Ref<Player> self = this;
  if (Entity* shown = world().Find("ProfitBubbleContainer")) world().Destroy(*shown);
  Transform* place = transform().Find("ProfitBubblePos");
  if (!profitBubbleGO || !place) co_return;
  Ref<Entity> bubble = &world().Instantiate(*profitBubbleGO, place);
  bubble->transform().SetLocalPosition({});
  if (TextMesh* label = FirstLabel(*bubble)) label->text = text;
  PlaySfx(Sfx::Profit);
  StartRoutine(ProfitBubbleCor(bubble, amount, time));
  // The pop runs during this wait, so with time 0.1 and waitTime 1 the bubble rests for about 0.9
  // seconds before fading.
  for (float timer = 0; timer < waitTime; timer += DT()) co_await NextFrame();
  if (Player* player = self.Get()) player->StartRoutine(player->FadeProfitBubbleCor(bubble, 0.5f));
}

Routine Player::ProfitBubbleCor(Ref<Entity> bubble, float amount, float time) {
  if (!bubble) co_return;
  // Activation must come before Collect, which skips inactive entities by default.
  bubble->SetActive(true);
  LabelColors::Collect(*bubble).ApplyAlpha(1);
  Vec3 start = bubble->transform().localScale();
  for (float timer = 0; timer < time; timer += DT()) {
    if (!bubble) co_return;
    bubble->transform().SetLocalScale(start * (bubbleScaleAc.Evaluate(timer / time) * amount));
    co_await NextFrame();
  }
  if (bubble) bubble->transform().SetLocalScale({1, 1, 1});
}

Routine Player::FadeProfitBubbleCor(Ref<Entity> bubble, float time) {
  if (!bubble) co_return;
  // Recorded once, before the first alpha change, and reused for the whole fade.
  LabelColors colors = LabelColors::Collect(*bubble);
  for (float timer = 0; timer <= time; timer += DT()) {
    if (!bubble) co_return;
    colors.ApplyAlpha(bubbleAlphaAC.Evaluate(timer / time));
    co_await NextFrame();
  }
  if (Entity* gone = bubble.Get()) world().Destroy(*gone);
}

void Player::ListFields(FieldList& fields) { fields.push_back(MakeField("budget", budget)); }
