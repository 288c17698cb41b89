// The trades by tag, the payments, the fruit layout in the holder and the money flights.
#include "game/run/PlayerCollision.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/core/A.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Buyer.h"
#include "game/run/Dollar.h"
#include "game/run/Fruit.h"
#include "game/run/LabelColors.h"
#include "game/run/Languu.h"
#include "game/run/Player.h"
#include "game/run/TileGenerator.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

namespace {

// Descendants of `t` (not itself) in hierarchy order, without building a list.
template <class Visit>
void ForEachBelow(Transform& t, Visit& visit) {
  for (int i = 0; i < t.childCount(); ++i) {
    Transform& child = *t.GetChild(i);
    visit(child);
    ForEachBelow(child, visit);
  }
}

Rigidbody* BodyOf(Transform& t) { return t.entity().GetComponent<Rigidbody>(); }

}  // namespace

void PlayerCollision::Awake() {
  if (Transform* holder = transform().Find("MeshCont/FruitHolder")) fruitHolder = &holder->entity();
}

Transform* PlayerCollision::Holder() const { return fruitHolder ? &fruitHolder->transform() : nullptr; }

void PlayerCollision::SetRoadMoving(bool moving) {
  if (!road_) road_ = world().FindObjectOfType<TileGenerator>();
  if (TileGenerator* road = road_.Get()) road->isMoving = moving;
}

void PlayerCollision::Update() {
  if (!IsPlaying()) return;
  LayOutFruit();
  if (!isOneTime) {
    SendMoneyItems();
    isOneTime = true;
  }
}

void PlayerCollision::OnTriggerStay(Collider& other) {
  Entity& volume = other.entity();
  if (volume.CompareTag("Finish"))
    OnFinish();
  else if (volume.CompareTag("Languu"))
    OnLanguu(volume);
  else if (volume.CompareTag("Pedestrian"))
    OnPedestrian(volume);
  else if (volume.CompareTag("Buyer")) {
    if (Buyer* buyer = volume.GetComponentInParent<Buyer>()) OnBuyer(*buyer, volume);
  }
}

void PlayerCollision::OnTriggerExit(Collider& other) {
  Entity& volume = other.entity();
  if (volume.CompareTag("Buyer")) {
    Buyer* buyer = volume.GetComponentInParent<Buyer>();
    if (!buyer) return;
    if (counter > 0) {
      GetPaidByBuyer(*buyer, volume);
      isFinished = true;
    }
    if (buyer->isSold && buyer->profit > 0) {
      if (Entity* sold = world().Find("SoldText")) world().Destroy(*sold);
      if (Player* player = A::Player())
        StartRoutine(player->ShowProfitBubbleAndFade(1, 0.1f, "$" + NumStr(buyer->profit) + "\nProfit", 1));
      buyer->isSold = false;
    }
    finishedSpawningFruit = false;
    SetRoadMoving(true);
  } else if (volume.CompareTag("Languu")) {
    // What was taken here and not yet paid for is paid now, once; fruit of a stall
    // still inside stays owed to it.
    PayLanguu(volume, false);
    SetRoadMoving(true);
    if (Languu* stall = volume.GetComponentInParent<Languu>()) stall->isBought = false;
  }
}

// ---- finish and pedestrians --------------------------------------------------

void PlayerCollision::OnFinish() {
  if (Transform* holder = Holder()) {
    for (int i = 0; i < holder->childCount(); ++i)
      if (Rigidbody* body = BodyOf(*holder->GetChild(i))) {
        body->constraints = RigidbodyConstraints::None;
        body->AddExplosionForce(100, holder->position(), 1);
      }
  }
  if (Animator* animator = entity().GetComponentInChildren<Animator>()) animator->SetBool("isFinished", true);
  A::LevelCompleted();
}

// Each move shifts the remaining fruit down one place, so one step releases every
// other fruit; the rest go in the following steps while the pedestrian is inside.
void PlayerCollision::OnPedestrian(Entity& pedestrian) {
  Transform* holder = Holder();
  if (!holder) return;
  Transform& walker = pedestrian.transform();
  for (int index = 0; index < holder->childCount();) {
    Transform& fruit = *holder->GetChild(index);
    if (Rigidbody* body = BodyOf(fruit)) body->constraints = RigidbodyConstraints::None;
    fruit.SetParent(walker.parent());
    ++index;
    if (Transform* next = walker.GetChild(index))
      if (Rigidbody* body = BodyOf(*next)) body->AddExplosionForce(1000, holder->position(), 100);
  }
  if (Rigidbody* body = pedestrian.GetComponent<Rigidbody>()) body->AddExplosionForce(100, holder->position(), 1);
}

