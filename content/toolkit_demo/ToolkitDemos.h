// The toolkit's demo scenes: "road-demo" (a random road built from road pieces) and
// "level-demo" (a level read from a painted texture, built from blocks), and the
// "Main/Effect" template that Crt::Effect makes (a short coloured burst).
#pragma once
#include "engine/math/Color.h"

namespace toolkit_demo {

inline constexpr const char* kRoadSceneName = "road-demo";
inline constexpr const char* kLevelSceneName = "level-demo";
inline constexpr const char* kEffectTemplatePath = "Main/Effect";

// The road: cell count, straight cells at the start and the end, grid units in metres.
inline constexpr int kRoadCells = 28;
inline constexpr int kRoadStartStraight = 3;
inline constexpr int kRoadEndStraight = 2;
inline constexpr float kRoadCellSize = 2.0f;     // horizontal size of one grid cell
inline constexpr float kRoadLevelHeight = 1.0f;  // height of one level step

inline constexpr engine::Color kRoadSky = engine::Color::Bytes(158, 204, 240);
inline constexpr engine::Color kAsphalt = engine::Color::Bytes(78, 82, 94);
inline constexpr engine::Color kKerb = engine::Color::Bytes(236, 236, 228);
inline constexpr engine::Color kGrass = engine::Color::Bytes(120, 186, 98);
inline constexpr engine::Color kPillar = engine::Color::Bytes(196, 184, 166);
inline constexpr engine::Color kStartGate = engine::Color::Bytes(70, 200, 110);
inline constexpr engine::Color kFinishGate = engine::Color::Bytes(232, 70, 64);

// The level atlas: its border and empty colours, and the cell colours painted into it.
inline constexpr engine::Color kLevelBorder = engine::Color::Bytes(0, 0, 0);
inline constexpr engine::Color kLevelEmpty = engine::Color::Bytes(255, 255, 255);
inline constexpr engine::Color kLevelWall = engine::Color::Bytes(92, 104, 140);
inline constexpr engine::Color kLevelFloor = engine::Color::Bytes(232, 206, 150);
inline constexpr engine::Color kLevelRed = engine::Color::Bytes(230, 72, 60);
inline constexpr engine::Color kLevelGreen = engine::Color::Bytes(80, 190, 90);
inline constexpr engine::Color kLevelBlue = engine::Color::Bytes(60, 130, 230);
inline constexpr engine::Color kLevelYellow = engine::Color::Bytes(250, 206, 50);
inline constexpr engine::Color kLevelSky = engine::Color::Bytes(40, 52, 78);
inline constexpr engine::Color kLevelGround = engine::Color::Bytes(64, 78, 104);
// Which of the atlas's levels the scene builds (counted from 1).
inline constexpr int kDemoLevel = 1;

}  // namespace toolkit_demo

// Registers both scenes and the "Main/Effect" template; safe to call more than once.
void RegisterToolkitDemos();
