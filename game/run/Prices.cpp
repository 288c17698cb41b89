// Seeding of the per-object generators of the price model.
#include "game/run/Prices.h"

#include <cstdint>

engine::Rng NewObjectRng() { return engine::Rng(static_cast<uint32_t>(engine::Guid::NewGuid().HashCode())); }
