// HWPType: how a screen marker's on-screen icon scales with the distance to its target.
// Read by HWPManager's on-screen step.
#pragma once

enum class HWPType { None, Increasing, Decreasing };
