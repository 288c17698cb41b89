// The studio's own settings, used as defaults of the publishing fields.
#pragma once

inline constexpr const char* kStudioName = "Quillorn";
inline constexpr const char* kStudioWebSite = "https://www.quillorn.com";
