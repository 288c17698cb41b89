// Template and scene registries: sorted maps from names to builders.
#include "engine/scene/Registry.h"

#include <map>

namespace engine {
namespace {
// Keeps builders in two function-local static maps, made on first use, so Register works during
// static initialisation whatever the order of the files. The transparent std::less<> lets lookups
// take a string_view without building a string.
std::map<std::string, Template, std::less<>>& TemplateMap() {
  static std::map<std::string, Template, std::less<>> m;
  return m;
}
std::map<std::string, SceneBuilder, std::less<>>& SceneMap() {
  static std::map<std::string, SceneBuilder, std::less<>> m;
  return m;
}
}  // namespace

// Registering a path again replaces its earlier template.
void Templates::Register(std::string path, Template build) { TemplateMap()[std::move(path)] = std::move(build); }

const Template* Templates::Find(std::string_view path) {
  auto it = TemplateMap().find(path);
  return it == TemplateMap().end() ? nullptr : &it->second;
}

std::vector<std::string> Templates::InFolder(std::string_view folder) {
  std::string prefix(folder);
  // "Shop" becomes "Shop/", which matches "Shop/House1" but not "Shopping"; an empty folder
  // matches every path.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> out;
  for (auto& [path, _] : TemplateMap())
    if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
  return out;
}

void Scenes::Register(std::string name, SceneBuilder build) { SceneMap()[std::move(name)] = std::move(build); }

// Map nodes stay put, so the pointer survives later registrations; registering the same name again
// changes the builder it points to.
const SceneBuilder* Scenes::Find(std::string_view name) {
  auto it = SceneMap().find(name);
  return it == SceneMap().end() ? nullptr : &it->second;
}

// Names come out sorted, in map order.
std::vector<std::string> Scenes::Names() {
  std::vector<std::string> out;
  for (auto& [name, _] : SceneMap()) out.push_back(name);
  return out;
}

}  // namespace engine
