// The run's moments sound through the real mixer: a fruit taken sounds in the frame it
// is taken, higher for the next; every moment plays its cue once; the stored "Sound"
// and "Music" switches changed while a settings panel is open, and the pause, take
// effect in the next frame, switched off meaning exact silence; a run does not read them.
#include <functional>

#include "engine/scene/Registry.h"
#include "game/ui/CanvasController.h"
#include "game/ui/HudTime.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/UIButton.h"
#include "tests/game/sound/SoundOutput.h"
#include "tests/game/trade/TradeFixture.h"

using engine::Entity;
namespace Services = engine::Services;

namespace {

// A fixture that ties the trading scene to a real mixer. Cases set up stalls, buyers and walkers,
// then advance with `StepFrame`, which steps the game and pulls the matching block of samples.
// They judge the result from those samples or from the mixer's count of starts per cue.
class TradeSounds : public TradeScene {
 protected:
  void SetUp() override {
    TradeScene::SetUp();
    // Stored before the `SoundOutput` is made, because its constructor applies the stored
    // switches.
    Services::Prefs().SetInt(kIsMusicKey, 0);  // effects alone, unless a case turns music on
    sound = std::make_unique<SoundOutput>();
  }
  void TearDown() override { sound.reset(); }
  // A new world and services for the next case of a table.
  void Fresh() {
    // The old output must go before `SetUp` makes the next. Left to the assignment there, its
    // destructor would run after the new mixer was installed and would clear the audio service
    // again.
    sound.reset();
    game.Reset();
    SetUp();
  }

  // Step first, then pull: a cue posted during the step starts at the first sample of the returned
  // block. One pull per step keeps the mixer's clock level with the game's.
  std::vector<float> StepFrame() {
    game.Step();
    return sound->Frame();
  }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) StepFrame();
  }
  Buyer& PlaceBuyer(int price, int amount) {
    Entity& e = world().Instantiate(*engine::Templates::Find(std::string(trade::kBuyerFolder) + "/Grocer"));
    e.transform().SetPosition({2.0f, 0, 0});
    Buyer& b = *e.GetComponent<Buyer>();
    b.buyPrice = price;
    b.buyAmount = amount;
    return b;
  }
  CanvasController& Screens() {
    CanvasController& cc = A::CC();  // the one the game controller made at its start
    LevelCompleted& done = world().CreateEntity("Done").AddComponent<LevelCompleted>();
    done.time = 0;  // no automatic replay in this small world
    cc.levelCompleted = &done;
    cc.hudTime = &world().CreateEntity("Time").AddComponent<HudTime>();
    return cc;
  }

  std::unique_ptr<SoundOutput> sound;
};

// The budget of 100 could buy all three fruits at 10, so after the second one another is still
// affordable and no payment sound is due. The 300-frame limit ends the loop if no fruit arrives.
TEST_F(TradeSounds, AFruitTakenSoundsInTheFrameItIsTakenAndTheNextOneHigher) {
  trades->time = 0.2f;
  budget() = 100;
  MakeStall({0.5f, 0, 0}, 3, 10);
  int held = 0;
  for (int frame = 1; frame <= 300 && held < 2; ++frame) {
    std::vector<float> block = StepFrame();
    const int now = holder().childCount();
    if (now > held) {
      // Every sample is compared, so a late start, a wrong pitch or the tail of an earlier sound
      // would all fail here.
      EXPECT_EQ(block, SoundOutput::Reference(Sfx::Pickup, PickupPitch(now), block.size()))
          << "fruit " << now << ": its pick-up starts at this frame's first sample";
    } else if (held == 0) {
      // Silence is only required before the first fruit; later blocks may carry the rest of its
      // sound.
      ASSERT_TRUE(Silent(block)) << "frame " << frame << " before any fruit";
    }
    held = now;
  }
  ASSERT_EQ(held, 2);
  EXPECT_GT(PickupPitch(2), PickupPitch(1));
  EXPECT_EQ(sound->Starts(Sfx::Pay), 0) << "nothing is paid while another fruit is affordable";
}

