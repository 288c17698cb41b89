// The toolkit's part of the facade A: text, collection, distance and scene helpers.
// The game core adds the controller accessors and state queries in its own header.
#pragma once
#include "toolkit/text/ACollections.h"
#include "toolkit/text/AScene.h"
#include "toolkit/text/AText.h"
#include "toolkit/text/DistanceTable.h"
