// The autoplay options: the careful player by default, the careless one on request,
// and no autoplay together with a pointer script.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/Options.h"
#include "tests/support/TempDir.h"

namespace {
// Runs the option parser in process on hand-made argument lists. Parse puts a program name in slot
// 0, where argv has it, and returns just the exit code, while the parsed fields land in the
// caller's Options. Here -1 goes with accepted arguments and 2 with a usage error.
int Parse(std::vector<const char*> args, Options& o) {
  args.insert(args.begin(), "marketroad");
  return ParseOptions(static_cast<int>(args.size()), args.data(), o).exitCode;
}
}  // namespace

TEST(AutoplayOptions, StyleAndLevels) {
  Options none, careful, careless;
  EXPECT_EQ(Parse({}, none), -1);
  EXPECT_FALSE(none.autoplay);
  EXPECT_EQ(Parse({"--autoplay", "--levels", "5"}, careful), -1);
  EXPECT_TRUE(careful.autoplay);
  EXPECT_EQ(careful.autoplayStyle, AutoplayStyle::Careful);
  EXPECT_EQ(careful.levels, 5);
  EXPECT_EQ(Parse({"--autoplay=careless"}, careless), -1);
  EXPECT_TRUE(careless.autoplay);
  EXPECT_EQ(careless.autoplayStyle, AutoplayStyle::Careless);
}

TEST(AutoplayOptions, UnknownStyleOrAScriptBesideItIsAUsageError) {
  TempDir dir;
  std::string script = (dir / "a.script").string();
  // The script really exists, so the refusal can't be put down to a missing file.
  std::ofstream(script) << "0 end\n";
  for (std::vector<const char*> args :
       {std::vector<const char*>{"--autoplay=wild"}, {"--autoplay", "--script", script.c_str()}}) {
    Options o;
    EXPECT_EQ(Parse(args, o), 2) << args[0];
  }
}
