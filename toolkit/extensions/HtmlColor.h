// The HTML colour text reader: #RGB, #RRGGBB, #RGBA, #RRGGBBAA (any case, alpha FF
// when absent) and a fixed set of colour names (red, cyan, ... magenta).
#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

std::optional<engine::Color> ParseHtmlColor(std::string_view text);
