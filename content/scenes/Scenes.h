// The scene builders this folder registers: the start-up scene and "Main".
#pragma once

inline constexpr const char* kStartupSceneName = "Startup";
inline constexpr const char* kMainSceneName = "Main";

void RegisterStartupScene();
void RegisterMainScene();
