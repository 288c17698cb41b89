// VarTime<T>: a value with the game time (seconds) at which it was set. The delayed
// form Set(obj, name, value, time) is defined in GameController.h, which runs it.
#pragma once
#include <string>
#include <utility>

#include "engine/core/Time.h"

template <class T>
struct VarTime {
  T value{};
  float time = 0;

  VarTime() = default;
  VarTime(T value_, float time_) : value(std::move(value_)), time(time_) {}

  void Set(T v) { Set(std::move(v), engine::Time::time); }
  void Set(T v, float t) {
    value = std::move(v);
    time = t;
  }
  // Sets obj's VarTime field `name` to value after `time` seconds, unless a later
  // request stamps the field first (GameController::VarTimeSet).
  template <class O>
  static void Set(O& obj, std::string name, T value, float time);
};
