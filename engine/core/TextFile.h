// Reading a small text file from outside (a script, a settings file) safely: only a
// regular file is opened, never more than a stated size is read, and nothing blocks.
#pragma once
#include <cstddef>
#include <string>

namespace engine {

struct TextFile {
  enum class Status { Read, Absent, NotRegular, TooLarge, Unreadable };
  Status status = Status::Absent;
  std::string text;  // the whole file when Read
  // Why it was not read, to follow the file's name: "does not exist", "is a directory",
  // "is larger than 1 MiB", "cannot be read: " and the system's reason.
  std::string reason;
  bool ok() const { return status == Status::Read; }
};

// Reads `path` when it is a regular file (links followed) of at most maxBytes. A
// directory, FIFO, device or socket is NotRegular and is never opened for reading, so a
// FIFO without a writer cannot block the game; a file that grows past maxBytes while it
// is read is TooLarge all the same.
TextFile ReadTextFile(const std::string& path, size_t maxBytes);

// "4 MiB", "64 KiB", "100 bytes": a size limit as a message states it.
std::string SizeText(size_t bytes);

}  // namespace engine
