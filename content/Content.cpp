// Registration of the game's scenes and templates.
#include "content/Content.h"

void RegisterContent() {}
