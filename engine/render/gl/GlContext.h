// Which GL context is alive. Displays report when they make and lose a context, so GL
// objects made in an old context are neither used nor deleted after it is gone.
#pragma once
#include <cstdint>

namespace engine::gl {

void NoteContextMade();       // a new context is current
void NoteContextLost();       // the current context is about to be destroyed
uint64_t CurrentContextId();  // 0 when none is alive

}  // namespace engine::gl
