// The fruit's price draw and its material switch.
#include "game/run/Fruit.h"

#include "engine/render/Renderers.h"
#include "game/run/Prices.h"

using namespace engine;

// Draws a price from the fruit's own generator and swaps its shared material, starting with the
// opaque one.
Fruit::Fruit() : random(NewObjectRng()) {}

void Fruit::Start() { changeToOpaque(); }

double Fruit::RandomGaussian(double mean, double stdDev) { return ::RandomGaussian(random, mean, stdDev); }

// Neither argument bounds the price: with 10 and 3, a draw 1.5 deviations low gives 5.5, stored as
// 5.
void Fruit::SetRandomPrice(int min, int max) { price = static_cast<int>(RandomGaussian(min, max)); }

void Fruit::changeToOpaque() { UseMaterial(opaqueMat); }

void Fruit::changeToTransparent() { UseMaterial(transparentMat); }

void Fruit::UseMaterial(const std::shared_ptr<Material>& material) {
  // An unset material keeps the current one.
  if (!material) return;
  if (Renderer* renderer = entity().GetComponent<Renderer>()) renderer->SetSharedMaterial(material);
}

void Fruit::ListFields(FieldList& fields) { fields.push_back(MakeField("price", price)); }
