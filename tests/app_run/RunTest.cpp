// The built program as a developer runs it: headless runs leave a valid store;
// bad command lines and scripts exit with 2 and a message.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/ShellRun.h"
#include "../support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// The exit code and what the program wrote to stderr (its stdout is dropped).
ShellResult RunProgram(const std::string& args) { return RunShell(GameCommand(args) + " 2>&1 >/dev/null"); }
}  // namespace

TEST(Program, HeadlessRunLeavesAValidStore) {
  TempDir dir;
  ShellResult r = RunProgram("--headless --frames 120 --data-dir " + dir.path().string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  fs::path store = dir.path() / "prefs.sqlite3";
  ASSERT_TRUE(fs::exists(store));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  char* error = nullptr;
  char** rows = nullptr;
  int nrow = 0, ncol = 0;
  EXPECT_EQ(sqlite3_get_table(db, "PRAGMA integrity_check", &rows, &nrow, &ncol, &error), SQLITE_OK);
  ASSERT_EQ(nrow, 1);
  EXPECT_STREQ(rows[1], "ok");
  sqlite3_free_table(rows);
  sqlite3_close(db);
}

TEST(Program, BadCommandLinesExitWithUsage) {
  for (const char* args : {"--frames x", "--bogus", "--headless --scene no-such-scene --frames 1"}) {
    ShellResult r = RunProgram(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_FALSE(r.output.empty()) << args;
  }
}

TEST(Program, MalformedScriptNamesItsLine) {
  TempDir dir;
  fs::path script = dir.path() / "bad.script";
  std::ofstream(script) << "# a comment\n10 down 100 200\n12 wiggle 1 2\n";
  ShellResult r = RunProgram("--headless --data-dir " + dir.path().string() + " --script " + script.string());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("line 3: unknown event 'wiggle'"), std::string::npos) << r.output;
}

TEST(Program, ScriptEndStopsTheRunAndScreenshotIsWritten) {
  TempDir dir;
  fs::path script = dir.path() / "end.script";
  std::ofstream(script) << "5 down 270 480\n6 up 270 480\n20 end\n";
  fs::path shot = dir.path() / "shot.png";
  ShellResult r = RunProgram("--headless --data-dir " + dir.path().string() + " --script " + script.string() +
                             " --screenshot " + shot.string() + " --at-frame 10");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[8] = {};
  png.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// A headless run without a picture opens neither SDL nor a GL library, so none of the
// windowing, audio and desktop-bus libraries they bring are mapped (they cost a few
// milliseconds of every run). The dynamic loader's own log lists every library it starts.
TEST(Program, HeadlessRunMapsNoWindowAudioOrBusLibrary) {
  TempDir dir;
  ShellResult r = RunShell("LD_DEBUG=libs " + GameCommand("--headless --frames 3 --data-dir " + dir.path().string()) +
                           " 2>&1 >/dev/null");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::vector<std::string> started;  // the path of each library whose initialiser ran
  for (size_t at = r.output.find("calling init: "); at != std::string::npos;
       at = r.output.find("calling init: ", at + 1))
    started.push_back(r.output.substr(at + 14, r.output.find('\n', at) - at - 14));
  ASSERT_FALSE(started.empty()) << "the loader wrote no log";
  for (const std::string& path : started)
    for (const char* lib : {"libSDL2", "libX11", "libxcb", "libwayland", "libpulse", "libasound", "libdbus",
                            "libsystemd", "libEGL", "libGL"})
      EXPECT_EQ(path.find(lib), std::string::npos) << path;
}
