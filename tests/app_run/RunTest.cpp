// The built program as a developer runs it: headless runs leave a valid store;
// bad command lines and scripts exit with 2 and a message.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
std::string Binary() {
  const char* dir = std::getenv("MR_BUILD_DIR");
  return std::string(dir ? dir : ".") + "/marketroad";
}

struct Outcome {
  int exitCode;
  std::string err;
};

Outcome RunProgram(const std::string& args) {
  fs::path errFile = fs::temp_directory_path() / ("mr_err_" + std::to_string(::getpid()));
  std::string cmd = "SDL_VIDEODRIVER=offscreen " + Binary() + " " + args + " >/dev/null 2>" + errFile.string();
  int status = std::system(cmd.c_str());
  std::ifstream in(errFile);
  std::string err((std::istreambuf_iterator<char>(in)), {});
  fs::remove(errFile);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "mr_run_XXXXXX").string();
    path = ::mkdtemp(t.data());
  }
  ~TempDir() { fs::remove_all(path); }
};
}  // namespace

TEST(Program, HeadlessRunLeavesAValidStore) {
  TempDir dir;
  Outcome r = RunProgram("--headless --frames 120 --data-dir " + dir.path.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  fs::path store = dir.path / "prefs.sqlite3";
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
    Outcome r = RunProgram(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

TEST(Program, MalformedScriptNamesItsLine) {
  TempDir dir;
  fs::path script = dir.path / "bad.script";
  std::ofstream(script) << "# a comment\n10 down 100 200\n12 wiggle 1 2\n";
  Outcome r = RunProgram("--headless --data-dir " + dir.path.string() + " --script " + script.string());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find(":3:"), std::string::npos) << r.err;
}

TEST(Program, ScriptEndStopsTheRunAndScreenshotIsWritten) {
  TempDir dir;
  fs::path script = dir.path / "end.script";
  std::ofstream(script) << "5 down 270 480\n6 up 270 480\n20 end\n";
  fs::path shot = dir.path / "shot.png";
  Outcome r = RunProgram("--headless --data-dir " + dir.path.string() + " --script " + script.string() +
                     " --screenshot " + shot.string() + " --at-frame 10");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[8] = {};
  png.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}
