// A::Names: the pool from which bots take their names. Every entry is a whole bot
// name by itself; given names and surnames are never joined.
#pragma once
#include <string>
#include <vector>

namespace A {
std::vector<std::string>& Names();
}
