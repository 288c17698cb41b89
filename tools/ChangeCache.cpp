// The generators' change detection: cached copies of their sources in the data folder,
// each under its generator's name.
#include "engine/core/Log.h"
#include "tools/Generators.h"
#include "tools/IO.h"

namespace IO {

bool SourceChanged(std::string_view generator, const std::string& source) {
  std::string cache = GetDataPath() + std::string(generator);
  if (IsFileExists(cache) && ReadFile(cache) == source) return false;
  engine::Log::Info(std::string(generator) + ": its source changed; regenerating");
  CrtFile(cache, source);
  return true;
}

}  // namespace IO
