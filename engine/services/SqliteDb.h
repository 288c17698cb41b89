// Thin owners for SQLite handles used by the services: connection and statement
// lifetimes, one-shot statements, and a guard that resets a reused statement.
#pragma once
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct CloseConnection {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Resets and unbinds a cached statement when the scope ends, so the next use starts clean
// and a read does not hold a transaction open.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement;
};

// A result code with SQLite's message for it, for log lines.
struct Failure {
  int code = SQLITE_OK;
  std::string message;
};

// Prepares a statement kept for the connection's lifetime; null with failure filled on error.
Statement Prepare(sqlite3* db, std::string_view sql, Failure& failure);

// Runs a constant statement (pragmas, schema) and returns its first column of the first
// row as text ("" when there is none). Sets failure on error.
std::string RunConstant(sqlite3* db, const char* sql, Failure& failure);

// Binds text by length, so keys and values are stored byte for byte.
inline int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace engine::sqlite
