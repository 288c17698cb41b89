// GameController: the game state every behaviour asks about, the per-run values the
// HUD shows (static, so they outlive reloads of "Main"), the saved-data defaults,
// and the start, play and end of a run: results stored, end reported, screen asked.
#pragma once
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/Routine.h"
#include "game/Enum.h"
#include "game/core/A.h"
#include "game/core/DataValue.h"
#include "game/core/Singleton.h"
#include "game/core/Studio.h"
#include "game/core/VarTime.h"
#include "game/ui/LeaderBoardData.h"

std::map<Data, DataValue> DefaultDatas();
std::vector<engine::Color> DefaultBotCols();

class GameController : public Singleton<GameController> {
 public:
  // Process-long values; the ones named like a saved-data key mirror that key.
  static inline GameState State = GameState::Starting;
  static inline float Score = 0;
  static inline float GameTime = 0;
  static inline int Level = 1;
  static inline int Diamond = 0;
  static inline int Coin = 0;
  static inline int Kills = 0;
  static inline int Life = 1;
  static inline int PlayerSkinIdx = 0;
  static inline int Balance = 0;
  static inline std::string PlayerName = "Player";
  static inline bool IsVibration = true;
  static inline std::map<Data, DataValue> Datas = DefaultDatas();
  // Read from the store at each use.
  static float Best();
  static bool IsWin();

  // Scene-set values.
  bool isStartButton = false;
  bool isNewBest = true;
  bool isPauseButton = false;
  float gameTime = 120;
  float gameOverWaitTime = 0;
  float levelCompletedWaitTime = 0;
  bool isLbhBgColConst = true;
  engine::Color LbhPlayerCol = engine::Color::Bytes(255, 255, 255, 100);
  engine::Color LbhBotCol = engine::Color::Bytes(0, 0, 0, 100);
  bool isLbgNameUseCol = true;
  engine::Color LbgPlayerCol = engine::Color::Bytes(255, 255, 255, 100);
  engine::Color LbgBotCol = engine::Color::Bytes(0, 0, 0, 0);
  int showFollowLive = 3;
  ::FollowType followType = ::FollowType::None;
  bool isNameUppercase = false;
  engine::Color playerCol = engine::Color::Bytes(244, 67, 54, 255);
  std::vector<engine::Color> botCols = DefaultBotCols();
  std::string companyName = kStudioName;
  std::string companyWebSite = kStudioWebSite;
  std::string productName = "Game Name";
  std::string version = "1.0";
  // Pictures for the project set-up, as resource paths.
  std::string icon, iPhoneLaunchScreen, iPadLaunchScreen;
  std::string screenshotName;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  // Starts the run whatever the state (the play button may call it at any time).
  void Play();
  void GameOver(bool isComplete);
  void GameOver(bool isComplete, const LeaderBoardDatas& datas);
  void LevelCompleted();
  void LevelCompleted(const LeaderBoardDatas& datas);

  // After `time` seconds, obj's VarTime<V> field `name` takes value, unless a later
  // request stamped the field meanwhile. Returns at once.
  template <class T, class V>
  void VarTimeSet(T& obj, std::string name, V value, float time);

  void ListFields(engine::FieldList& fields) override;

 private:
  void ReadSavedValues();
  void FillHud();
  template <class T, class V>
  static engine::Routine VarTimeRoutine(engine::Ref<T> obj, std::string name, V value, float time);
};

template <class T, class V>
void GameController::VarTimeSet(T& obj, std::string name, V value, float time) {
  static_assert(std::is_base_of_v<engine::Object, T>, "the delayed setter needs a scene object");
  VarTime<V>* field = A::Field<VarTime<V>>(obj, name);
  if (!field) throw engine::ProgrammingError("VarTimeSet: no VarTime field called " + name);
  *field = VarTime<V>(field->value, engine::Time::time);
  StartRoutine(VarTimeRoutine<T, V>(engine::Ref<T>(&obj), std::move(name), std::move(value), time));
}

template <class T, class V>
engine::Routine GameController::VarTimeRoutine(engine::Ref<T> obj, std::string name, V value, float time) {
  co_await engine::Wait(time + 0.001f);
  T* target = obj.Get();
  if (!target) co_return;
  VarTime<V>* field = A::Field<VarTime<V>>(*target, name);
  if (field && engine::Time::time >= field->time + time) *field = VarTime<V>(std::move(value), engine::Time::time);
}

template <class T>
template <class O>
void VarTime<T>::Set(O& obj, std::string name, T value, float time) {
  A::GC().VarTimeSet(obj, std::move(name), std::move(value), time);
}