// ---- stalls ------------------------------------------------------------------

int PlayerCollision::UnpaidTotal() const {
  int total = 0;
  for (int price : fruitPrices) total += price;
  return total;
}

// The budget must cover the next fruit on top of every fruit still owed, at any stall.
bool PlayerCollision::CanAffordNext(Entity& stall) const {
  Fruit* next = stall.GetComponentInChildren<Fruit>();
  return next && A::LS().playerBudget - UnpaidTotal() - next->price >= 0;
}

void PlayerCollision::OnLanguu(Entity& stall) {
  if (timer < time) {
    timer += Time::fixedDeltaTime;
    return;
  }
  if (CanAffordNext(stall)) {
    Fruit& fruit = *stall.GetComponentInChildren<Fruit>();
    SetRoadMoving(false);
    ++counter;
    if (Languu* languu = stall.GetComponentInParent<Languu>()) languu->isBought = true;
    fruitPrices.push_back(fruit.price);
    fruitStalls.push_back(&stall);
    TakeFruit(fruit.entity());
    timer = 0;
  }
  // Another affordable fruit waits `time` seconds; otherwise everything taken is paid now.
  if (CanAffordNext(stall)) return;
  PayLanguu(stall, true);
}

void PlayerCollision::TakeFruit(Entity& fruit) {
  fruit.tag = "Untagged";
  if (Collider* volume = fruit.GetComponent<Collider>()) volume->isTrigger = false;
  Rigidbody* body = fruit.GetComponent<Rigidbody>();
  if (!body) body = &fruit.AddComponent<Rigidbody>();
  body->constraints = RigidbodyConstraints::FreezeRotation;
  if (Transform* holder = Holder()) fruit.transform().SetParent(holder);
  fruit.transform().SetLocalPosition({});
}

// Pays `stall` for the fruit taken from it, each at its own price, and settles them.
// A fruit whose stall is gone (its tile refilled) is paid here too, so none stays owed.
void PlayerCollision::PayLanguu(Entity& stall, bool inside) {
  int amount = 0, paid = 0;
  for (size_t i = 0; i < fruitPrices.size();) {
    Entity* from = fruitStalls[i].Get();
    if (from && from != &stall) {
      ++i;
      continue;
    }
    amount += fruitPrices[i];
    ++paid;
    fruitPrices.erase(fruitPrices.begin() + i);
    fruitStalls.erase(fruitStalls.begin() + i);
  }
  counter = static_cast<int>(fruitPrices.size());
  if (paid == 0) return;
  A::LS().playerBudget -= amount;
  Transform* label = transform().Find("BudgetTextContainer");
  MakeMoneyItem(label ? *label : transform(), {0, 2.2f, -3}, stall.transform(), "-$" + NumStr(amount));
  if (inside) timer = 0;
}

// ---- buyers ------------------------------------------------------------------

void PlayerCollision::WaitAfterBuyer() {
  if (timer < buyerWaitTime) {
    timer += Time::fixedDeltaTime;
    SetRoadMoving(false);
  } else {
    SetRoadMoving(true);
  }
}

void PlayerCollision::OnBuyer(Buyer& buyer, Entity& volume) {
  Transform* holder = Holder();
  if (buyer.buyAmount < 1 || !holder || holder->childCount() == 0) {
    isFinished = buyer.isFinished;
    if (!isFinished) return;
    if (counter > 0) GetPaidByBuyer(buyer, volume);
    WaitAfterBuyer();
    counter = 0;
    return;
  }
  if (buyer.isFinished)
    WaitAfterBuyer();
  else
    SetRoadMoving(false);
  HandOver(buyer, *holder);
}

// The top fruit of the stack go first, into the buyer's FruitParent, which is put
// where the handed fruit sat.
void PlayerCollision::HandOver(Buyer& buyer, Transform& holder) {
  Entity* hands = buyer.fruitParent.Get();
  if (!hands) return;  // the buyer has not started yet
  int held = holder.childCount();
  int n = std::min(buyer.buyAmount, held);
  Vec3 at = holder.GetChild(held - n)->position();
  if (buyer.buyAmount != 1 && held != 1) at = (at + holder.GetChild(held - n + 1)->position()) * 0.5f;
  hands->transform().SetPosition(at);
  for (int i = 0; i < n; ++i) {
    Transform& top = *holder.GetChild(holder.childCount() - 1);
    Fruit* fruit = top.entity().GetComponent<Fruit>();
    ++counter;
    --buyer.buyAmount;
    buyer.profit += buyer.buyPrice - (fruit ? fruit->price : 0);
    buyer.isSold = true;
    top.SetParent(&hands->transform());
  }
  finishedSpawningFruit = true;
}

