#!/usr/bin/env bash
# The install and the package, as a player and a packager meet them:
# - `cmake --install --strip` to a prefix that already holds other programs' files: every file in
#   its place, the binary without its debug information, the launcher entry and metadata valid,
#   the manual page rendering every flag of --help without a warning;
# - the installed game plays a script from a moved prefix, and says so when its files are gone;
# - the Debian package and its debug package: contents, dependencies, lintian clean;
# - the uninstall leaves the prefix as it was, and another prefix as it is; cpack touches neither
#   the prefix's list nor the build's.
#   check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
app=org.fashionstage.FashionStage
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }
# Every entry under a folder with its type, and the files' contents, to compare before and after.
snapshot() { (cd "$1" && find . -printf '%y %p\n' | sort && find . -type f -exec sha1sum {} + | sort -k2); }

# A prefix that is already someone's: a program, a launcher entry and a folder the game shares.
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/share/applications" "$prefix/share/icons/hicolor/48x48/apps" "$prefix/share/empty"
echo other >"$prefix/bin/other-program"
echo '[Desktop Entry]' >"$prefix/share/applications/other.desktop"
snapshot "$prefix" >"$work/before"

cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log"

expected=(
  share/applications/$app.desktop
  share/metainfo/$app.metainfo.xml
  share/icons/hicolor/scalable/apps/$app.svg
  share/man/man6/fashion-stage.6.gz
  share/doc/fashion-stage/copyright
  share/doc/fashion-stage/changelog.gz
  share/fashion-stage/pictures/sprites.json
  share/fashion-stage/data/events.json
  share/fashion-stage/data/settings.json
  share/fashion-stage/icons/fashion-stage.png
  share/fashion-stage/screenshots/menu.png
  share/fashion-stage/screenshots/dressup.png
)
sizes=(16 24 32 48 64 128 256 512)
for n in "${sizes[@]}"; do expected+=("share/icons/hicolor/${n}x${n}/apps/$app.png"); done
for f in bin/fashion-stage share/fashion-stage/uninstall share/fashion-stage/install-manifest.txt "${expected[@]}"; do
  [ -s "$prefix/$f" ] || fail "missing or empty after install: $f"
