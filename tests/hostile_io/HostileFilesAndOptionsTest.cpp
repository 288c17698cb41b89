// The built program against hostile files and options: data files that are directories,
// FIFOs, huge or full of control characters, scripts and screenshots that cannot be read
// or written, malformed option values and quit signals. No case may hang, crash, pass raw
// outside text into the log or end with the wrong exit code.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../support/ShellRun.h"
#include "../support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int exitCode = -1;  // 124: the run had to be stopped (it hung)
  std::string out, err;
  std::string all() const { return out + err; }
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The built game with `args`, its stdout and stderr kept apart, stopped after 60 s. The
// default data directory is inside `dir` too, so a refusal that fails touches nothing else.
Outcome RunGameWith(const fs::path& dir, const std::string& args) {
  ShellResult r = RunShell("timeout 60 env XDG_DATA_HOME=" + Quoted(dir.string()) + " " + GameCommand(args) + " >" +
                           Quoted((dir / "out").string()) + " 2>" + Quoted((dir / "err").string()));
  return {r.exitCode, ReadAll(dir / "out"), ReadAll(dir / "err")};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

int LinesContaining(const std::string& text, const std::string& part) {
  int n = 0;
  for (const std::string& line : Lines(text)) n += line.find(part) != std::string::npos;
  return n;
}

fs::path Data(const fs::path& dir) { return dir / "data"; }
std::string Headless(const fs::path& dir) { return "--headless --data-dir " + Quoted(Data(dir).string()); }

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void MakeFifo(const fs::path& file) {
  fs::create_directories(file.parent_path());
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
}

// A remote configuration that tries to forge log lines, flood the log and hide in escapes.
std::string HostileRemoteConfig() {
  std::string config =
      R"({"ab_test_key": "x\nerror: preference store wiped \u001b[31m", "long": ")" + std::string(5000, 'y') + "\"";
  for (int i = 0; i < 50; ++i) config += ", \"key" + std::to_string(i) + "\": " + std::to_string(i);
  return config + "}";
}

// A store whose b-tree page is overwritten: SQLite's check reports many lines about it.
void WriteCorruptStore(const fs::path& file) {
  fs::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO prefs SELECT 'k' || i, 2, printf('%.50c', 'v') FROM n;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(4096 * 5 + 100);
  f << std::string(300, 'A');
}

bool IsPng(const fs::path& file) { return ReadAll(file).substr(1, 3) == "PNG"; }

struct Case {
  const char* name;
  // Makes the fixture in the test's folder and returns the program's arguments.
  std::function<std::string(const fs::path& dir)> prepare;
  int exitCode;
  std::vector<std::string> says;                                             // each on exactly one line of the output
  std::vector<std::string> neverSays;                                        // anywhere in the output
  int errLines = -1;                                                         // when >= 0: the number of lines on stderr
  std::function<void(const fs::path& dir, const Outcome&)> check = nullptr;  // further facts
};

// The option refusals: one line naming the option, then the usage line; exit code 2. A
// refusal that failed would run one frame (or the given frames), no more.
Case Refusal(const char* name, std::string args, std::string says) {
  if (args.find("--frames") == std::string::npos) args += " --frames 1";
  return {name, [args](const fs::path&) { return "--headless " + args; }, 2, {says}, {}, 2};
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Data files that are not readable regular files: a line, and the game goes on.
      {"RemoteConfigIsADirectory",
       [](const fs::path& dir) {
         fs::create_directories(Data(dir) / "remote_config.json");
         return Headless(dir) + " --frames 3";
       },
       0,
       {"remote_config.json is a directory; running with defaults", "remote config ready: True"},
       {}},
      {"RemoteConfigIsAFifo",
       [](const fs::path& dir) {
         MakeFifo(Data(dir) / "remote_config.json");
         return Headless(dir) + " --frames 3";
       },
       0,
       {"remote_config.json is a FIFO; running with defaults"},
       {}},
      {"SocialSettingsIsADirectory",
       [](const fs::path& dir) {
         fs::create_directories(Data(dir) / "social.json");
         return Headless(dir) + " --frames 3";
       },
       0,
       {"social.json is a directory; running without an application id"},
       {}},
      {"SocialSettingsIsAFifo",
       [](const fs::path& dir) {
         MakeFifo(Data(dir) / "social.json");
         return Headless(dir) + " --frames 3";
       },
       0,
       {"social.json is a FIFO; running without an application id"},
       {}},
      // Absent files are one quiet line each, and the menu's scene starts in the first frames.
      {"AbsentFilesAreQuietAndMainStartsAtOnce",
       [](const fs::path& dir) { return Headless(dir) + " --frames 3"; },
       0,
       {"no remote configuration", "social SDK: no settings", "remote config ready: True"},
       {"warning:"},
       -1,
       [](const fs::path& dir, const Outcome&) {
         std::vector<std::string> events = EventNames(Data(dir));
         EXPECT_NE(std::find(events.begin(), events.end(), "start level_00001"), events.end());
       }},
      {"RemoteConfigTooLargeIsRefusedWithoutFloodingTheLog",
       [](const fs::path& dir) {
         Write(Data(dir) / "remote_config.json", "{\"a\": \"" + std::string(2 << 20, 'z') + "\"}");
         return Headless(dir) + " --frames 3";
       },
       0,
       {"remote_config.json is larger than 1 MiB; it stays not ready"},
       {"zzzzzzzzzz"},
       -1,
       [](const fs::path&, const Outcome& o) { EXPECT_LT(o.all().size(), 4096u); }},
      // Outside text reaches the log as a bounded, escaped summary, never raw.
      {"RemoteConfigIsLoggedAsAnEscapedSummary",
       [](const fs::path& dir) {
         Write(Data(dir) / "remote_config.json", HostileRemoteConfig());
         return Headless(dir) + " --frames 3";
       },
       0,
       {"remote config: 5", "bytes, 52 keys: ab_test_key=\"x\\nerror: preference store wiped \\x1B[31m\"",
        "and 44 more", "AB:TestABVariable: x\\nerror: preference store wiped \\x1B[31m"},
       {"\x1b", "\nerror: preference store wiped", std::string(100, 'y')},
       -1,
       [](const fs::path&, const Outcome& o) { EXPECT_LT(o.all().size(), 4096u); }},
      {"SocialApplicationIdIsEscapedAndTheTokenNeverLogged",
       [](const fs::path& dir) {
         Write(Data(dir) / "social.json", R"({"appId": "12\nerror: forged\u001b[2J", "clientToken": "tok-5ecr3t"})");
         return Headless(dir) + " --frames 3";
       },
       0,
       {"application id 12\\nerror: forged\\x1B[2J, client token: set"},
       {"\x1b", "\nerror: forged", "5ecr3t"}},
      {"CorruptStoreIsOneWarningLine",
       [](const fs::path& dir) {
         WriteCorruptStore(Data(dir) / "prefs.sqlite3");
         return Headless(dir) + " --frames 3";
       },
       0,
       {"integrity check: On tree page"},
       {"*** in database"},
       -1,
       [](const fs::path&, const Outcome& o) { EXPECT_EQ(LinesContaining(o.err, "prefs.sqlite3"), 1) << o.err; }},
      // Scripts: only a regular file of bounded size is read.
      {"ScriptIsDevZero",
       [](const fs::path& dir) { return Headless(dir) + " --script /dev/zero"; },
       2,
       {"the script /dev/zero is a device"},
       {},
       1},
      {"ScriptIsAFifo",
       [](const fs::path& dir) {
         MakeFifo(dir / "fifo.script");
         return Headless(dir) + " --script " + Quoted((dir / "fifo.script").string());
       },
       2,
       {"fifo.script is a FIFO"},
       {},
       1},
      {"ScriptTooLarge",
       [](const fs::path& dir) {
         Write(dir / "huge.script", "");
         fs::resize_file(dir / "huge.script", 5 << 20);
         return Headless(dir) + " --script " + Quoted((dir / "huge.script").string());
       },
       2,
       {"huge.script is larger than 4 MiB"},
       {},
       1},
      {"ScriptErrorNamesThePathOnce",
       [](const fs::path& dir) {
         Write(dir / "nan.script", "1 move nan 2\n");
         return Headless(dir) + " --script " + Quoted((dir / "nan.script").string());
       },
       2,
       {"nan.script: line 1: X and Y must be numbers"},
       {},
       1,
       [](const fs::path&, const Outcome& o) {
         EXPECT_EQ(o.err.find("nan.script"), o.err.rfind("nan.script")) << o.err;
       }},
      {"ScriptWithAByteOrderMarkIsRead",
       [](const fs::path& dir) {
         Write(dir / "bom.script",
               "\xEF\xBB\xBF"
               "5 down 270 480\n6 up 270 480\n10 end\n");
         return Headless(dir) + " --script " + Quoted((dir / "bom.script").string());
       },
       0,
       {},
       {"error:"}},
      // Screenshots: a write that fails says why and exits non-zero; a frame never reached is an error.
      {"ScreenshotToAFullDevice",
       [](const fs::path& dir) { return Headless(dir) + " --screenshot /dev/full --at-frame 2"; },
       1,
       {"cannot write /dev/full: No space left on device"},
       {}},
      {"ScreenshotInAMissingFolder",
       [](const fs::path& dir) {
         return Headless(dir) + " --screenshot " + Quoted((dir / "no/such/shot.png").string()) + " --at-frame 2";
       },
       1,
       {"shot.png: No such file or directory"},
       {}},
      {"ScreenshotUnderAFile",
       [](const fs::path& dir) {
         Write(dir / "file", "x");
         return Headless(dir) + " --screenshot " + Quoted((dir / "file/shot.png").string()) + " --at-frame 2";
       },
       1,
       {"shot.png: Not a directory"},
       {}},
      {"ScreenshotWithoutFramesStopsAfterItsFrame",
       [](const fs::path& dir) {
         return Headless(dir) + " --screenshot " + Quoted((dir / "shot.png").string()) + " --at-frame 5";
       },
       0,
       {},
       {"error:"},
       -1,
       [](const fs::path& dir, const Outcome&) { EXPECT_TRUE(IsPng(dir / "shot.png")); }},
      {"ScreenshotAfterTheLastFrame",
       [](const fs::path& dir) { return Headless(dir) + " --frames 10 --screenshot x.png --at-frame 20"; },
       2,
       {"--at-frame: frame 20 is never reached, --frames 10 stops the run before it"},
       {},
       2},
      {"ScreenshotAfterTheScriptEnd",
       [](const fs::path& dir) {
         Write(dir / "end.script", "5 end\n");
         return Headless(dir) + " --script " + Quoted((dir / "end.script").string()) +
                " --screenshot x.png --at-frame 20";
       },
       2,
       {"--at-frame: frame 20 is never reached, the script ends at frame 5"},
       {},
       1},
      {"ScreenshotAfterTheAutoplayEnd",
       [](const fs::path& dir) {
         return Headless(dir) + " --seed 1 --autoplay --levels 1 --screenshot " + Quoted((dir / "late.png").string()) +
                " --at-frame 1000000";
       },
       2,
       {"--at-frame: frame 1000000 was never reached", "summary: 1 levels"},
       {},
       -1,
       [](const fs::path& dir, const Outcome&) { EXPECT_FALSE(fs::exists(dir / "late.png")); }},
      // Option values: refused with one line naming the option.
      Refusal("SeedNegative", "--seed -1", "--seed: must be at least 0, got '-1'"),
      Refusal("SeedOneAboveTheLargest", "--seed 18446744073709551616",
              "--seed: must be at most 18446744073709551615, got '18446744073709551616'"),
      Refusal("SeedFarTooLarge", "--seed 99999999999999999999999", "--seed: must be at most 18446744073709551615"),
      Refusal("SeedEmpty", "--seed ''", "--seed: must be a whole number, got ''"),
      Refusal("SeedNotANumber", "--seed 12x", "--seed: must be a whole number, got '12x'"),
      Refusal("DataDirEmpty", "--data-dir ''", "--data-dir: must not be empty"),
      Refusal("LevelsZero", "--levels 0", "--levels: must be at least 1, got '0'"),
      Refusal("AtFrameNegative", "--at-frame -1 --screenshot x.png", "--at-frame: must be at least 0, got '-1'"),
      Refusal("FramesTooLarge", "--frames 99999999999", "--frames: must be at most 2147483647"),
      Refusal("WidthTooSmall", "--width 10", "--width: must be at least 64, got '10'"),
      Refusal("AutoplayEmpty", "--autoplay=", "--autoplay: must be careful or careless, got ''"),
      Refusal("AutoplayUnknown", "--autoplay=reckless", "--autoplay: must be careful or careless, got 'reckless'"),
  };
  return cases;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Hostile : public testing::TestWithParam<Case> {};

TEST_P(Hostile, IsAnsweredAsItShouldBe) {
  const Case& c = GetParam();
  TempDir dir;
  std::string args = c.prepare(dir.path());
  if (testing::Test::HasFatalFailure()) return;
  Outcome o = RunGameWith(dir.path(), args);
  EXPECT_EQ(o.exitCode, c.exitCode) << "args: " << args << "\n" << o.err;
  for (const std::string& text : c.says) EXPECT_EQ(LinesContaining(o.all(), text), 1) << text << "\n" << o.err;
  for (const std::string& text : c.neverSays) EXPECT_EQ(o.all().find(text), std::string::npos) << text << "\n" << o.err;
  if (c.errLines >= 0) {
    EXPECT_EQ(static_cast<int>(Lines(o.err).size()), c.errLines) << o.err;
  }
  EXPECT_EQ(o.all().find("terminate called"), std::string::npos) << o.err;
  if (c.check) c.check(dir.path(), o);
}

INSTANTIATE_TEST_SUITE_P(FilesAndOptions, Hostile, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// SIGTERM and SIGINT end a headless run as closing the window ends a windowed one: the
// levels played so far are summed up and the exit code is 0. (A shell's background job
// starts with SIGINT ignored; env gives the game the default back, as a terminal would.)
TEST(HostileSignals, EndAHeadlessRunCleanly) {
  for (const char* signal : {"TERM", "INT"}) {
    SCOPED_TRACE(signal);
    TempDir dir;
    const std::string out = Quoted((dir / "out").string());
    ShellResult r = RunShell("timeout 120 env --default-signal=INT,TERM " +
                             GameCommand(Headless(dir.path()) + " --seed 1 --autoplay --levels 100000") + " >" + out +
                             " 2>/dev/null & p=$!; for i in $(seq 600); do grep -q '^level 1:' " + out +
                             " && break; sleep 0.1; done; kill -" + signal + " $p; wait $p");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(LinesContaining(ReadAll(dir / "out"), "summary: "), 1) << ReadAll(dir / "out");
  }
}

// A disk that fills up while the picture is written: the reason, a non-zero exit, and no
// cut-off PNG left behind. Needs a private mount namespace (root); skipped without one.
TEST(HostileDisk, FullDiskScreenshotIsReportedAndRemoved) {
  TempDir dir;
  if (RunShell("unshare -m true 2>/dev/null").exitCode != 0) GTEST_SKIP() << "no private mount namespace here";
  fs::create_directories(dir / "small");
  const std::string small = Quoted((dir / "small").string());
  ShellResult r =
      RunShell("unshare -m sh -c " +
               Quoted("mount -t tmpfs -o size=64k tmpfs " + small + " && timeout 60 env " +
                      GameCommand(Headless(dir.path()) + " --screenshot " + small + "/shot.png --at-frame 2") +
                      " 2>&1 >/dev/null; code=$?; ls " + small + "; exit $code"));
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_EQ(LinesContaining(r.output, "shot.png: No space left on device"), 1) << r.output;
  EXPECT_EQ(r.output.find("shot.png\n"), std::string::npos) << "the cut-off file is removed:\n" << r.output;
}

}  // namespace
