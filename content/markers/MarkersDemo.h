// The markers demo scene "markers-demo": rivals on a field around a stand-in player,
// some in view with their screen markers, some out of view with edge pointers.
#pragma once

inline constexpr const char* kMarkersDemoSceneName = "markers-demo";

void RegisterMarkersDemo();
