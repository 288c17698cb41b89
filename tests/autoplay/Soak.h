// Many autoplayed levels in this process, through the game's own frame loop: at the
// start of each level the world's entities, routines, physics bodies and volumes are
// counted, the entities that outlived the replay before it are picked out (alive at
// this start and at the last one), and the resident memory is read.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <streambuf>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "tests/support/TempDir.h"

struct SceneCounts {
  int entities = 0, routines = 0, bodies = 0, volumes = 0;
  bool operator==(const SceneCounts&) const = default;
};

struct LevelSample {
  SceneCounts counts;
  int reachable = 0;           // entities found through the hierarchy, inactive ones too
  int survivors = 0;           // entities also alive at the previous level's start
  uint64_t survivorsHash = 0;  // of their ids, in order
  long residentKb = 0;
  int framesSinceLastEnd = -1;  // from the previous level's end to this one's start
};

struct SoakRun {
  int exitCode = -1;
  std::vector<LevelSample> samples;
  std::vector<LevelRecord> records;
};

inline long ResidentKb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

inline SceneCounts CountScene(engine::World& world) {
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  return {world.entityCount(), world.routineCount(), physics.bodyCount(), physics.colliderCount()};
}

inline std::vector<int> EntityIds(engine::World& world) {
  std::vector<int> ids;
  world.VisitEntities(true, [&](engine::Entity& e) {
    ids.push_back(e.GetInstanceID());
    return true;
  });
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Fills in the survivors of the last replay and keeps this start's ids for the next.
inline void NoteSurvivors(LevelSample& sample, std::vector<int>& lastIds, std::vector<int> ids) {
  sample.reachable = static_cast<int>(ids.size());
  std::vector<int> both;
  std::set_intersection(ids.begin(), ids.end(), lastIds.begin(), lastIds.end(), std::back_inserter(both));
  sample.survivors = static_cast<int>(both.size());
  for (int id : both) sample.survivorsHash = (sample.survivorsHash ^ static_cast<uint32_t>(id)) * 1099511628211ull;
  lastIds = std::move(ids);
}

// Swallows the level lines, which would flood the test log.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

inline SoakRun Soak(int levels, uint64_t seed, AutoplayStyle style = AutoplayStyle::Careful) {
  TempDir dir;
  Options o;
  o.headless = true;
  o.seed = seed;
  o.autoplay = true;
  o.autoplayStyle = style;
  o.levels = levels;
  o.dataDir = dir.path().string();
  SoakRun run;
  run.samples.reserve(levels);  // so the records themselves do not grow the memory read
  run.records.reserve(levels);
  int lastEnd = -1;
  std::vector<int> lastIds;
  AutoplayHooks hooks;
  hooks.levelStarted = [&](engine::World& world) {
    LevelSample sample;
    sample.counts = CountScene(world);
    NoteSurvivors(sample, lastIds, EntityIds(world));
    sample.residentKb = ResidentKb();
    sample.framesSinceLastEnd = lastEnd < 0 ? -1 : engine::Time::frameCount - lastEnd;
    run.samples.push_back(sample);
  };
  hooks.levelEnded = [&](engine::World&, const LevelRecord& r) {
    run.records.push_back(r);
    lastEnd = engine::Time::frameCount;
  };
  NullBuffer lines;
  std::streambuf* out = std::cout.rdbuf(&lines);
  run.exitCode = RunGame(o, hooks);
  std::cout.rdbuf(out);
  return run;
}

// Every replay leaves behind only the entities meant to outlive scenes (the same ones
// each time), no routine, body or volume beyond the first level's, and nothing owned
// by the world outside its hierarchy. The autoplayer taps the replay button within a
// second of the result screen (the level-completed screen would replay after three).
inline void ExpectEveryReplayClean(const SoakRun& run) {
  ASSERT_GE(run.samples.size(), 3u);
  const LevelSample& first = run.samples[0];
  const LevelSample& firstReplay = run.samples[1];
  for (size_t i = 0; i < run.samples.size(); ++i) {
    const LevelSample& s = run.samples[i];
    EXPECT_EQ(s.counts.entities, s.reachable) << "level " << i + 1;
    EXPECT_EQ(s.counts.routines, first.counts.routines) << "level " << i + 1;
    EXPECT_EQ(s.counts.bodies, first.counts.bodies) << "level " << i + 1;
    EXPECT_EQ(s.counts.volumes, first.counts.volumes) << "level " << i + 1;
    if (i < 1) continue;
    EXPECT_EQ(s.survivors, firstReplay.survivors) << "level " << i + 1;
    EXPECT_EQ(s.survivorsHash, firstReplay.survivorsHash) << "level " << i + 1;
    EXPECT_GE(s.framesSinceLastEnd, 0) << "level " << i + 1;
    EXPECT_LT(s.framesSinceLastEnd, 60) << "level " << i + 1;
  }
}
