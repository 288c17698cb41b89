// Runs the game's real scenes headless in-process: the real service set over a
// fresh data directory, a seeded random source, pointer input fed frame by frame and
// the world stepped one 1/60 s frame at a time. Restart() plays a new process start
// over the same data directory; Reset() starts over with a fresh one.
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/DefaultServices.h"
#include "engine/services/Services.h"
#include "game/core/GameController.h"
#include "tests/support/TempDir.h"

class GameHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kWidth = 540, kHeight = 960;

  explicit GameHarness(uint64_t seed = 1) : seed_(seed) { Restart(); }
  ~GameHarness() { world_.reset(); }

  // A new installation: a fresh data directory, then Restart().
  void Reset() {
    world_.reset();
    dir_ = std::make_unique<TempDir>();
    Restart();
  }

  // A new "process": statics back to their start values, fresh services and world.
  void Restart() {
    world_.reset();
    GameController::State = GameState::Starting;
    engine::Time::timeScale = 1;
    engine::Services::Use(engine::MakeDefaultServices(dir_->path()));
    engine::SeedAll(seed_);
    RegisterContent();
    engine::Input::Reset();
    engine::Input::SetScreenSize(kWidth, kHeight);
    world_ = std::make_unique<engine::World>();
  }

  engine::World& world() { return *world_; }
  const std::filesystem::path& dataDir() const { return dir_->path(); }

  void Load(const std::string& scene) { world_->LoadSceneNow(scene); }

  void Step(int frames = 1, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame(dt);
      world_->Step(dt);
    }
  }

  // Steps until the scene is `scene` (at most maxFrames); the frames it took, or -1.
  int StepUntilScene(const std::string& scene, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Step();
      if (world_->sceneName() == scene) return frame;
    }
    return -1;
  }

  // A press in one frame and its release in the next.
  void Tap(float x, float y) {
    engine::Input::BeginFrame(kFrame);
    engine::Input::FeedPointer(engine::PointerEvent::Down, x, y);
    world_->Step(kFrame);
    engine::Input::BeginFrame(kFrame);
    engine::Input::FeedPointer(engine::PointerEvent::Up, x, y);
    world_->Step(kFrame);
  }

  // Startup, then "Main" with the start-up wait passed.
  void StartGame() {
    Load("Startup");
    StepUntilScene("Main", 600);
    Step();  // Main's first frame: its behaviours start
  }

  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(dir_->path() / name, std::ios::binary) << text;
  }

  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_->path() / "events.jsonl");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  // Each event as "status name" or "status name score".
  std::vector<std::string> EventTexts() const {
    std::vector<std::string> out;
    for (const auto& e : Events()) {
      std::string text = e["status"].get<std::string>() + " " + e["name"].get<std::string>();
      if (e.contains("score")) text += " " + std::to_string(e["score"].get<int>());
      out.push_back(text);
    }
    return out;
  }

 private:
  uint64_t seed_;
  std::unique_ptr<TempDir> dir_ = std::make_unique<TempDir>();
  std::unique_ptr<engine::World> world_;
};
