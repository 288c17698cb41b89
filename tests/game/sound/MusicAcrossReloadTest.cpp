// The music lives outside the scene: the real game from its start-up scene through the
// menu and a replay (a reload of "Main") sounds exactly like the loop played without
// any scene at all, so the reload neither restarts nor jumps it.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/A.h"
#include "game/core/GameController.h"
#include "tests/game/sound/SoundOutput.h"
#include "tests/support/game/GameHarness.h"

namespace {

TEST(MusicAcrossReload, AReplayNeitherRestartsNorJumpsTheMusic) {
  GameHarness game;
  engine::Services::Prefs().SetInt(kIsSoundKey, 0);  // the music alone
  SoundOutput sound;
  std::vector<float> heard;
  auto frame = [&] {
    game.Step();
    std::vector<float> block = sound.Frame();
    heard.insert(heard.end(), block.begin(), block.end());
  };
  game.Load("Startup");
  for (int i = 0; i < 600 && game.world().sceneName() != "Main"; ++i) frame();
  ASSERT_EQ(game.world().sceneName(), "Main");
  for (int i = 0; i < 90; ++i) frame();
  GameController* before = game.world().FindObjectOfType<GameController>();
  A::Replay(0);
  size_t reloadAt = 0;
  for (int i = 0; i < 10 && !reloadAt; ++i) {
    frame();
    if (game.world().FindObjectOfType<GameController>() != before) reloadAt = heard.size();
  }
  ASSERT_GT(reloadAt, 0u) << "the scene reloaded";
  for (int i = 0; i < 90; ++i) frame();

  engine::Mixer alone(MakeGameSounds(), MakeGameMusic());
  alone.Post({engine::MixerCommand::Kind::SoundOn, false});
  std::vector<float> expected(heard.size());
  for (size_t at = 0; at < expected.size(); at += 800) alone.Render(expected.data() + at, 800);
  EXPECT_EQ(heard, expected) << "the same loop, sample for sample, across the reload";

  // The step across the frame of the reload is no larger than the music's own steps.
  float largestStep = 0;
  for (size_t i = 1; i < heard.size(); ++i) largestStep = std::max(largestStep, std::fabs(heard[i] - heard[i - 1]));
  const size_t edge = reloadAt - 800;  // the first sample rendered after the reload's frame began
  EXPECT_LE(std::fabs(heard[edge] - heard[edge - 1]), largestStep);
  EXPECT_GT(largestStep, 0) << "the music was playing";
}

}  // namespace
