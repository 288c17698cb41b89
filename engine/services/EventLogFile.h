// The event log's file: whole lines appended in one write each, the file created 0600,
// and a last line left without its newline (a full disk, a killed writer) closed first,
// so the next line starts alone and the partial one stays, invalid, by itself.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EventLogFile {
 public:
  explicit EventLogFile(std::filesystem::path file) : file(std::move(file)) {}
  ~EventLogFile();
  EventLogFile(const EventLogFile&) = delete;
  EventLogFile& operator=(const EventLogFile&) = delete;

  // Appends the lines (each without its '\n'); false with reason set on failure.
  bool Append(const std::vector<std::string>& lines, std::string& reason);
  // How many of lines, from the first on, already stand whole at the end of the file
  // (before a last line cut short, if any): those a run delivered before it was killed
  // or its disk filled.
  size_t CountAlreadyAtEnd(const std::vector<std::string>& lines);

  const std::filesystem::path& path() const { return file; }

 private:
  bool Open(std::string& reason);

  std::filesystem::path file;
  int fd = -1;
};

}  // namespace engine
