// The two tiers of errors. Programming faults throw a typed exception with a message;
// bad outside data (a corrupt store, a malformed file, a bad option) is reported with
// one log line by the code that reads it, which then goes on with a usable fallback.
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A misuse of an interface by the program itself (wrong kind, bad index, ...).
struct ProgrammingError : std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace engine
