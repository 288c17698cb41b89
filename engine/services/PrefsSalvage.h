// Copying what still reads back from one store file into another store: every key
// whose value has its kind's form, and the event-log lines not yet delivered. Used
// before a damaged store is set aside, and to play with a read-only store's values.
#pragma once
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/services/PrefsDatabase.h"

namespace engine {

struct SalvageReport {
  std::vector<std::string> saved, lost;  // keys copied; keys found with a broken value
  bool unreadable = false;               // a part of the table could not be read at all
  std::string reason;                    // SQLite's message for that
  int outboxLines = 0;
};

// Reads from's prefs and outbox tables (in both directions, so rows beyond a bad page
// are reached too) and writes what is sound into `to` in one transaction.
SalvageReport CopyStoreRows(sqlite3* from, SqlitePreferenceStore::Db& to);

// "copied 9 keys (Balance, Level, ...); lost Score and whatever stood on unreadable pages"
std::string DescribeSalvage(const SalvageReport& report);

}  // namespace engine
