// The player's sound switches in the preference store: ints "IsSound" and "IsMusic",
// 1 on and 0 off, on (1) when never stored. The settings panel writes them; audio reads them.
#pragma once

inline constexpr const char* kIsSoundKey = "IsSound";
inline constexpr const char* kIsMusicKey = "IsMusic";
inline constexpr int kSoundSwitchDefault = 1;
