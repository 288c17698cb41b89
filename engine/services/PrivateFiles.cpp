// Folder and file creation with owner-only modes, by POSIX calls so the mode is set at
// creation and never briefly wider.
#include "engine/services/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace engine {

// Makes folders and files closed to group and others by passing the mode to the call that creates
// them; whatever exists already keeps its mode.
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::error_code& error) {
  namespace fs = std::filesystem;
  error.clear();
  std::vector<fs::path> missing;
  // Collects missing folders deepest first, so the next loop runs backwards, parents before
  // children. A root is its own parent, hence the break.
  for (fs::path at = dir; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // EEXIST passes because another process may have made the folder meanwhile; the is_directory
    // check decides.
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      error.assign(errno, std::generic_category());
      return false;
    }
  }
  if (!fs::is_directory(dir, error)) {
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    return false;
  }
  return true;
}

int OpenPrivateFile(const std::filesystem::path& file, int flags) {
  return ::open(file.c_str(), flags | O_CREAT | O_CLOEXEC, 0600);
}

void TouchPrivateFile(const std::filesystem::path& file) {
  // O_EXCL makes open fail on an existing file, leaving it untouched.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace engine
