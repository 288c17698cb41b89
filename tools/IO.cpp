// IO's file operations: every one resolves its path through Inside(), so nothing the
// tooling reads or writes lies outside the project root.
#include "tools/IO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace IO {

namespace {

// Resolves caller paths against one project root, then lists, reads, writes or edits what they
// name. The root is a single shared string: SetRoot replaces it, and Root() fills it with the
// current folder if it is still empty. Inside() turns a path into its absolute form or the empty
// text, and the operations test for that empty text before they touch the disk. Edits run from
// SetMetaLine through FileReplaceStrings to ReadFile and CrtFile. Call SetRoot first, since paths
// resolved earlier keep the old root.
std::string& RootSlot() {
  static std::string root;
  return root;
}

// Inside() compares canonical paths, so the root needs the same treatment: a root reached through
// a symbolic link would otherwise not seem to contain its own files.
fs::path CanonicalRoot() {
  std::error_code ec;
  fs::path root = fs::weakly_canonical(fs::path(Root()), ec);
  return ec ? fs::path(Root()) : root;
}

// Directory iteration has no specified order; sorting makes listings repeatable.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

void SetRoot(const std::string& root) { RootSlot() = root; }

const std::string& Root() {
  if (RootSlot().empty()) RootSlot() = fs::current_path().string();
  return RootSlot();
}

std::string Inside(std::string_view path) {
  fs::path root = CanonicalRoot();
  fs::path p(path);
  if (p.is_relative()) p = root / p;
  std::error_code ec;
  // The weak form accepts a path whose last parts do not exist yet, which creating files and
  // folders needs.
  fs::path full = fs::weakly_canonical(p, ec);
  if (ec) full = p.lexically_normal();
  // Comparing by path element tells /p2 from /p, where a text prefix would not. With root /p,
  // "a/../../x" becomes /x, relative "../x", and is refused; the root itself gives "." and passes.
  fs::path rel = full.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") {
    Log::Error("IO: refused '" + std::string(path) + "': it leads outside the project root " + root.string());
    return "";
  }
  return full.string();
}

bool IsDirExists(std::string_view path) {
  std::string full = Inside(path);
  return !full.empty() && fs::is_directory(full);
}

std::vector<std::string> GetDirs(std::string_view path) {
  std::vector<std::string> dirs;
  if (!IsDirExists(path)) return dirs;
  for (const auto& e : fs::directory_iterator(Inside(path)))
    if (e.is_directory()) dirs.push_back(e.path().string());
  return Sorted(dirs);
}

bool CrtDir(std::string_view path) {
  std::string full = Inside(path);
  if (full.empty()) return false;
  std::error_code ec;
  fs::create_directories(full, ec);
  // Success is read from ec because create_directories also returns false when the folder already
  // exists.
  if (ec) Log::Error("IO: cannot create the folder " + full + ": " + ec.message());
  return !ec;
}

bool CheckCrtDir(std::string_view path) { return IsDirExists(path) || CrtDir(path); }

bool IsFileExists(std::string_view path) {
  std::string full = Inside(path);
  return !full.empty() && fs::is_regular_file(full);
}

std::vector<std::string> GetFiles(std::string_view path) {
  std::vector<std::string> files;
  if (!IsDirExists(path)) return files;
  for (const auto& e : fs::directory_iterator(Inside(path)))
    if (e.is_regular_file()) files.push_back(e.path().string());
  return Sorted(files);
}

std::vector<std::string> GetFiles(std::string_view path, const std::vector<std::string>& exts) {
  std::vector<std::string> files;
  if (!IsDirExists(path)) return files;
  for (const auto& e : fs::recursive_directory_iterator(Inside(path))) {
    if (!e.is_regular_file()) continue;
    std::string ext = e.path().extension().string();
    // The comparison is exact, so ".h" does not match ".H".
    if (std::find(exts.begin(), exts.end(), ext) != exts.end()) files.push_back(e.path().string());
  }
  return Sorted(files);
}

bool CrtFile(std::string_view path, std::string_view data) {
  std::string full = Inside(path);
  if (full.empty()) return false;
  std::error_code ec;
  // An error here is not reported separately: the stream then fails to open and the check below
  // logs it.
  fs::create_directories(fs::path(full).parent_path(), ec);
  // Binary mode keeps line ends as given, so text read back by ReadFile compares equal to what was
  // written, as SourceChanged expects.
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(data.data(), std::streamsize(data.size()));
  if (!out) Log::Error("IO: cannot write " + full);
  return bool(out);
}

std::string ReadFile(std::string_view path) {
  std::string full = Inside(path);
  if (full.empty() || !fs::is_regular_file(full)) return "";
  std::ifstream in(full, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FileReplaceStrings(std::string_view path, const std::string& regex, const std::string& replace) {
  std::regex rx;
  try {
    rx = std::regex(regex);
  } catch (const std::regex_error& e) {
    Log::Error("IO: the expression '" + regex + "' is malformed (" + e.what() + "); " + std::string(path) +
               " left alone");
    return false;
  }
  // Stops a refused path after one log line; ReadFile and CrtFile would each resolve and log it
  // again.
  if (Inside(path).empty()) return false;
  return CrtFile(path, std::regex_replace(ReadFile(path), rx, replace));
}

bool SetMetaLine(std::string_view path, std::string_view name, std::string_view line) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  // Escapes the name so that it matches literally: "a.b" becomes "a\.b".
  std::string key = std::regex_replace(std::string(name), special, R"(\$&)");
  // "$" in the new line would read as a back-reference: double it to keep it literal.
  std::string literal = std::regex_replace(std::string(line), std::regex(R"(\$)"), "$$$$");
  // The dot does not match a line end, so the match stops there, and indentation before the key
  // survives. At least one character must follow the colon for a match.
  return FileReplaceStrings(path, key + ":.+", literal);
}

}  // namespace IO
