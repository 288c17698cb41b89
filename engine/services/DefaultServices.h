// The real service set for a data directory: SQLite store, JSON-lines analytics, the
// local social SDK (settings in social.json there) and logging haptics.
#pragma once
#include <filesystem>

#include "engine/services/Services.h"

namespace engine {

ServiceSet MakeDefaultServices(const std::filesystem::path& dataDir);

}  // namespace engine
