// A careful player for whole-level runs: plays "Main" headless from a seed in the same
// frame loop as the built game, deciding each frame's pointer input from what stands on
// the road, and records that input as a pointer script the game can replay.
#pragma once
#include <cstdint>
#include <string>

struct PlayedLevel {
  bool completed = false;
  bool gameOver = false;
  int budget = 0;      // money held when the level ended
  std::string script;  // the input, one event a line
};

// Taps PLAY, then holds one press and steers: to the cheaper stall of a stretch for as
// much fruit as the buyers ahead take at a higher price, to the best-paying buyer, and
// clear of pedestrians while carrying fruit. Ends a second after the level is over.
PlayedLevel PlayCarefully(uint64_t seed, int maxFrames = 6000);
