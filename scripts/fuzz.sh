#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ into build-fuzz/ (clang; address and
# undefined-behaviour sanitizers; every library instrumented) and runs them all at once,
# each for the given time with its corpus in fuzz/corpus/<name>/. New inputs that add
# coverage go to build-fuzz/corpus/<name>/; a finding leaves its input in
# build-fuzz/findings/<name>/ and makes the script fail.
# Usage: scripts/fuzz.sh [SECONDS] [NAME...]   (default 300 s, every target)
#        scripts/fuzz.sh --merge [NAME...]      fold build-fuzz/corpus/<name>/ into the kept
#                                              corpus, keeping only inputs that reach new code
#                                              (edges, not hit counts, so the kept set stays small)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
all=(vector_text colour_text hex_colour format_text remote_config pointer_script stored_values)

mode=run seconds=300
if [ "${1:-}" = "--merge" ]; then mode=merge; shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then seconds=$1; shift
fi
names=("$@")
[ ${#names[@]} -gt 0 ] || names=("${all[@]}")

# The fuzzers are built with clang and its sanitizer runtimes.
bash "$root/scripts/deps.sh" clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMR_FUZZ=ON -DMR_BUILD_TESTS=OFF -DMR_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target "${names[@]/#/fuzz_}"

if [ "$mode" = merge ]; then
  for n in "${names[@]}"; do
    kept="$root/fuzz/corpus/$n" found="$build/corpus/$n" merged="$build/merged/$n"
    rm -rf "$merged" && mkdir -p "$merged" "$found"
    "$build/fuzz/fuzz_$n" -merge=1 -use_counters=0 "$merged" "$kept" "$found" >"$build/merge-$n.log" 2>&1
    rm -rf "$kept" && mv "$merged" "$kept"
    echo "$n: $(ls "$kept" | wc -l) inputs kept"
  done
  exit 0
fi

# One process a target, all at once; the summary line gives executions and findings.
pids=()
for n in "${names[@]}"; do
  rm -rf "$build/findings/$n" && mkdir -p "$build/corpus/$n" "$build/findings/$n"
  "$build/fuzz/fuzz_$n" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$n/" "$build/corpus/$n" "$root/fuzz/corpus/$n" >"$build/fuzz-$n.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  n=${names[$i]}
  if wait "${pids[$i]}"; then result=ok; else result=FINDING; failed=1; fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$n.log")
  findings=$(ls "$build/findings/$n" | wc -l)
  echo "$n: ${execs:-?} executions in ${seconds} s, $findings findings ($result; log build-fuzz/fuzz-$n.log)"
done
exit $failed
