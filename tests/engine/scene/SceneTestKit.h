// Shared helpers of the scene tests: a behaviour that writes its lifecycle calls to a
// journal, a log catcher, and approximate comparisons for placements.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "tests/support/VecExpect.h"

namespace scenetest {

using Journal = std::vector<std::string>;

// Records "<id>.<Callback>" for every lifecycle call it receives.
struct Recorder : engine::Behaviour {
  Recorder(Journal& j, std::string i) : journal(&j), id(std::move(i)) {}
  Journal* journal;
  std::string id;
  void Note(std::string_view what) { journal->push_back(id + "." + std::string(what)); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Collects log messages (not echoed) while alive.
struct LogCatcher {
  LogCatcher() {
    engine::Log::SetEcho(false);
    id = engine::Log::AddListener([this](std::string_view m, std::string_view, engine::LogKind k) {
      messages.emplace_back(m);
      kinds.push_back(k);
    });
  }
  ~LogCatcher() {
    engine::Log::RemoveListener(id);
    engine::Log::SetEcho(true);
  }
  bool Has(std::string_view part) const {
    for (auto& m : messages)
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  int id;
  std::vector<std::string> messages;
  std::vector<engine::LogKind> kinds;
};

// Same rotation (q and -q are the same turn).
inline void ExpectSameRotation(engine::Quat a, engine::Quat b, float eps = 1e-4f) {
  EXPECT_NEAR(std::abs(engine::Dot(a, b)), 1.0f, eps);
}

inline int Count(const Journal& j, std::string_view entry) {
  int n = 0;
  for (auto& e : j) n += e == entry ? 1 : 0;
  return n;
}

// Index of an entry in the journal, or -1.
inline int IndexOf(const Journal& j, std::string_view entry) {
  for (size_t i = 0; i < j.size(); ++i)
    if (j[i] == entry) return static_cast<int>(i);
  return -1;
}

}  // namespace scenetest
