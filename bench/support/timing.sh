# Whole-process timing for the benchmark scripts (sourced): wall time of one command in
# microseconds, and the median of a list of them.

# Microseconds of wall time of one command (bash's clock: no extra process per reading).
wall_us() {
  local t0=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  local t1=$EPOCHREALTIME
  echo $(((${t1/./} - ${t0/./})))
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }
