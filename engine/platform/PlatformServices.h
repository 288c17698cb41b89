// What the platform changes in the default services before they are installed: the
// browser keeps the store and event log in IndexedDB (flushed after each committed
// write) and vibrates through the page; the desktop keeps the defaults as they are.
#pragma once
#include "engine/services/Services.h"

namespace engine {

ServiceSet AdaptServicesToPlatform(ServiceSet defaults);

}  // namespace engine
