#!/usr/bin/env bash
# ./test --fuzz: the fuzz targets of fuzz/ (clang's libFuzzer, one per reader of outside input),
# built in build-fuzz/ on top of the normal build, each run for FS_FUZZ_SECONDS (60) seconds,
# as many at once as scripts/jobs.sh allows. Each starts from every input kept in fuzz/corpus/
# and fuzz/crashes/ (so a crash once found is tried again on every run); what it finds new goes
# to build-fuzz/corpus/. A crash fails the run and names the input that caused it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
normal="${FS_BUILD_DIR:-$root/build}"
build="${FS_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs=$("$root/scripts/jobs.sh")
if [ ! -f "$build/build.ninja" ]; then
  CXX="${FS_FUZZ_CXX:-clang++}" cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFS_BUILD_DIR="$normal" >/dev/null
fi
set +e
cmake --build "$build" -j"$jobs" 2>&1 | grep -vE '^ninja: no work to do\.$'
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || exit "$status"

seconds="${FS_FUZZ_SECONDS:-60}"
targets=$(sed -n 's/^fuzz_target(\([a-z_]*\).*/\1/p' "$root/fuzz/CMakeLists.txt")
export root build seconds
run_one() {
  t=$1
  mkdir -p "$build/corpus/$t" "$build/crashes/$t"
  kept=("$root/fuzz/corpus/$t")
  [ -d "$root/fuzz/crashes/$t" ] && kept+=("$root/fuzz/crashes/$t")
  if "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$t/" "$build/corpus/$t" "${kept[@]}" >"$build/$t.log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log")
    echo "fuzz $t: passed (${runs:-?} inputs in ${seconds} s)"
  else
    echo "fuzz $t: FAILED; the input is in $build/crashes/$t/ (keep it in fuzz/crashes/$t/ with the mend)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$build/$t.log" | head -5
    return 1
  fi
}
export -f run_one
set +e
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one {}' | tee "$build/summary.txt"
set -e
passed=$(grep -c ': passed' "$build/summary.txt" || true)
failed=$(grep -c ': FAILED' "$build/summary.txt" || true)
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
