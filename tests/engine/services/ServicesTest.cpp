// The process-wide service set and where the data directory is chosen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "engine/services/DataDir.h"
#include "engine/services/Services.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempDir.h"

using namespace engine;

TEST(Services, AccessorsReachTheInstalledSetAndFailWithoutOne) {
  // The set is shared by the whole process, so what an earlier test may have installed is cleared
  // first. An empty set counts as none: Current throws as well.
  Services::Use(ServiceSet{});
  EXPECT_THROW(Services::Current(), ProgrammingError);
  EXPECT_THROW(Services::Prefs(), ProgrammingError);

  FakeServices fakes = MakeFakeServices();
  // Use takes over the set and returns the installed one. The pointers kept in fakes must still
  // name the services it holds.
  ServiceSet& installed = Services::Use(std::move(fakes.set));
  EXPECT_EQ(&Services::Current(), &installed);
  EXPECT_EQ(&Services::Prefs(), fakes.prefs);
  EXPECT_EQ(&Services::Analytics(), fakes.analytics);
  EXPECT_EQ(&Services::Social(), fakes.social);
  EXPECT_EQ(&Services::Haptics(), fakes.haptics);
  Services::Haptics().Vibrate(15);
  EXPECT_EQ(fakes.haptics->vibrations, std::vector<long>{15});

  ServiceSet partial;
  partial.prefs = std::make_unique<FakePreferenceStore>();
  // Replaces the whole set. Each accessor depends on its own service alone, so Prefs works while
  // Analytics throws.
  Services::Use(std::move(partial));
  EXPECT_NO_THROW(Services::Prefs());
  EXPECT_THROW(Services::Analytics(), ProgrammingError);
  // Leaves nothing installed for the tests that run later.
  Services::Use(ServiceSet{});
}

TEST(DataDir, OptionThenXdgDataHomeThenHome) {
  struct Case {
    const char* option;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The option is taken as it stands, even when relative, with no folder added. A relative XDG
  // value is ignored in favour of home, and with all three empty the result is relative to the
  // working directory.
  const Case cases[] = {
      {"/games/mr", "/xdg", "/home/ana", "/games/mr"},
      {"relative/dir", "/xdg", "/home/ana", "relative/dir"},
      {"", "/xdg", "/home/ana", "/xdg/marketroad"},
      {"", "", "/home/ana", "/home/ana/.local/share/marketroad"},
      {"", "not/absolute", "/home/ana", "/home/ana/.local/share/marketroad"},
      {"", "", "", "marketroad"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseDataDir(c.option, c.xdg, c.home), std::filesystem::path(c.expected))
        << c.option << " | " << c.xdg << " | " << c.home;
  }
}

TEST(DataDir, ResolvingCreatesTheDirectory) {
  TempDir dir;
  const char* saved = getenv("XDG_DATA_HOME");
  // Copied, because setenv may invalidate the pointer from getenv. nullopt records that the
  // variable was unset, which is not the same as empty.
  std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
  std::filesystem::path fromEnv = ResolveDataDir("");
  // Neither "a" nor "b" exists yet, so both levels must be created.
  std::filesystem::path fromOption = ResolveDataDir((dir / "a" / "b").string());
  // The environment is put back before any check, so a failed one cannot leak the changed variable
  // into other tests.
  if (previous) {
    setenv("XDG_DATA_HOME", previous->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(fromEnv, dir / "xdg" / "marketroad");
  EXPECT_TRUE(std::filesystem::is_directory(fromEnv));
  EXPECT_TRUE(std::filesystem::is_directory(fromOption));
}
