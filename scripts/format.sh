#!/usr/bin/env bash
# Formats our C++ sources with the repository's .clang-format, or with --check lists the
# files that differ from it and fails. Generated files are left to their generators.
# Usage: scripts/format.sh [--check]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' | grep -v -x -F -f <(grep -v '^#' scripts/generated-files.txt))
if [ "${1:-}" = "--check" ]; then
  # clang-format names each file that differs in its first complaint about it.
  mapfile -t bad < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error):' |
    cut -d: -f1 | sort -u)
  if [ ${#bad[@]} -gt 0 ]; then
    printf 'not formatted (run scripts/format.sh): %s\n' "${bad[@]}" >&2
    exit 1
  fi
  echo "format: ${#files[@]} files as .clang-format has them"
else
  clang-format -i "${files[@]}"
fi
