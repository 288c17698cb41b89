// Starting, watching and killing the game process.
#include "tests/crash/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

fs::path GameBinary() {
  const char* dir = std::getenv("MR_BUILD_DIR");
  return fs::path(dir ? dir : ".") / "marketroad";
}

namespace {

[[noreturn]] void ExecGame(const GameRun& run) {
  int out = ::open(run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out >= 0) {
    ::dup2(out, 1);
    ::dup2(out, 2);
  }
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  std::string binary = GameBinary().string();
  std::vector<std::string> args = run.args;
  std::vector<char*> argv{binary.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(binary.c_str(), argv.data());
  ::_exit(127);
}

// Reads what the event log gained since the run began.
class EventTail {
 public:
  explicit EventTail(const fs::path& file) : file(file) {
    std::error_code error;
    from = fs::exists(file, error) ? fs::file_size(file, error) : 0;
  }
  void Read() {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Events of that status for a level (not the installation's level 0) read so far.
  int Count(std::string_view status) const {
    const std::string marker = "\"status\":\"" + std::string(status) + "\",\"name\":\"level_";
    int n = 0;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
      n += text.compare(at + marker.size(), 5, "00000") != 0;
    return n;
  }

 private:
  fs::path file;
  uintmax_t from = 0;
  std::string text;
};

// The CPU time a live child has used, exact to the nanosecond clock (not the scheduler tick).
double CpuSeconds(clockid_t clock, double last) {
  timespec t{};
  if (::clock_gettime(clock, &t) != 0) return last;  // it is ending
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Pause() {
  timespec t{0, 100'000};  // 0.1 ms of our time; the child uses at most that much meanwhile
  ::nanosleep(&t, nullptr);
}

}  // namespace

GameEnd RunGame(const GameRun& run, double killAtCpu) {
  EventTail tail(run.events);
  GameEnd end;
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) ExecGame(run);
  clockid_t clock{};
  if (::clock_getcpuclockid(child, &clock) != 0) throw std::runtime_error("no CPU clock for the game");
  auto readLog = [&](double cpu) {
    tail.Read();
    if (end.cpuAtLevelStart < 0 && tail.Count("start") > 0) end.cpuAtLevelStart = cpu;
    const size_t ends = static_cast<size_t>(tail.Count("complete") + tail.Count("fail"));
    while (end.cpuAtLevelEnds.size() < ends) end.cpuAtLevelEnds.push_back(cpu);
  };
  for (int status = 0, round = 0;; ++round) {
    const double cpu = CpuSeconds(clock, end.cpuAtEnd);
    end.cpuAtEnd = cpu;
    if (killAtCpu >= 0 && cpu >= killAtCpu) ::kill(child, SIGKILL);
    if (::waitpid(child, &status, killAtCpu >= 0 && cpu >= killAtCpu ? 0 : WNOHANG) == child) {
      end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      // A level that ended just before the exit, between two reads, is counted too.
      readLog(cpu);
      return end;
    }
    if (round % 5 == 0) readLog(cpu);  // the log every 0.5 ms, the clock every 0.1 ms
    Pause();
  }
}
