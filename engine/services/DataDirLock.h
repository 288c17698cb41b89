// One running game per data folder: an advisory lock (flock) on "marketroad.lock" in
// the folder, held for the lock object's life, so two games never overwrite each
// other's progress. The kernel drops it when the process ends, killed or not.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "marketroad.lock";
  // Held: ours now. Busy: another process holds it. Unavailable: the folder cannot
  // hold a lock file (read-only, missing); nothing can be saved there either.
  enum class Result { Held, Busy, Unavailable };

  DataDirLock() = default;
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  // reason says why for Unavailable (the system's message).
  Result Acquire(const std::filesystem::path& dir, std::string& reason);

 private:
  int fd = -1;
};

}  // namespace engine
