// Fruit: one fruit on a stall or in the player's arms. Holds its price (all fruit of a
// stall share one), its own generator for the Gaussian price draw, and the opaque and
// see-through materials it switches between.
#pragma once
#include <memory>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "game/core/MB.h"

class Fruit : public MB {
 public:
  int price = 0;
  engine::Rng random;
  std::shared_ptr<engine::Material> transparentMat;  // scene-set
  std::shared_ptr<engine::Material> opaqueMat;       // scene-set

  Fruit();

  // A fruit becomes opaque when first activated.
  void Start() override;

  double RandomGaussian(double mean, double stdDev);
  // price := the draw around `min` with deviation `max`, truncated toward zero.
  void SetRandomPrice(int min, int max);
  int GetPrice() const { return price; }
  void SetPrice(int newPrice) { price = newPrice; }

  void changeToOpaque();
  void changeToTransparent();

  void ListFields(engine::FieldList& fields) override;

 private:
  void UseMaterial(const std::shared_ptr<engine::Material>& material);
};
