// The set-up sequence, in its fixed order; each step leaves a project already in shape
// untouched, so running it over a clean checkout changes nothing.
#include "tools/Setup.h"

#include <string>

#include "engine/core/Log.h"
#include "tools/Generators.h"
#include "tools/IO.h"

namespace IO {

namespace {

void CheckGitignore() {
  if (IsFileExists(".gitignore")) return;
  engine::Log::Info("ProjectSetup: .gitignore is missing; written from the template");
  CrtFile(".gitignore", ReadFile(GetDataPath() + "gitignore"));
}

void CheckVersionControlLine() {
  std::string file = GetPsPath() + std::string(kEditorSettingsFile);
  std::string text = ReadFile(file);
  if (text.find(kVersionControlLine) != std::string::npos) return;
  engine::Log::Info("ProjectSetup: " + file + " now shows the metadata files to version control");
  if (text.find(std::string(kVersionControlKey) + ":") != std::string::npos)
    SetMetaLine(file, kVersionControlKey, kVersionControlLine);
  else  // a missing key would never be set by replacing it
    CrtFile(file, text + std::string(kVersionControlLine) + "\n");
}

}  // namespace

void ProjectSetup(const std::function<void()>& setGameViewScale) {
  // Run from anywhere but a checkout, the generators would fill that folder with
  // sources made from empty text.
  if (!IsFileExists(GetExtPath() + "ExtensionEntity.h")) {
    engine::Log::Warning("ProjectSetup: " + GetCurPath() +
                         " is not a Market Road checkout (run from the repository root); set-up skipped");
    return;
  }
  if (setGameViewScale) setGameViewScale();
  CheckCrtDir(GetBuildPath());
  CheckGitignore();
  CheckVersionControlLine();
  ExtensionEntityRb();
  ExtensionEntity();
  ExtensionEnum();
}

}  // namespace IO
