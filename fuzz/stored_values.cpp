// Fuzzes the store's reads of hand-edited values: the input becomes the stored value of
// one key (through the store, or as a raw row of any kind column and SQLite type, as a
// player with an SQLite editor could leave it), then the key is read through its typed
// reader. A vector or colour text that does not parse may throw FormatError, as
// documented; any other exception or crash is a finding.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/core/DataReaders.h"
#include "game/core/GameController.h"
#include "toolkit/extensions/FormatError.h"

using namespace engine;
namespace Cast = ExtensionTypeCast;
namespace fs = std::filesystem;

namespace {

// Keys that a game built on the store adds, one of each kind, on top of the game's own.
void UseEveryKind() {
  auto& d = GameController::Datas;
  d[Data::Diamond] = Vec2{1.5f, -2};
  d[Data::Coin] = Vec2i{3, 4};
  d[Data::PlayerSkinIdx] = Vec3{1, 2, 3};
  d[Data::LevelIdx] = Vec3i{-1, 0, 1};
  d[Data::Best] = Vec4{0, 0.25f, 0.5f, 1};
  d[Data::Balance] = Color{1, 0.5f, 0, 1};
}

constexpr Data kKeys[] = {Data::IsWin,         Data::Score,    Data::Best,       Data::Level,
                          Data::Diamond,       Data::Coin,     Data::PlayerName, Data::IsVibration,
                          Data::PlayerSkinIdx, Data::LevelIdx, Data::Balance};

struct Fixture {
  fs::path dir;
  sqlite3* raw = nullptr;  // a second connection, the "editor"
  sqlite3_stmt* put = nullptr;

  Fixture() {
    Log::SetEcho(false);
    dir = fs::temp_directory_path() / ("mr-fuzz-store-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ServiceSet set;
    set.prefs = std::make_unique<SqlitePreferenceStore>(dir);
    Services::Use(std::move(set));
    UseEveryKind();
    sqlite3_open((dir / SqlitePreferenceStore::kFileName).c_str(), &raw);
    sqlite3_busy_timeout(raw, 1000);
    sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &put, nullptr);
  }

  // Binds the payload as the SQLite type the mode byte picks.
  void PutRaw(const std::string& key, uint8_t mode, std::string_view payload) {
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(put, 2, mode % 3);
    const int size = static_cast<int>(payload.size());
    switch ((mode / 3) % 4) {
      case 0:
        sqlite3_bind_text(put, 3, payload.data(), size, SQLITE_TRANSIENT);
        break;
      case 1:
        sqlite3_bind_blob(put, 3, payload.data(), size, SQLITE_TRANSIENT);
        break;
      case 2:
        sqlite3_bind_int64(put, 3, Number<int64_t>(payload));
        break;
      default:
        sqlite3_bind_double(put, 3, Number<double>(payload));
        break;
    }
    sqlite3_step(put);
    sqlite3_reset(put);
    sqlite3_clear_bindings(put);
  }

  template <class T>
  static T Number(std::string_view bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
    return value;
  }
};

// Reads the key through the reader of its default's kind.
void ReadTyped(Data key) {
  std::visit(
      [key](const auto& def) {
        using K = std::decay_t<decltype(def)>;
        if constexpr (std::is_same_v<K, bool>)
          Cast::B(key);
        else if constexpr (std::is_same_v<K, int>)
          Cast::I(key);
        else if constexpr (std::is_same_v<K, float>)
          Cast::F(key);
        else if constexpr (std::is_same_v<K, std::string>)
          Cast::Str(key);
        else if constexpr (std::is_same_v<K, Vec2>)
          Cast::V2(key);
        else if constexpr (std::is_same_v<K, Vec2i>)
          Cast::V2I(key);
        else if constexpr (std::is_same_v<K, Vec3>)
          Cast::V3(key);
        else if constexpr (std::is_same_v<K, Vec3i>)
          Cast::V3I(key);
        else if constexpr (std::is_same_v<K, Vec4>)
          Cast::V4(key);
        else
          Cast::Col(key);
      },
      GameController::Datas.at(key));
}

}  // namespace

// Input: a key byte, a mode byte (0: written through the store as text; otherwise a raw
// row), then the value's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  if (size < 2) return 0;
  const Data key = kKeys[data[0] % std::size(kKeys)];
  const std::string name(EnumName(key));
  const std::string_view payload(reinterpret_cast<const char*>(data + 2), size - 2);
  if (data[1] == 0)
    Services::Prefs().SetString(name, payload);
  else
    fixture.PutRaw(name, static_cast<uint8_t>(data[1] - 1), payload);
  try {
    ReadTyped(key);
    DataValue value;
    ExtensionData::Read(key, value);
  } catch (const FormatError&) {
  }
  Services::Prefs().DeleteKey(name);
  return 0;
}
