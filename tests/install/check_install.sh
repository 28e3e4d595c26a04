#!/usr/bin/env bash
# Installs the game to a temporary prefix, plays a short script from the installed binary, checks
# that every file is in its place and that the launcher entry and metadata validate; then builds
# the Debian package and checks its contents the same way.
#   check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
app=org.fashionstage.FashionStage
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/fashion-stage
  share/applications/$app.desktop
  share/metainfo/$app.metainfo.xml
  share/icons/hicolor/scalable/apps/$app.svg
  share/man/man6/fashion-stage.6
  share/fashion-stage/pictures/sprites.json
  share/fashion-stage/data/events.json
  share/fashion-stage/data/settings.json
  share/fashion-stage/icons/fashion-stage.png
  share/fashion-stage/screenshots/menu.png
  share/fashion-stage/screenshots/dressup.png
)
for n in 48 64 128 256 512; do expected+=("share/icons/hicolor/${n}x${n}/apps/$app.png"); done
for f in "${expected[@]}"; do [ -s "$prefix/$f" ] || fail "missing or empty after install: $f"; done
[ -x "$prefix/bin/fashion-stage" ] || fail "bin/fashion-stage is not executable"
ls "$prefix"/share/fashion-stage/fonts/*.ttf >/dev/null 2>&1 || fail "no fonts installed"
ls "$prefix"/share/fashion-stage/sounds/* >/dev/null 2>&1 || fail "no sounds installed"
[ ! -e "$prefix/share/fashion-stage/.cache" ] || fail "the asset build's cache was installed"
for n in 48 64 128 256 512; do
  size=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', d[16:24]))" \
         "$prefix/share/icons/hicolor/${n}x${n}/apps/$app.png")
  [ "$size" = "${n}x${n}" ] || fail "icon ${n}x${n} is $size"
done

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "the launcher entry does not validate"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app.metainfo.xml" >"$work/as.log" 2>&1 \
  || { cat "$work/as.log" >&2; fail "the metadata does not validate"; }
grep -q '^\.SH OPTIONS' "$prefix/share/man/man6/fashion-stage.6" || fail "the manual page has no options"
grep -q 'headless' "$prefix/share/man/man6/fashion-stage.6" || fail "the manual page lacks the README's flags"

# The installed game plays from its own files, found beside its binary: move the prefix somewhere
# the build never named, so neither the build tree nor the configured prefix can stand in.
moved="$work/moved-prefix"
mv "$prefix" "$moved"
cat >"$work/smoke.fss" <<'FSS'
load Loading
wait 7
expect active TapToContinueCaption yes
tap LoadNextScene
expect scene MainMenu
screenshot shot.png
FSS
(cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$moved/bin/fashion-stage" --headless --log \
   --data-dir "$work/data" --script "$work/smoke.fss" >"$work/run.log" 2>&1) \
  || { cat "$work/run.log" >&2; fail "the installed game did not play the smoke script"; }
[ -s "$work/shot.png" ] || fail "the installed game wrote no screenshot"
[ -f "$work/data/prefs.sqlite3" ] || fail "the installed game did not create its save folder"
if grep -F "$build/assets" "$work/run.log"; then fail "the installed game read files from the build tree"; fi
grep -q "missing" "$work/run.log" && { grep "missing" "$work/run.log" >&2; fail "the installed game misses files"; }

# Without its files the game says so in one line and exits 1.
mkdir -p "$work/bare/bin"
cp "$moved/bin/fashion-stage" "$work/bare/bin/"
set +e
out=$(SDL_VIDEODRIVER=dummy "$work/bare/bin/fashion-stage" --headless --data-dir "$work/data2" 2>&1)
code=$?
set -e
[ "$code" = 1 ] || fail "a game without its files exited $code"
[ "$(printf '%s\n' "$out" | wc -l)" = 1 ] || fail "a game without its files said more than one line: $out"
case "$out" in *"cannot find the game's files"*) ;; *) fail "unexpected message: $out" ;; esac

# The Debian package: built by cpack, holding the same files under /usr, with library dependencies.
(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/pkg/*.deb | head -n 1)
[ -n "$deb" ] || fail "cpack wrote no package"
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's#^\./##' >"$work/contents"
for f in "${expected[@]}"; do grep -qx "usr/$f" "$work/contents" || fail "the package lacks usr/$f"; done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libc6 libsdl2-2.0 libsdl2-image libsdl2-ttf libsdl2-mixer libsqlite3-0 libstdc++6; do
  case "$depends" in *"$lib"*) ;; *) fail "the package does not depend on $lib: $depends" ;; esac
done
echo "check_install: installed and packaged files are in place ($(wc -l <"$work/contents") entries in the package)"
