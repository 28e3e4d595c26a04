#!/usr/bin/env bash
# The ThreadSanitizer run: the tests whose work or callbacks come from other threads (the ad
# services' adapters, the network check, the event log, the reminders, the downloads, the picture
# writer, a link's launcher, the exit), then the game itself in a window under a virtual X server,
# where the first scene's pictures decode on workers while the window comes up. A build of its
# own in build-tsan/, on the pictures build/ already made (the first one takes several minutes,
# so ./test does not run it). tests/sanitize/tsan.supp names what is suppressed, and why.
#   scripts/tsan.sh            build, run those tests and the windowed game
#   scripts/tsan.sh FILTER     another GoogleTest filter (no windowed run)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" >/dev/null
normal="${FS_BUILD_DIR:-$root/build}"
build="${FS_TSAN_BUILD_DIR:-$root/build-tsan}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFS_PREBUILT_ASSETS="$normal/assets" \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
fi
cmake --build "$build" -j"$("$root/scripts/jobs.sh")" --target fs_tests fashion-stage
filter="${1:-SettingsFiles*:AdConfig*:EventLogFile*:RewardedChoice*:RewardedOutcome*:RewardDispatch*:Retries*:Reminders*:AdScenes*:DesignEvents*:UrlOpener*:CrossPromo*:PngWriter*:Cli.ExitingWhileALinksLauncherRunsEndsCleanly}"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitize/tsan.supp"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/fs_tests" --gtest_filter="$filter"
[ -z "${1:-}" ] || exit 0

# The game in a window: the splash, its preloading and the main menu, then it quits by itself.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "tsan: the game in a window for 400 frames"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
  "$build/fashion-stage" --window 1280x720 --data-dir "$data" --frames 400
echo "tsan: the windowed run is clean"
