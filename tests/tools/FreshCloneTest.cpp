// marketroad-dev setup, then generate, in a fresh clone of the repository leave it clean:
// the committed generated sources and caches are what the generators write.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string Shell(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return "popen failed";
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), pipe)) out += buf.data();
  status = pclose(pipe);
  return out;
}

}  // namespace

TEST(FreshClone, SetupAndGenerateLeaveGitStatusClean) {
  fs::path dev = fs::path(std::getenv("MR_BUILD_DIR")) / "marketroad-dev";
  ASSERT_TRUE(fs::exists(dev)) << "build marketroad-dev first";
  fs::path clone = fs::temp_directory_path() / ("mr-clone-" + std::to_string(::getpid()));
  fs::remove_all(clone);
  int status = 0;
  std::string out = Shell("git clone -q '" + std::string(std::getenv("MR_SOURCE_DIR")) + "' '" + clone.string() + "'", status);
  ASSERT_EQ(status, 0) << out;
  for (const char* step : {"setup", "generate"}) {
    out = Shell("cd '" + clone.string() + "' && '" + dev.string() + "' " + step, status);
    EXPECT_EQ(status, 0) << step << ": " << out;
    EXPECT_EQ(out.find("regenerating"), std::string::npos) << step << ": " << out;
    std::string changes = Shell("git -C '" + clone.string() + "' status --porcelain", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(changes, "") << step << " changed the clone";
  }
  fs::remove_all(clone);
}