done
[ -x "$prefix/bin/fashion-stage" ] || fail "bin/fashion-stage is not executable"
if readelf -S "$prefix/bin/fashion-stage" | grep '\.debug_info' >/dev/null; then fail "--strip left the debug information in"; fi
ls "$prefix"/share/fashion-stage/fonts/*.ttf >/dev/null 2>&1 || fail "no fonts installed"
ls "$prefix"/share/fashion-stage/sounds/* >/dev/null 2>&1 || fail "no sounds installed"
[ ! -e "$prefix/share/fashion-stage/.cache" ] || fail "the asset build's cache was installed"
for n in "${sizes[@]}"; do
  size=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', d[16:24]))" \
         "$prefix/share/icons/hicolor/${n}x${n}/apps/$app.png")
  [ "$size" = "${n}x${n}" ] || fail "icon ${n}x${n} is $size"
done

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "the launcher entry does not validate"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app.metainfo.xml" >"$work/as.log" 2>&1 \
  || { cat "$work/as.log" >&2; fail "the metadata does not validate"; }
grep -q '<content_attribute id="money-advertising">' "$prefix/share/metainfo/$app.metainfo.xml" \
  || fail "the metadata's content rating does not tell of the adverts"

# The manual page renders without a warning and names every flag --help lists.
page="$prefix/share/man/man6/fashion-stage.6.gz"
LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err" \
  || { cat "$work/man.err" >&2; fail "man could not render the manual page"; }
[ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "the manual page renders with warnings"; }
flags=$("$prefix/bin/fashion-stage" --help | grep -oE '^  --[a-z-]+( [A-Za-z]+)?' | sed 's/^  //')
[ -n "$flags" ] || fail "--help lists no flags"
while IFS= read -r flag; do
  # man renders hyphens as U+2010 in some locales; compare on plain ones.
  sed 's/\xe2\x80\x90/-/g' "$work/man.txt" | grep -F -- "$flag" >/dev/null || fail "the manual page lacks \"$flag\""
done <<<"$flags"

# Installing again over it, and to a second prefix: each prefix keeps its own list.
other="$work/other-prefix"
cmake --install "$build" --prefix "$other" --strip >/dev/null
snapshot "$other" >"$work/other-before"
# A file and a folder an earlier install wrote and this build no longer has stay on the list.
mkdir "$prefix/share/fashion-stage/dropped"
echo old >"$prefix/share/fashion-stage/dropped/picture.png"
printf 'f share/fashion-stage/dropped/picture.png\nd share/fashion-stage/dropped\n' \
  >>"$prefix/share/fashion-stage/install-manifest.txt"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
grep -qx 'f share/fashion-stage/dropped/picture.png' "$prefix/share/fashion-stage/install-manifest.txt" \
  || fail "a reinstall forgot a file the earlier install wrote"
grep -qx 'd share/icons/hicolor/16x16/apps' "$prefix/share/fashion-stage/install-manifest.txt" \
  || fail "the list lacks a folder the install made"
if grep -qx 'd share/icons/hicolor/48x48/apps' "$prefix/share/fashion-stage/install-manifest.txt"; then
  fail "the list names a folder that was there before the install"
fi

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

# The Debian package: built by cpack, holding the same files under /usr with the game in
# /usr/games, with library dependencies, lintian clean; its debug package holds the debug
# information under the binary's build id. cpack rewrites neither the prefix's list nor the build's.
manifests() { sha1sum "$moved/share/fashion-stage/install-manifest.txt" "$build/install_manifest.txt"; }
manifests >"$work/manifests-before"
(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
manifests | cmp -s - "$work/manifests-before" || fail "cpack rewrote an install manifest"
deb=$(ls "$work"/pkg/fashion-stage_*.deb | head -n 1)
ddeb=$(ls "$work"/pkg/fashion-stage-dbgsym_*.ddeb | head -n 1)
[ -n "$deb" ] || fail "cpack wrote no package"
[ -n "$ddeb" ] || fail "cpack wrote no debug package"
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's#^\./##' >"$work/contents"
for f in games/fashion-stage "${expected[@]}"; do grep -qx "usr/$f" "$work/contents" || fail "the package lacks usr/$f"; done
for f in usr/bin/fashion-stage usr/share/fashion-stage/uninstall usr/share/fashion-stage/install-manifest.txt; do
  if grep -qx "$f" "$work/contents"; then fail "the package holds $f"; fi
done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libc6 libsdl2-2.0 libsdl2-image libsdl2-ttf libsdl2-mixer libsqlite3-0 libstdc++6; do
  case "$depends" in *"$lib"*) ;; *) fail "the package does not depend on $lib: $depends" ;; esac
done
recommends=$(dpkg-deb --field "$deb" Recommends)
for p in xdg-utils libnotify-bin; do
  case "$recommends" in *"$p"*) ;; *) fail "the package does not recommend $p: $recommends" ;; esac
done
mkdir "$work/unpacked"
dpkg-deb --extract "$deb" "$work/unpacked"
# Built as Debian builds: relocations bound at start and read-only, buffer functions checked.
readelf -d "$work/unpacked/usr/games/fashion-stage" | grep BIND_NOW >/dev/null || fail "the game is not linked with -z now"
readelf -lW "$work/unpacked/usr/games/fashion-stage" | grep GNU_RELRO >/dev/null || fail "the game is not linked with -z relro"
nm -D "$work/unpacked/usr/games/fashion-stage" | grep '_chk@' >/dev/null || fail "the game is not built with _FORTIFY_SOURCE"
id=$(LC_ALL=C readelf -n "$work/unpacked/usr/games/fashion-stage" | sed -n 's/.*Build ID: //p')
[ -n "$id" ] || fail "the packaged binary has no build id"
dpkg-deb --contents "$ddeb" | grep "usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" >/dev/null \
  || fail "the debug package has no debug file for build id $id"
lintian --fail-on error,warning "$deb" "$ddeb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; fail "lintian finds errors or warnings in the package"; }

# The uninstall takes back exactly what the installs wrote and the folders they made, from the
# prefix it lives in, wherever that was moved; the other prefix stays whole.
"$moved/share/fashion-stage/uninstall" >"$work/uninstall.log"
snapshot "$moved" | cmp -s - "$work/before" \
  || { diff <(snapshot "$moved") "$work/before" >&2 || true; fail "the uninstall did not leave the prefix as it was"; }
snapshot "$other" | cmp -s - "$work/other-before" || fail "the uninstall touched another prefix"
# A list that reaches outside its prefix is refused whole, before anything is removed.
mkdir -p "$work/forged/share/fashion-stage"
cp "$src/dist/linux/uninstall" "$work/forged/share/fashion-stage/"
echo keep >"$work/outside"
for bad in 'f ../../outside' "f $work/outside" 'd share/../..'; do
  printf 'f share/fashion-stage/uninstall\n%s\n' "$bad" >"$work/forged/share/fashion-stage/install-manifest.txt"
  if "$work/forged/share/fashion-stage/uninstall" 2>/dev/null; then fail "the uninstall took the list line \"$bad\""; fi
  [ -f "$work/outside" ] && [ -f "$work/forged/share/fashion-stage/uninstall" ] || fail "a refused list removed files"
done
# The prefix the install made goes too.
"$other/share/fashion-stage/uninstall" >/dev/null
[ ! -e "$other" ] || fail "the uninstall left the prefix the install made: $(find "$other" | head -5)"

echo "check_install: installed, packaged and uninstalled cleanly ($(wc -l <"$work/contents") entries in the package)"
