// Whose write-ahead log is this? A store of ours holds, in its meta table, its own id
// (made once, at creation) and the id of the current log "epoch": every time the log is
// emptied we write epoch := a new id and walBase := the epoch the file then held. A log
// replayed at open must carry the file's store id, and either no new epoch or one based
// on the file's: otherwise it is another database's, or a stale one of this store (a
// restored backup beside the log of a later, killed run).
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/SqliteDb.h"

namespace engine {

struct PrefsIdentity {
  std::string storeId, epoch, walBase;
};

// The meta table's schema (created with the store).
extern const char* const kMetaSchema;

// The identity as the connection sees it; empty when the meta table or its rows are missing.
std::optional<PrefsIdentity> ReadIdentity(sqlite3* db);
// The identity held by the file alone, ignoring any write-ahead log (an immutable open).
std::optional<PrefsIdentity> ReadFileIdentity(const std::filesystem::path& file);
// The "file:" URI that opens the file alone, read-only, ignoring any log beside it.
std::string ImmutableUri(const std::filesystem::path& file);
// The identity with the log replayed, read on a read-only connection that never
// checkpoints, so a foreign log is never written into the file.
std::optional<PrefsIdentity> ReadReplayedIdentity(const std::filesystem::path& file);
// True when a log with frames exists beside the file.
bool HasWalFrames(const std::filesystem::path& file);
// Empty when the replayed identity fits the file's; else why not.
std::string WalMismatch(const PrefsIdentity& file, const std::optional<PrefsIdentity>& replayed);
// Gives a store without one its id, and starts a new epoch on the file's current one.
// Run right after the log was emptied, so the epoch's first frames carry the meta page.
void StartWalEpoch(sqlite3* db, sqlite::Failure& failure);

}  // namespace engine
