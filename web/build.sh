#!/usr/bin/env bash
# Builds the browser version of the game into build-web/game (fashion-stage.html and its files):
# installs what is missing from Debian, builds the desktop assets, the libraries from Debian's
# sources (once, web/deps.sh), the browser's copy of the assets with smaller pictures (web/shrink.py),
# the game with Emscripten, and the packs the page downloads the assets in (web/pack.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
out="${FS_WEB_BUILD_DIR:-$root/build-web}"

missing=()
while read -r pkg _; do
  case "$pkg" in ''|'#'*) continue ;; esac
  [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)" = "install ok installed" ] || missing+=("$pkg")
done < web/packages.txt
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The pictures, sounds and data are the desktop build's.
scripts/setup.sh assets
"$root/web/deps.sh" "$out"

# The browser's copy of the assets, with its pictures made smaller (redone only where they changed).
python3 "$root/web/shrink.py" "${FS_BUILD_DIR:-$root/build}/assets" "$out/assets"

export NODE_PATH=/usr/share/nodejs
game="$out/game"
if [ ! -f "$game/build.ninja" ] || ! grep -qxF "FS_WEB_ASSETS:PATH=$out/assets" "$game/CMakeCache.txt"; then
  emcmake cmake -S "$root" -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DFS_WEB_DEPS="$out/deps/prefix" -DFS_WEB_ASSETS="$out/assets" >"$out/configure.log" 2>&1 \
    || { cat "$out/configure.log" >&2; exit 1; }
fi
set +e
cmake --build "$game" -j"$("$root/scripts/jobs.sh")" --target fashion-stage 2>&1 | grep -vE '^ninja: no work to do\.$'
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || exit "$status"
# The downloads the page fetches as the game needs them, and compressed copies of the game's code
# for the server to send to browsers that take them.
python3 "$root/web/pack.py" "$out/assets" "$game/packs"
rm -f "$game/fashion-stage.data"  # what an older build preloaded in one block
for f in "$game/fashion-stage.js" "$game/fashion-stage.wasm" "$game/fashion-stage.worker.js"; do
  if [ -f "$f" ] && [ ! "$f.gz" -nt "$f" ]; then gzip -6 -n -k -f "$f"; fi
done
echo "web: built $game/fashion-stage.html"
