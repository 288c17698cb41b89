// The project paths: the development host's folder names mapped onto our tree, in one
// table. The main folder is the repository root, so "Assets/" is the root itself.
#include <string_view>

#include "tools/IO.h"

namespace IO {

namespace {

struct ProjectPath {
  std::string_view name;     // the development host's name for it
  std::string_view ourPath;  // relative to the root; folders end with "/"
};

constexpr ProjectPath kPaths[] = {
    {"Assets/", ""},
    {"ProjectSettings/", "tools/settings/"},
    {"Scripts/Other/Extentions/", "toolkit/extensions/"},
    {"Scripts/Other/Data/", "toolkit/data/"},
    {"Scripts/Other/Tools/VectorColorQuaternion/", "toolkit/vector_color_quaternion/"},
    {"Scripts/Other/Editor/", "tools/editor/"},
    {"Resources/UI/", "content/ui/"},
    {"Build/", "build/"},
    {"Scripts/Main/Enum", "game/Enum.h"},
    {"Scripts/Other/Extentions/ExtensionEnum", "game/ExtensionEnum.h"},
};

std::string Map(std::string_view name) {
  for (const ProjectPath& p : kPaths)
    if (p.name == name) return GetCurPath() + std::string(p.ourPath);
  return GetCurPath();
}

}  // namespace

std::string GetCurPath() { return Root() + "/"; }
std::string GetAssPath() { return Map("Assets/"); }
std::string GetMainPath() { return IsDirExists(GetAssPath()) ? GetAssPath() : ""; }
std::string GetPsPath() { return Map("ProjectSettings/"); }
std::string GetExtPath() { return Map("Scripts/Other/Extentions/"); }
std::string GetDataPath() { return Map("Scripts/Other/Data/"); }
std::string GetVectorPath() { return Map("Scripts/Other/Tools/VectorColorQuaternion/"); }
std::string GetEditorPath() { return Map("Scripts/Other/Editor/"); }
std::string GetUiPath() { return Map("Resources/UI/"); }
std::string GetBuildPath() { return Map("Build/"); }
std::string GetEnumPath() { return Map("Scripts/Main/Enum"); }
std::string GetEnumOutPath() { return Map("Scripts/Other/Extentions/ExtensionEnum"); }

}  // namespace IO
