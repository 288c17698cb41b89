// The web build's options come from the page address: "?seed=1&autoplay=1&levels=3"
// means "--seed 1 --autoplay --levels 3". Only the keys a player or a test sets in a
// browser are taken; their values are checked by ParseOptions as on the command line.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command-line arguments a query means (a leading '?' is allowed; values are
// percent-decoded, '+' is a space). Nullopt, with the reason in `error`, for an unknown
// or repeated key or a malformed escape. Keys: seed, frames, levels, scene, and autoplay
// (1 or true: --autoplay; 0 or false: off; careful or careless: --autoplay=VALUE).
std::optional<std::vector<std::string>> QueryToArguments(std::string_view query, std::string& error);
