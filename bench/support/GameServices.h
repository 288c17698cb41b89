// The real services over a benchmark's own data folder in the temporary directory, with
// the game's content registered, input reset to the 540×960 screen and every source seeded.
#pragma once
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/services/DefaultServices.h"
#include "engine/services/Services.h"

inline void UseGameServices(const std::string& folder) {
  static const auto dir = [&] {
    auto d = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(d);
    return d;
  }();
  engine::Services::Use(engine::MakeDefaultServices(dir));
  engine::Log::SetEcho(false);
  engine::SeedAll(1);
  RegisterContent();
  engine::Input::Reset();
  engine::Input::SetScreenSize(540, 960);
}
