// flock on a file of its own: SQLite's own locks on prefs.sqlite3 are POSIX record
// locks, which a process never conflicts with itself on and which are unrelated to
// flock, so the two never interfere.
#include "engine/services/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/services/PrivateFiles.h"

namespace engine {

DataDirLock::~DataDirLock() {
  if (fd >= 0) ::close(fd);  // closing releases the lock
}

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& dir, std::string& reason) {
  const std::filesystem::path file = dir / kFileName;
  int opened = OpenPrivateFile(file, O_RDWR);
  if (opened < 0) opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder may still hold one
  if (opened < 0) {
    reason = std::strerror(errno);
    return Result::Unavailable;
  }
  if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(opened);
    if (error == EWOULDBLOCK) return Result::Busy;
    reason = std::strerror(error);
    return Result::Unavailable;
  }
  if (fd >= 0) ::close(fd);
  fd = opened;
  return Result::Held;
}

}  // namespace engine
