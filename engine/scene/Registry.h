// Registries filled by content code: templates by resource path ("Main/Bot") and
// scene builders by name ("Main"). A template builds a fresh entity tree.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Entity;
class World;
using Template = std::function<Entity&(World&)>;
using SceneBuilder = std::function<void(World&)>;

namespace Templates {
void Register(std::string path, Template build);
const Template* Find(std::string_view path);  // null when unknown
// Paths directly or indirectly inside a folder ("Shop" holds "Shop/House1"), sorted.
std::vector<std::string> InFolder(std::string_view folder);
}  // namespace Templates

namespace Scenes {
void Register(std::string name, SceneBuilder build);
const SceneBuilder* Find(std::string_view name);
std::vector<std::string> Names();
}  // namespace Scenes

}  // namespace engine
