// POSIX appends to events.jsonl: O_APPEND, one write per batch of lines (a short write,
// as on a full disk, is continued or reported), and pread to look at the file's end.
#include "engine/services/EventLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/services/PrivateFiles.h"

namespace engine {
namespace {
// The last n bytes of the file (fewer when it is shorter).
std::string Tail(int fd, size_t n) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size <= 0) return "";
  const size_t size = static_cast<size_t>(info.st_size);
  if (n > size) n = size;
  std::string tail(n, '\0');
  ssize_t got = ::pread(fd, tail.data(), n, static_cast<off_t>(size - n));
  tail.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return tail;
}
}  // namespace

EventLogFile::~EventLogFile() {
  if (fd >= 0) ::close(fd);
}

bool EventLogFile::Open(std::string& reason) {
  if (fd >= 0) return true;
  fd = OpenPrivateFile(file, O_RDWR | O_APPEND);
  if (fd < 0) reason = std::strerror(errno);
  return fd >= 0;
}

bool EventLogFile::Append(const std::vector<std::string>& lines, std::string& reason) {
  if (lines.empty()) return true;
  if (!Open(reason)) return false;
  std::string text;
  const std::string last = Tail(fd, 1);
  if (!last.empty() && last != "\n") text = "\n";
  for (const std::string& line : lines) text.append(line).append(1, '\n');
  for (size_t done = 0; done < text.size();) {
    ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      reason = wrote < 0 ? std::strerror(errno) : "nothing could be written";
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

size_t EventLogFile::CountAlreadyAtEnd(const std::vector<std::string>& lines) {
  std::string ignored;
  if (lines.empty() || !Open(ignored)) return 0;
  size_t total = 0;
  for (const std::string& line : lines) total += line.size() + 1;
  std::string tail = Tail(fd, total + 1);
  // A line cut short (a full disk) stays after the delivered ones; it is not one of them.
  tail.resize(tail.rfind('\n') == std::string::npos ? 0 : tail.rfind('\n') + 1);
  // The delivered ones are a leading run of lines; try the longest run first.
  for (size_t count = lines.size(); count > 0; --count) {
    std::string run;
    for (size_t i = 0; i < count; ++i) run.append(lines[i]).append(1, '\n');
    if (tail.size() >= run.size() && tail.compare(tail.size() - run.size(), run.size(), run) == 0) return count;
  }
  return 0;
}

}  // namespace engine
