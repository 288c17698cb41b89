// The game's sound through the real SDL device of the window mode, with SDL's "disk"
// driver writing what the device plays to a file: the menu's music is heard; while the
// window is unmapped (hidden, as a hidden browser page is) the device plays exact
// silence; mapped again, the music comes back. Skipped when Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "../support/TempDir.h"
#include "WindowHarness.h"

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// The float samples the device wrote between two sizes of its file.
std::vector<float> SamplesBetween(const fs::path& file, uintmax_t from, uintmax_t to) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(std::streamoff(from));
  std::vector<float> out((to - from) / sizeof(float));
  in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size() * sizeof(float)));
  return out;
}

bool Silent(const std::vector<float>& v) {
  return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
}

uintmax_t SizeOf(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file) ? fs::file_size(file, ignored) : 0;
}

// The device's output over about `seconds` from now.
std::vector<float> Listen(const fs::path& file, std::chrono::milliseconds span) {
  const uintmax_t from = SizeOf(file);
  std::this_thread::sleep_for(span);
  return SamplesBetween(file, from, SizeOf(file) / sizeof(float) * sizeof(float));
}

}  // namespace

TEST(WindowEndToEnd, TheDevicePlaysTheMusicAndIsSilentWhileTheWindowIsHidden) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  std::string game = BuiltGamePath();
  ASSERT_TRUE(fs::exists(game)) << game;
  TempDir dir;
  const fs::path log = dir / "game.log", played = dir / "device.f32";

  pid_t xvfb = StartDisplay(dir / "xvfb.log");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  std::string wid;
  pid_t gamePid = -1;
  std::vector<float> shown, hidden, shownAgain;
  if (xvfb > 0) {
    gamePid = Spawn({game, "--seed", "1", "--data-dir", (dir / "data").string()}, log);
    wid = FindGameWindow();
  }
  // A loaded machine delivers the window's events late: each state is waited for (at
  // most 10 s), then heard for 600 ms.
  if (!wid.empty() && WaitFor([&] { return SizeOf(played) > 48000 * sizeof(float); }, 15s)) {
    WaitFor([&] { return !Silent(Listen(played, 300ms)); }, 10s);
    shown = Listen(played, 600ms);
    Shell("xdotool windowunmap --sync " + wid);
    WaitFor([&] { return Silent(Listen(played, 300ms)); }, 10s);
    hidden = Listen(played, 600ms);
    Shell("xdotool windowmap --sync " + wid);
    WaitFor([&] { return !Silent(Listen(played, 300ms)); }, 10s);
    shownAgain = Listen(played, 600ms);
  }
  int gameExit = Stop(gamePid);
  StopDisplay(xvfb);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_DISKAUDIOFILE");

  ASSERT_GT(xvfb, 0) << "Xvfb did not start: " << ReadFile(dir / "xvfb.log");
  ASSERT_FALSE(wid.empty()) << "no window titled Market Road: " << ReadFile(log);
  EXPECT_NE(ReadFile(log).find("sound: disk at 48000 Hz"), std::string::npos) << ReadFile(log);
  ASSERT_GT(shown.size(), 4800u) << "the device played: " << ReadFile(log);
  EXPECT_FALSE(Silent(shown)) << "the menu's music";
  ASSERT_GT(hidden.size(), 4800u) << "a hidden window's device keeps running";
  EXPECT_TRUE(Silent(hidden)) << "hidden: exact silence";
  EXPECT_FALSE(Silent(shownAgain)) << "shown again: the music is back";
  EXPECT_EQ(gameExit, 0);
}
