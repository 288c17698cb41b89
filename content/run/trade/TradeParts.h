// Builders of the trade templates (content/run/trade only): buyers in a few looks,
// the wanted-fruit sprite, the money item and the profit bubble, and the curves
// their behaviours play.
#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/World.h"

namespace trade {

enum class BuyerLook { Grocer, Chef, Granny };

engine::Entity& BuildBuyer(engine::World& world, BuyerLook look);
engine::Entity& BuildWantedFruit(engine::World& world);
engine::Entity& BuildMoneyItem(engine::World& world);
engine::Entity& BuildProfitBubble(engine::World& world);

// 1 down to 0 over normalised time, easing out.
engine::AnimationCurve FadeOutCurve();
// A bump from 0 up to `height` at the middle and back to 0 (the budget label's wobble).
engine::AnimationCurve BumpCurve(float height);
// A pop from 0 past 1 and back to 1 (the profit bubble's appearance).
engine::AnimationCurve PopCurve();

}  // namespace trade
