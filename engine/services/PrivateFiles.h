// Saved data is the player's own: the data folders we create are 0700 and the files
// we create in them 0600, whatever the process umask lets through.
#pragma once
#include <filesystem>
#include <system_error>

namespace engine {

// Creates the missing folders of dir, each with mode 0700; existing ones are left as
// they are. True when dir is a folder afterwards.
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::error_code& error);

// Opens (creating with mode 0600 when missing) a file for the given open(2) flags;
// -1 with errno set on failure. The descriptor is closed on exec.
int OpenPrivateFile(const std::filesystem::path& file, int flags);

// Creates an empty file with mode 0600 unless something is there already, so that a
// library which creates files with its own mode (SQLite: 0644) finds ours.
void TouchPrivateFile(const std::filesystem::path& file);

}  // namespace engine
