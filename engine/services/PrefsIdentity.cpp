// The meta table's store id and log epochs, and the check of a replayed log against the
// file it lies beside.
#include "engine/services/PrefsIdentity.h"

#include <cstdio>
#include <random>
#include <utility>

namespace engine {

// Reads and writes the three meta rows that tie a write-ahead log to its database file. Before a
// store is opened for writing, its identity is read twice, once from the file alone and once with
// the log replayed, and WalMismatch compares the two. StartWalEpoch later adds a link to the
// chain: the epoch just read becomes walBase and a fresh id becomes epoch. The comparison relies
// on the file already holding the epoch that walBase names.
const char* const kMetaSchema = "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

namespace {
std::string NewId() {
  std::random_device source;
  std::uniform_int_distribution<unsigned> nibble(0, 15);
  std::string id(32, '0');
  for (char& c : id) c = "0123456789abcdef"[nibble(source)];
  return id;
}

// A missing table, a missing row and a failed read all come back as nullopt, so callers treat them
// alike. The key is bound without a copy and must outlive the statement; callers pass literals.
std::optional<std::string> MetaValue(sqlite3* db, const char* key) {
  sqlite::Failure failure;
  sqlite::Statement s = sqlite::Prepare(db, "SELECT value FROM meta WHERE key = ?1", failure);
  if (!s) return std::nullopt;
  sqlite3_bind_text(s.get(), 1, key, -1, SQLITE_STATIC);
  if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  const unsigned char* text = sqlite3_column_text(s.get(), 0);
  return text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt;
}

}  // namespace

// The characters a URI gives meaning to are escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (char c : std::filesystem::absolute(file).string()) {
    // '%' is escaped as well, or SQLite would decode a name holding "%41" to "A". A '#' becomes
    // "%23": three characters and the terminator, just filling the buffer.
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

std::optional<PrefsIdentity> ReadIdentity(sqlite3* db) {
  std::optional<std::string> id = MetaValue(db, "storeId"), epoch = MetaValue(db, "epoch");
  if (!id || !epoch) return std::nullopt;
  // The store id and epoch are required, but an empty walBase is normal: a store's first epoch is
  // based on nothing.
  return PrefsIdentity{*id, *epoch, MetaValue(db, "walBase").value_or("")};
}

std::optional<PrefsIdentity> ReadFileIdentity(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const std::string uri = ImmutableUri(file);
  sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // SQLite usually hands back a handle even when the open fails, so it is owned before anything is
  // checked.
  sqlite::Connection db(raw);
  return db ? ReadIdentity(db.get()) : std::nullopt;
}

std::optional<PrefsIdentity> ReadReplayedIdentity(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  sqlite::Connection db(raw);
  if (!db) return std::nullopt;
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return ReadIdentity(raw);
}

bool HasWalFrames(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file.string() + "-wal", error);
  // On failure file_size returns the largest uintmax_t, so without the error test a missing log
  // would look like a huge one.
  return !error && size > 32;  // more than the log's header
}

std::string WalMismatch(const PrefsIdentity& file, const std::optional<PrefsIdentity>& replayed) {
  if (!replayed) return "its write-ahead log removes the store's identity";
  if (replayed->storeId != file.storeId) return "its write-ahead log belongs to another database";
  // With the file at epoch A, a log that leaves A in place or writes B with walBase A fits. A log
  // holding C with walBase B skips a link and is refused.
  if (replayed->epoch != file.epoch && replayed->walBase != file.epoch)
    return "its write-ahead log is from another moment of this store (a restored copy?)";
  return "";
}

void StartWalEpoch(sqlite3* db, sqlite::Failure& failure) {
  std::optional<PrefsIdentity> now = ReadIdentity(db);
  sqlite::Statement s = sqlite::Prepare(db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)", failure);
  if (!s) return;
  // On a new store the first call writes epoch X with an empty base; the next writes epoch Y with
  // walBase X, under the same store id.
  const std::string storeId = now ? now->storeId : NewId(), base = now ? now->epoch : "", epoch = NewId();
  sqlite::RunConstant(db, "BEGIN IMMEDIATE", failure);
  // The three rows commit together, so an epoch never stands beside another epoch's base.
  const std::pair<const char*, std::string> rows[] = {{"storeId", storeId}, {"walBase", base}, {"epoch", epoch}};
  for (const auto& [key, value] : rows) {
    if (failure.code != SQLITE_OK) break;
    sqlite3_bind_text(s.get(), 1, key, -1, SQLITE_STATIC);
    sqlite::BindText(s.get(), 2, value);
    if (sqlite3_step(s.get()) != SQLITE_DONE) failure = {sqlite3_errcode(db), sqlite3_errmsg(db)};
    sqlite3_reset(s.get());
  }
  if (failure.code == SQLITE_OK) sqlite::RunConstant(db, "COMMIT", failure);
  // Autocommit is still off when a step or the COMMIT failed with the transaction open; left open,
  // it would make the next BEGIN fail.
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace engine