// Each row acts out one moment and lists the starts expected by its end. A count of 0 asserts that
// the cue stayed out; cues not listed are not checked.
TEST_F(TradeSounds, EachMomentPlaysItsCueOnce) {
  struct Case {
    const char* name;
    std::function<void()> play;
    std::vector<std::pair<Sfx, int>> starts;
  };
  const Case cases[] = {
      {"two fruit bought and paid for",
       [this] {
         trades->time = 0.1f;
         // 25 buys two fruits at 10 and leaves 5, too little for a third, so payment sounds once.
         // The stall holds six, so stock is not what ends the buying.
         budget() = 25;
         MakeStall({0.5f, 0, 0}, 6, 10);
         StepFrames(120);
       },
       {{Sfx::Pickup, 2}, {Sfx::Pay, 1}, {Sfx::Coin, 0}}},
      {"a sale: the coin as its money lands, the bubble on leaving",
       [this] {
         // Three fruits are sold in one deal, yet the coin is expected once, not once per fruit.
         Carry(3, 10);
         Buyer& buyer = PlaceBuyer(14, 3);
         StepFrames(150);
         EXPECT_EQ(sound->Starts(Sfx::Profit), 0) << "no bubble before leaving";
         SendAway(buyer.entity());
         StepFrames(5);
       },
       {{Sfx::Coin, 1}, {Sfx::Profit, 1}, {Sfx::Pay, 0}}},
      {"a walker knocks the fruit off over several steps",
       [this] {
         Carry(5, 10);
         StepFrame();
         Entity& walkway = world().CreateEntity("Walkway");
         // Without gravity the walker stays at the height of the carried fruit instead of falling
         // away.
         MakeVolume("Pedestrian", {0, 0, 0.5f}, &walkway.transform()).AddComponent<engine::Rigidbody>().useGravity =
             false;
         StepFrames(10);
         EXPECT_EQ(holder().childCount(), 0);
       },
       {{Sfx::Knock, 1}}},
      {"a walker meeting empty arms",
       [this] {
         MakeVolume("Pedestrian", {0, 0, 0.5f}).AddComponent<engine::Rigidbody>().useGravity = false;
         StepFrames(10);
       },
       {{Sfx::Knock, 0}}},
      {"the finish line, then the level-completed screen",
       [this] {
         Screens();
         MakeVolume("Finish", {0, 0, 0.5f});
         StepFrames(30);
       },
       {{Sfx::Finish, 1}, {Sfx::LevelCompleted, 1}, {Sfx::GameOver, 0}}},
      {"the countdown's last five seconds, then time is up",
       [this] {
         Screens();
         // 50 frames are about 0.83 s, leaving some 5.17 s and no tick. The 340 after them bring
         // the total to 6.5 s, past the end of the 6 s, so all five ticks and the game-over cue
         // have sounded.
         GameController::GameTime = 6;
         StepFrames(50);
         EXPECT_EQ(sound->Starts(Sfx::Tick), 0) << "over 5 s are left: nothing ticks yet";
         StepFrames(340);
       },
       {{Sfx::Tick, 5}, {Sfx::GameOver, 1}}},
      {"a lost run",
       [this] {
         A::GameOver(false);
         // The second call must not start the cue again.
         A::GameOver(false);
         StepFrame();
       },
       {{Sfx::GameOver, 1}}},
      {"a button press",
       [this] {
         world().CreateEntity("Resume").AddComponent<UIButton>().type = UIButtonType::Resume;
         world().Find("Resume")->GetComponent<UIButton>()->Click();
         StepFrame();
       },
       {{Sfx::Button, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts are counted per mixer, so each row needs a new one to count from zero.
    Fresh();
    c.play();
    for (auto [cue, count] : c.starts) EXPECT_EQ(sound->Starts(cue), count) << "cue " << int(cue);
  }
}

TEST_F(TradeSounds, StoredSwitchesAndThePauseTakeEffectInTheNextFrame) {
  struct Case {
    const char* name;
    int isSound, isMusic;
    bool pause;
    // `musicHeard` is not consulted in the paused row, which has its own checks below.
    bool musicHeard, pickupPlayed;
  };
  const Case cases[] = {
      {"sound off, music on", 0, 1, false, true, false},
      {"sound on, music off", 1, 0, false, false, true},
      {"both off", 0, 0, false, false, false},
      {"music on but paused", 0, 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Services::Prefs().SetInt(kIsMusicKey, 1);
    GameController::State = GameState::Settings;  // a settings panel is open
    StepFrames(5);
    EXPECT_FALSE(Silent(StepFrame())) << "the music plays before the switch";
    Services::Prefs().SetInt(kIsSoundKey, c.isSound);
    Services::Prefs().SetInt(kIsMusicKey, c.isMusic);
    // The fade fits inside this one frame of about 16.7 ms, so blocks after it can be held to
    // exact silence.
    StepFrame();  // the switch fades in 5 ms
    GameController::State = c.pause ? GameState::Pause : GameState::Playing;
    if (c.pause) StepFrame();
    trades->time = 0.1f;
    budget() = 100;
    MakeStall({0.5f, 0, 0}, 1, 10);
    bool anySound = false, heardAfterResume = false;
    for (int frame = 0; frame < 60; ++frame) {
      // The first 30 frames are paused and the other 30 play, and each half is gathered in its own
      // flag.
      if (c.pause && frame == 30) GameController::State = GameState::Playing;
      std::vector<float> block = StepFrame();
      if (!c.pause || frame < 30)
        anySound |= !Silent(block);
      else
        heardAfterResume |= !Silent(block);
    }
    if (c.pause) {
      EXPECT_FALSE(anySound) << "paused: exact silence";
      EXPECT_TRUE(heardAfterResume) << "the music goes on once the game does";
    } else if (!c.musicHeard && !c.pickupPlayed) {
      EXPECT_FALSE(anySound) << "switched off: exact silence";
    } else {
      // Just one source is on in each row that gets here: the music in the first, the pick-up in
      // the second.
      EXPECT_TRUE(anySound);
    }
    EXPECT_EQ(sound->Starts(Sfx::Pickup) > 0, c.pickupPlayed);
  }
}

TEST_F(TradeSounds, ARunReadsNoSwitchesTheyHoldUntilItEnds) {
  Fresh();
  Services::Prefs().SetInt(kIsSoundKey, 0);
  // The fixture stored 0 and the mixer began with it, so music heard later shows that the
  // `Starting` frame picked up this 1.
  Services::Prefs().SetInt(kIsMusicKey, 1);
  GameController::State = GameState::Starting;
  StepFrame();
  GameController::State = GameState::Playing;
  Services::Prefs().SetInt(kIsMusicKey, 0);
  StepFrames(10);
  EXPECT_FALSE(Silent(StepFrame())) << "the run keeps the music it started with";
  GameController::State = GameState::GameOver;
  // Takes up the switch and its fade, so that the next block can be exactly silent.
  StepFrame();
  EXPECT_TRUE(Silent(StepFrame())) << "the result screen follows the switch";
}

}  // namespace
