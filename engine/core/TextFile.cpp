// Bounded reads of regular files with POSIX calls: the kind is checked before the
// open, the open never waits (O_NONBLOCK) and the descriptor is checked again after it.
#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISFIFO(mode)) return "is a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
  if (S_ISSOCK(mode)) return "is a socket";
  return "is not a regular file";
}

std::string CannotRead(int error) { return std::string("cannot be read: ") + std::strerror(error); }

TextFile Fail(TextFile::Status status, std::string reason) {
  TextFile file;
  file.status = status;
  file.reason = std::move(reason);
  return file;
}

}  // namespace

TextFile ReadTextFile(const std::string& path, size_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    int error = errno;
    if (error == ENOENT || error == ENOTDIR) return Fail(TextFile::Status::Absent, "does not exist");
    return Fail(TextFile::Status::Unreadable, CannotRead(error));
  }
  if (!S_ISREG(info.st_mode)) return Fail(TextFile::Status::NotRegular, KindOf(info.st_mode));
  // The path may have been swapped for a FIFO since the stat: O_NONBLOCK keeps the open
  // from waiting for a writer, and the fstat below refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fail(TextFile::Status::Unreadable, CannotRead(errno));
  TextFile file;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file = Fail(TextFile::Status::NotRegular, KindOf(info.st_mode));
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    file = Fail(TextFile::Status::TooLarge, "is larger than " + SizeText(maxBytes));
  } else {
    file.status = TextFile::Status::Read;
    char chunk[64 * 1024];
    while (file.ok() && file.text.size() <= maxBytes) {
      ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) file = Fail(TextFile::Status::Unreadable, CannotRead(errno));
      if (n <= 0) break;
      file.text.append(chunk, static_cast<size_t>(n));
    }
    if (file.ok() && file.text.size() > maxBytes)
      file = Fail(TextFile::Status::TooLarge, "is larger than " + SizeText(maxBytes));
  }
  ::close(fd);
  return file;
}

std::string SizeText(size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace engine
