// The development editor's drawing of Dbg's debug lines: each piece projected through
// the main camera and drawn as a thin screen-space line for its duration.
#pragma once

namespace DebugLines {

// Makes Dbg hand its pieces to us; the first piece in a world adds our drawing pass
// to that world's render system.
void Install();

}  // namespace DebugLines
