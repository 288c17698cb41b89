// The project set-up the development editor runs when the game controller is created:
// folders, the version-control files, then the three generators in order.
#pragma once
#include <functional>
#include <string_view>

namespace IO {

// Our editor settings file (in GetPsPath) and the line that makes it show the
// per-asset metadata files to version control.
inline constexpr std::string_view kEditorSettingsFile = "EditorSettings.txt";
inline constexpr std::string_view kVersionControlKey = "versionControl";
inline constexpr std::string_view kVersionControlLine = "versionControl: visible metadata files";

// setGameViewScale is the editor's A::SetGameViewScale (empty: skipped). Outside a
// checkout (no entity family in the extensions folder) nothing runs, after a log line.
void ProjectSetup(const std::function<void()>& setGameViewScale = {});

}  // namespace IO
