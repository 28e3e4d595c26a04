#!/usr/bin/env bash
# Installs what is missing from Debian's packages, then configures and builds
# (the targets named as arguments, or everything).
# Quiet and quick when everything is already in place.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

wanted=()
for list in scripts/debian-packages.txt tools/debian-packages.txt; do
  [ -f "$list" ] || continue
  while read -r pkg _; do
    case "$pkg" in ''|'#'*) continue ;; esac
    wanted+=("$pkg")
  done < "$list"
done

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build="${FS_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Build; say nothing when there is nothing to do, so that ./run's own messages stand alone.
set +e
# Arguments name the targets to build (./run builds just the game); none builds everything.
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# As many jobs as the cores and free memory allow, no more than FS_JOBS (scripts/jobs.sh). No
# load limit: with several builds on the machine, -l would hold this one to a single job.
jobs=$("$root/scripts/jobs.sh")
cmake --build "$build" -j"$jobs" "${targets[@]}" 2>&1 | grep -vE '^ninja: no work to do\.$|Re-checking globbed directories'
status=${PIPESTATUS[0]}
set -e
exit "$status"
