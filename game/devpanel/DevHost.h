// Whether the game runs inside the development editor (marketroad-dev sets it at start).
// Development aids read it: per-frame re-skinning, gizmos; the error overlay stays
// quiet there, since the editor shows errors itself.
#pragma once

namespace DevHost {
inline bool isEditor = false;
}  // namespace DevHost
