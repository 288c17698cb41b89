// Linked into every test program: the environment the suite expects, set before
// main so tests run the same from CTest, from a shell, or under a debugger.
#include <cstdlib>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("MR_SOURCE_DIR", MR_SOURCE_DIR_DEFAULT, 0);
    setenv("MR_BUILD_DIR", MR_BUILD_DIR_DEFAULT, 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} environment;
}  // namespace
