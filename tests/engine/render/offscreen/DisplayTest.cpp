// Headless display: a context with no X server, a frame of the game's size, PNG capture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Display.h"
#include "engine/render/gl/GL.h"

namespace engine {
namespace {

TEST(HeadlessDisplay, ClearsAndCapturesFrameOfGameSizeWithoutX) {
  unsetenv("DISPLAY");
  auto display = CreateHeadlessDisplay({.width = 64, .height = 32});
  EXPECT_TRUE(display->ReadFrame().empty());  // nothing made before a picture is asked for
  ASSERT_TRUE(display->BeginRender());
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 64, 8);  // bottom quarter green: checks the row order of the read-back
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  display->Present();
  auto px = display->ReadFrame();
  ASSERT_EQ(px.size(), 64u * 32 * 4);
  EXPECT_EQ(px[0], 255);  // top-left red
  EXPECT_EQ(px[1], 0);
  size_t bottom = (31 * 64) * 4;
  EXPECT_EQ(px[bottom], 0);  // bottom-left green
  EXPECT_EQ(px[bottom + 1], 255);
  auto path = std::filesystem::temp_directory_path() / "mr_display_test.png";
  EXPECT_TRUE(display->Capture(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
