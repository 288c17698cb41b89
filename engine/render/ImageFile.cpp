// PNG output: stb_image_write encodes into memory (its implementation is in libstb),
// then the bytes are written here so that every failure is seen with its reason.
#include "engine/render/ImageFile.h"

#include <fcntl.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Writes all of `bytes` to `path`; 0 on success, else the errno of the first failure.
// A regular file is synced, so a disk that fills up late (delayed allocation) is seen too.
int WriteAll(const std::string& path, const std::vector<uint8_t>& bytes, bool& isRegular) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  struct stat info {};
  isRegular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  int error = 0;
  for (size_t done = 0; done < bytes.size() && error == 0;) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : ENOSPC;
    if (n > 0) done += static_cast<size_t>(n);
  }
  if (error == 0 && isRegular && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4) {
    Log::Error("cannot write " + path + ": no picture to write");
    return false;
  }
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba.data(), width * 4)) {
    Log::Error("cannot write " + path + ": the picture could not be encoded");
    return false;
  }
  bool isRegular = false;
  if (int error = WriteAll(path, png, isRegular)) {
    // A cut-off PNG is worse than none: it would pass for a picture.
    if (isRegular) ::unlink(path.c_str());
    Log::Error("cannot write " + path + ": " + std::strerror(error));
    return false;
  }
  return true;
}

}  // namespace engine
