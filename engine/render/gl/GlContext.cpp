// Context lifetime bookkeeping.
#include "engine/render/gl/GlContext.h"

namespace engine::gl {

namespace {
// Numbers GL contexts with a rising id, so a new one never matches an older one.
uint64_t next = 0, current = 0;
}

void NoteContextMade() { current = ++next; }
void NoteContextLost() { current = 0; }
uint64_t CurrentContextId() { return current; }

}  // namespace engine::gl
