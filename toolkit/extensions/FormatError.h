// FormatError: a text that should hold a vector, colour or number does not. Thrown
// by the stored-text parsers; readers of outside data catch it and fall back.
#pragma once
#include <stdexcept>

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
