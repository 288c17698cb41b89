// PlayerCollision: turns the contacts of the character's trigger volume into trades,
// by the other volume's tag: "Languu" buys fruit one at a time while the budget
// allows and pays the stall, "Buyer" hands the top fruit over and is paid, a
// "Pedestrian" knocks the carried fruit off, "Finish" completes the level. Also lays
// out the fruit in the holder and flies the money items. Seconds; world units.
//
// counter, timer and fruitPrices are shared by every stall and buyer inside at once.
// fruitPrices (with fruitStalls beside it) holds the fruit taken and not yet paid for:
// a stall is paid for its own fruit at its own price, a next fruit is taken only when
// the budget covers it and everything still unpaid, so buying never goes below zero,
// and each fruit is paid exactly once (leaving a stall pays what is left of it).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Routine.h"
#include "game/core/MB.h"

class Buyer;
class TileGenerator;
namespace engine {
class Collider;
}

class PlayerCollision : public MB {
 public:
  const engine::Template* Dollar = nullptr;  // scene-set: the money item
  float time = 2;                            // between two fruit taken at a stall
  float buyerWaitTime = 2;                   // road kept still after a buyer is served
  float languuWaitTime = 2;                  // end mark of the wait after paying a stall
  bool finishedSpawningFruit = false;
  std::vector<engine::Ref<engine::Entity>> allDollars;
  std::vector<int> fruitPrices;                          // unpaid fruit, in the order taken
  std::vector<engine::Ref<engine::Entity>> fruitStalls;  // the stall volume of each
  std::map<int, std::string> visited;
  engine::Ref<engine::Entity> fruitHolder;
  float timer = 0;
  bool isFinished = false;
  bool isOneTime = false;
  int counter = 0;

  void Awake() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void ListFields(engine::FieldList& fields) override;

 private:
  void OnFinish();
  void OnLanguu(engine::Entity& stall);
  void OnPedestrian(engine::Entity& pedestrian);
  void OnBuyer(Buyer& buyer, engine::Entity& volume);
  void HandOver(Buyer& buyer, engine::Transform& holder);
  void WaitAfterBuyer();
  bool CanAffordNext(engine::Entity& stall) const;
  int UnpaidTotal() const;
  void TakeFruit(engine::Entity& fruit);
  void PayLanguu(engine::Entity& stall, bool inside);
  void GetPaidByBuyer(Buyer& buyer, engine::Entity& volume);
  engine::Entity* MakeMoneyItem(engine::Transform& from, engine::Vec3 localPosition, engine::Transform& to,
                                const std::string& label);
  void LayOutFruit();
  void SendMoneyItems();
  engine::Routine Fly(engine::Ref<engine::Entity> item, engine::Ref<engine::Entity> target, float duration,
                      engine::Vec3 offset, bool isBuyerItem);
  void SetRoadMoving(bool moving);
  engine::Transform* Holder() const;

  engine::Ref<TileGenerator> road_;  // the road whose movement the trades hold back
};
