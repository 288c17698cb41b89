// IO: the development host's file operations and project paths. Every path is taken
// relative to the project root; one that would lead outside it is refused with a log line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace IO {

// The project root (the repository root); the current folder until set.
void SetRoot(const std::string& root);
const std::string& Root();

// Project paths: absolute, each ending with "/". See ProjectPaths.cpp for the table.
std::string GetCurPath();
std::string GetAssPath();
std::string GetMainPath();
std::string GetPsPath();
std::string GetExtPath();
std::string GetDataPath();
std::string GetVectorPath();
std::string GetEditorPath();
std::string GetUiPath();
std::string GetBuildPath();
std::string GetEnumPath();  // the enumerations header (a file)
std::string GetEnumOutPath();

// The absolute form of path (relative to the root, or absolute) when it stays inside
// the root; otherwise the empty text, after a log line naming the path.
std::string Inside(std::string_view path);

bool IsDirExists(std::string_view path);
// Folders directly in path, sorted.
std::vector<std::string> GetDirs(std::string_view path);
bool CrtDir(std::string_view path);
// Creates the folder (and its parents) unless it exists.
bool CheckCrtDir(std::string_view path);
bool IsFileExists(std::string_view path);
// Files directly in the folder, sorted.
std::vector<std::string> GetFiles(std::string_view path);
// Every file in the folder and its subfolders whose extension (with its dot) is one of exts.
std::vector<std::string> GetFiles(std::string_view path, const std::vector<std::string>& exts);
// Writes the whole text, replacing the file and creating its folder. False when refused or failed.
bool CrtFile(std::string_view path, std::string_view data);
// The whole text; a missing (or refused) file reads as the empty text.
std::string ReadFile(std::string_view path);
// Replaces every match of the regular expression in the file and writes it back. A
// malformed expression is logged and leaves the file alone.
bool FileReplaceStrings(std::string_view path, const std::string& regex, const std::string& replace);
// Replaces every "name:" key and the rest of its line by line, in the file at the root + path.
bool SetMetaLine(std::string_view path, std::string_view name, std::string_view line);

}  // namespace IO
