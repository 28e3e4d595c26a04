#!/usr/bin/env bash
# The ThreadSanitizer run of the tests whose callbacks come from other threads: the ad
# services' adapters, the network check, the event log and the reminders. A build of its own in
# build-tsan/ (the first one takes several minutes, so ./test does not run it).
#   scripts/tsan.sh            build and run those tests
#   scripts/tsan.sh FILTER     another GoogleTest filter
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" >/dev/null
build="${FS_TSAN_BUILD_DIR:-$root/build-tsan}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
fi
cmake --build "$build" -j"$("$root/scripts/jobs.sh")" --target fs_tests
filter="${1:-SettingsFiles*:AdConfig*:EventLogFile*:RewardedChoice*:RewardedOutcome*:RewardDispatch*:Retries*:Reminders*:AdScenes*:DesignEvents*}"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$build/fs_tests" --gtest_filter="$filter"