void PlayerCollision::GetPaidByBuyer(Buyer& buyer, Entity& volume) {
  int amount = counter * buyer.buyPrice;
  Entity& item = *MakeMoneyItem(volume.transform(), {0, 2.5f, -1}, transform(), "+$" + NumStr(amount));
  ::Dollar* money = item.GetComponent<::Dollar>();
  if (!money) money = &item.AddComponent<::Dollar>();
  money->price = amount;
  timer = 0;
  counter = 0;
}

// A money item made at `localPosition` under `from`, then moved under `to` keeping
// its world placement. Without a template a bare entity carries the payment, so a
// buyer's money is never lost for want of a picture.
Entity* PlayerCollision::MakeMoneyItem(Transform& from, Vec3 localPosition, Transform& to, const std::string& label) {
  Entity& item = Dollar ? world().Instantiate(*Dollar, &from) : world().CreateEntity("Dollar", &from);
  item.transform().SetLocalPosition(localPosition);
  item.transform().SetParent(&to);
  allDollars.push_back(&item);
  if (TextMesh* text = FirstLabel(item)) text->text = label;
  isOneTime = false;
  return &item;
}

// ---- the holder and the money flights ------------------------------------------

// Pairs left then right, at heights 0.4, 0.4, 0.9, 0.9, 1.4, ...; each fruit once.
void PlayerCollision::LayOutFruit() {
  Transform* holder = Holder();
  if (!holder) return;
  int j = 0;
  float previousY = 0;
  float z = holder->localPosition().z;
  auto place = [&](Transform& t) {
    ++j;
    Entity& fruit = t.entity();
    if (!visited.count(fruit.GetInstanceID())) {
      if (Rigidbody* body = fruit.GetComponent<Rigidbody>()) body->constraints = RigidbodyConstraints::FreezeAll;
      if (fruit.name.find("Banana") != std::string::npos) t.SetLocalEulerAngles({-90, 0, 0});
      float y = j == 1 ? 0.4f : std::fabs(previousY + 0.5f * (j % 2));
      t.SetLocalPosition({j % 2 == 1 ? -0.45f : 0.45f, y, z});
      visited.emplace(fruit.GetInstanceID(), "visited");
    }
    previousY = t.localPosition().y;
  };
  ForEachBelow(*holder, place);
}

void PlayerCollision::SendMoneyItems() {
  int j = 0;
  for (const Ref<Entity>& ref : allDollars) {
    Entity* item = ref.Get();
    if (!item) continue;
    Transform* parent = item->transform().parent();
    if (parent != &transform()) {
      Transform* seller = parent ? parent->Find("MeshCont/girlstand Variant") : nullptr;
      StartRoutine(Fly(item, seller ? &seller->entity() : nullptr, 0.5f, {0, 1 - 0.2f * j, 0}, false));
    } else if (isFinished) {
      Transform* label = transform().Find("BudgetTextContainer");
      StartRoutine(Fly(item, label ? &label->entity() : nullptr, 0.5f, {0, -0.2f * j, 0}, true));
    }
    ++j;
  }
}

Routine PlayerCollision::Fly(Ref<Entity> item, Ref<Entity> target, float duration, Vec3 offset, bool isBuyerItem) {
  if (!item) co_return;
  Vec3 start = item->transform().position();
  float t = 0;
  do {
    t += DT() / duration;
    if (item && target)
      item->transform().SetPosition(start + (target->transform().position() + offset - start) * Clamp01(t));
    co_await NextFrame();
  } while (t < 1);
  if (isBuyerItem) {
    if (Player* player = A::Player()) player->wobbleText(1, 0.2f);
    if (item)
      if (::Dollar* money = item->GetComponent<::Dollar>()) money->isAnimationFinished = true;
    isFinished = false;
    co_return;
  }
  if (item) world().Destroy(*item);
  while (t < languuWaitTime) {
    co_await NextFrame();
    t += DT();
  }
  SetRoadMoving(true);
  isFinished = false;
}

void PlayerCollision::ListFields(FieldList& fields) {
  fields.push_back(MakeField("time", time));
  fields.push_back(MakeField("buyerWaitTime", buyerWaitTime));
  fields.push_back(MakeField("languuWaitTime", languuWaitTime));
  fields.push_back(MakeField("timer", timer));
  fields.push_back(MakeField("counter", counter));
  fields.push_back(MakeField("isFinished", isFinished));
}
