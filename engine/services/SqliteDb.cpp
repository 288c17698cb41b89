// SQLite helpers for the services: statement preparation and constant statements,
// reporting failures as codes and messages rather than throwing.
#include "engine/services/SqliteDb.h"

namespace engine::sqlite {

Statement Prepare(sqlite3* db, std::string_view sql, Failure& failure) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  if (rc != SQLITE_OK) failure = {rc, sqlite3_errmsg(db)};
  return Statement(raw);
}

std::string RunConstant(sqlite3* db, const char* sql, Failure& failure) {
  Statement statement = Prepare(db, sql, failure);
  if (!statement) return "";
  std::string first;
  int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    if (text) first.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement.get(), 0));
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement.get());
  }
  if (rc != SQLITE_DONE) failure = {rc, sqlite3_errmsg(db)};
  return first;
}

}  // namespace engine::sqlite
