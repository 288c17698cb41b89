// The desktop's services: the defaults, whose files are durable when a write returns.
#include "engine/platform/PlatformServices.h"

namespace engine {

ServiceSet AdaptServicesToPlatform(ServiceSet defaults) { return defaults; }

}  // namespace engine
