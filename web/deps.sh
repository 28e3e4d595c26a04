#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's own sources, once, into a cache folder
# of the web build tree (nothing is fetched from anywhere but Debian's archive):
#   web/deps.sh BUILD_WEB_DIR
# SDL2, SDL2_image (PNG, its image library linked in), SDL2_ttf (FreeType), SDL2_mixer (Ogg
# through its built-in decoder), libpng, zlib, FreeType and SQLite, each as a static library in
# BUILD_WEB_DIR/deps/prefix. A library already built is skipped; delete its stamp to rebuild it.
# Every one is compiled for size, with only what the game uses (FreeType's TrueType modules,
# SDL2_image's PNG, BMP and GIF, SQLite without what no query of the game asks for): their code is
# downloaded before a phone shows the first frame.
set -euo pipefail
out="$(mkdir -p "$1" && cd "$1" && pwd)"
src="$out/deps/src"
prefix="$out/deps/prefix"
logs="$out/deps/logs"
mkdir -p "$src" "$prefix/lib" "$prefix/include" "$logs"
export NODE_PATH=/usr/share/nodejs
jobs=${FS_JOBS:-$(nproc)}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get source needs the source index of the same mirror the binary packages come from.
ensure_sources() {
  if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then return; fi
  local list=/etc/apt/sources.list.d/fashion-stage-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    echo "web: adding Debian's source index ($list)"
    awk 'BEGIN{RS=""; ORS="\n\n"} /Types: deb/ && !/deb-src/ { sub(/Types: deb/, "Types: deb-src"); print }' \
      /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
  else
    # The one-line form of the lists: a deb-src line beside each deb line.
    list=/etc/apt/sources.list.d/fashion-stage-src.list
    echo "web: adding Debian's source index ($list)"
    grep -hE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb /deb-src /' |
      $sudo tee "$list" >/dev/null
  fi
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
}

# unpack PACKAGE: the Debian source tree of PACKAGE (patched), printed as a path.
unpack() {
  local pkg=$1
  local dir
  # Source trees are named PACKAGE-VERSION; the digit keeps libsdl2 from matching libsdl2-image.
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source -qq "$pkg" >"$logs/source-$pkg.log" 2>&1) \
      || { cat "$logs/source-$pkg.log" >&2; echo "web: apt-get source $pkg failed" >&2; exit 1; }
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)
  fi
  [ -n "$dir" ] || { echo "web: no source tree for $pkg in $src" >&2; exit 1; }
  printf '%s\n' "$dir"
}

step() {  # step NAME FUNCTION: runs FUNCTION once, with its output in a log
  local name=$1 fn=$2
  [ -f "$prefix/.built-$name" ] && return
  echo "web: building $name (log: $logs/$name.log)"
  local t0=$SECONDS
  # A function called in a condition would run without set -e (even in a subshell): run it as
  # a job of its own, so it stops at its first failing command, and wait for it.
  ( set -e; "$fn" ) >"$logs/$name.log" 2>&1 &
  if ! wait $!; then
    tail -n 40 "$logs/$name.log" >&2
    echo "web: building $name failed" >&2
    exit 1
  fi
  touch "$prefix/.built-$name"
  echo "web: $name built in $((SECONDS - t0)) s"
}

em_cmake() {  # em_cmake SOURCE BUILD [cmake options]
  local s=$1 b=$2
  shift 2
  emcmake cmake -S "$s" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="-pthread" -DCMAKE_CXX_FLAGS="-pthread" "$@"
  cmake --build "$b" -j"$jobs"
  cmake --install "$b"
}

build_zlib() {
  # Debian's tarball lacks win32/zlib1.rc, which zlib's CMake build wants: compile the sources.
  local s
  s=$(unpack zlib) || return 1
  local b="$out/deps/build/zlib"
  rm -rf "$b" && mkdir -p "$b"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    # What zlib's configure would find: <unistd.h> (lseek) and <stdarg.h>.
    emcc -Os -pthread -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$s/$f.c" -o "$b/$f.o"
  done
  emar rcs "$prefix/lib/libz.a" "$b"/*.o
  cp "$s/zlib.h" "$s/zconf.h" "$prefix/include/"
}

build_png() {
  local s
  s=$(unpack libpng1.6) || return 1
  em_cmake "$s" "$out/deps/build/png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

build_freetype() {
  local s
  s=$(unpack freetype) || return 1
  # The game's fonts are TrueType: only the modules they need (the build folder's module list
  # comes before the source's). The rest of the formats' code is then never linked in.
  local b="$out/deps/build/freetype"
  rm -rf "$b" && mkdir -p "$b/include/freetype/config"
  cat >"$b/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
EOF
  em_cmake "$s" "$b" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_sqlite() {
  # The source tree makes its one-file form with native tools (tclsh, cc); that file is then
  # compiled for the browser.
  local s
  s=$(unpack sqlite3) || return 1
  local b="$out/deps/build/sqlite"
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$s/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c)
  # (only options that leave the grammar as it is: the one-file form is made without them)
  emcc -Os -pthread -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_DEPRECATED \
    -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_COMPLETE \
    -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_JSON -DSQLITE_OMIT_GET_TABLE \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$prefix/include/"
}

build_sdl2() {
  local s
  s=$(unpack libsdl2) || return 1
  em_cmake "$s" "$out/deps/build/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON \
    -DSDL_THREADS=ON
}

build_sdl2_image() {
  local s
  s=$(unpack libsdl2-image) || return 1
  em_cmake "$s" "$out/deps/build/sdl2_image" -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_QOI=OFF \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_sdl2_ttf() {
  local s
  s=$(unpack libsdl2-ttf) || return 1
  em_cmake "$s" "$out/deps/build/sdl2_ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_sdl2_mixer() {
  local s
  s=$(unpack libsdl2-mixer) || return 1
  em_cmake "$s" "$out/deps/build/sdl2_mixer" -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

ensure_sources
step zlib build_zlib
step png build_png
step freetype build_freetype
step sqlite build_sqlite
step sdl2 build_sdl2
step sdl2_image build_sdl2_image
step sdl2_ttf build_sdl2_ttf
step sdl2_mixer build_sdl2_mixer
# The one header-only library the game uses comes from the desktop's package.
[ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"
echo "web: libraries ready in $prefix"
