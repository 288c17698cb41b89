// marketroad-dev setup, then generate, in a fresh clone of the repository leave it clean:
// the committed generated sources and caches are what the generators write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/ShellRun.h"

namespace fs = std::filesystem;

TEST(FreshClone, SetupAndGenerateLeaveGitStatusClean) {
  fs::path dev = fs::path(std::getenv("MR_BUILD_DIR")) / "marketroad-dev";
  ASSERT_TRUE(fs::exists(dev)) << "build marketroad-dev first";
  // An unpacked source archive has no history to clone from.
  if (RunShell("git -C " + Quoted(std::getenv("MR_SOURCE_DIR")) + " rev-parse --git-dir >/dev/null 2>&1").exitCode != 0)
    GTEST_SKIP() << "the sources are not a git checkout";
  fs::path clone = fs::temp_directory_path() / ("mr-clone-" + std::to_string(::getpid()));
  fs::remove_all(clone);
  ShellResult cloned =
      RunShell("git clone -q " + Quoted(std::getenv("MR_SOURCE_DIR")) + " " + Quoted(clone.string()) + " 2>&1");
  ASSERT_EQ(cloned.exitCode, 0) << cloned.output;
  for (const char* step : {"setup", "generate"}) {
    ShellResult ran = RunShell("cd " + Quoted(clone.string()) + " && " + Quoted(dev.string()) + " " + step + " 2>&1");
    EXPECT_EQ(ran.exitCode, 0) << step << ": " << ran.output;
    EXPECT_EQ(ran.output.find("regenerating"), std::string::npos) << step << ": " << ran.output;
    ShellResult changes = RunShell("git -C " + Quoted(clone.string()) + " status --porcelain 2>&1");
    EXPECT_EQ(changes.exitCode, 0);
    EXPECT_EQ(changes.output, "") << step << " changed the clone";
  }
  fs::remove_all(clone);
}
