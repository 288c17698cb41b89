// Languu: a fruit stall. Shows the price of its fruit on its label once it starts and
// is marked while the player is buying at it.
#pragma once
#include "engine/render/TextMesh.h"
#include "game/core/MB.h"

class Languu : public MB {
 public:
  engine::Ref<engine::TextMesh> priceText;
  bool isBought = false;

  // The label reads "$" and the price of the stall's first fruit.
  void Start() override;
  void Setup() {}

  void ListFields(engine::FieldList& fields) override;
};
