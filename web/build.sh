#!/usr/bin/env bash
# Builds the browser version of the game into build-web/game (fashion-stage.html and its files):
# installs what is missing from Debian, builds the desktop assets, the libraries from Debian's
# sources (once, web/deps.sh), the browser's copy of the assets with smaller pictures (web/shrink.py),
# the game with Emscripten, the packs the page downloads the assets in (web/pack.py) and what makes
# it an app that installs and plays offline (web/app.py).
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

# The pictures, sounds and data are the desktop build's, and so are the scenes' picture lists
# (pictures/scene-pictures.json): without them each scene would decode its pictures only as it
# opens, and the main menu would wait for every menu's pictures.
scripts/setup.sh assets scene_pictures
# The libraries built from Debian's sources live outside the tree, under a key of what goes into
# them (their recipe, the compiler, the packages' versions), so that another clone on this
# machine (a CI run) reuses them; FS_WEB_DEPS_DIR names another place. One build at a time.
deps_key() {
  {
    cat "$root/web/deps.sh"
    emcc --version 2>/dev/null | head -n 1
    for p in zlib1g-dev libpng-dev libfreetype-dev libsqlite3-dev libsdl2-dev libsdl2-image-dev \
             libsdl2-ttf-dev libsdl2-mixer-dev; do
      printf '%s=%s\n' "$p" "$(apt-cache policy "$p" 2>/dev/null | awk '/Candidate:/ {print $2}')"
    done
  } | sha1sum | cut -c1-16
}
deps="${FS_WEB_DEPS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/fashion-stage/web-deps/$(deps_key)}"
mkdir -p "$deps"
flock "$deps/.lock" "$root/web/deps.sh" "$deps"

# The browser's copy of the assets, with its pictures made smaller (redone only where they changed).
python3 "$root/web/shrink.py" "${FS_BUILD_DIR:-$root/build}/assets" "$out/assets"

export NODE_PATH=/usr/share/nodejs
game="$out/game"
# Optimised for size: the code is most of what a phone downloads before the first frame.
if [ ! -f "$game/build.ninja" ] || ! grep -qxF "FS_WEB_ASSETS:PATH=$out/assets" "$game/CMakeCache.txt" \
    || ! grep -qxF "CMAKE_BUILD_TYPE:STRING=MinSizeRel" "$game/CMakeCache.txt" \
    || ! grep -qxF "FS_WEB_DEPS:PATH=$deps/deps/prefix" "$game/CMakeCache.txt"; then
  emcmake cmake -S "$root" -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DFS_WEB_DEPS="$deps/deps/prefix" -DFS_WEB_ASSETS="$out/assets" >"$out/configure.log" 2>&1 \
    || { cat "$out/configure.log" >&2; exit 1; }
fi
set +e
cmake --build "$game" -j"$("$root/scripts/jobs.sh")" --target fashion-stage 2>&1 | grep -vE '^ninja: no work to do\.$'
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || exit "$status"
# The downloads the page fetches as the game needs them.
python3 "$root/web/pack.py" "$out/assets" "$game/packs"
rm -f "$game/fashion-stage.data" "$game"/fashion-stage.{js,wasm,worker.js}.gz  # what older builds served
# The code under hashed names (with .gz copies), the icons, the web app manifest and the service
# worker that keeps the game for offline play.
python3 "$root/web/app.py" "$game"
echo "web: built $game/fashion-stage.html"
