// Where the game keeps its saved data, event log and remote configuration: the
// --data-dir option, else $XDG_DATA_HOME/marketroad, else ~/.local/share/marketroad.
#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// The data directory chosen from the option value and the environment's values
// (each empty when absent). A relative XDG_DATA_HOME is ignored, as the XDG rules
// say; with neither variable usable the current directory's "marketroad" is used.
std::filesystem::path ChooseDataDir(std::string_view optionValue, std::string_view xdgDataHome, std::string_view home);

// ChooseDataDir with this process's environment, creating the directory (mode 0700)
// when it is missing. A directory that cannot be created is reported in one log line and still
// returned: the services then fall back to running without saved files.
std::filesystem::path ResolveDataDir(std::string_view optionValue);

}  // namespace engine
