// The bots demo scene "bots-demo": rivals wandering a fenced market square with their
// follow-name labels, a player stand-in in the middle, and both leaderboards (HUD and
// result) ranking everyone by the distance walked so far. Run it with
// `marketroad --scene bots-demo`.
#pragma once

inline constexpr const char* kBotsDemoSceneName = "bots-demo";

// Registers the scene; safe to call more than once.
void RegisterBotsDemo();
