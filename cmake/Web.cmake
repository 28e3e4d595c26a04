# The browser build (emcmake, from web/build.sh): the libraries come as static archives built by
# web/deps.sh from Debian's sources into FS_WEB_DEPS. The targets the rest of the build links are
# defined here under the names the desktop build finds them by, so nothing else differs.
set(FS_WEB_DEPS "" CACHE PATH "prefix of the web build's libraries (web/deps.sh)")
if(NOT EXISTS "${FS_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "FS_WEB_DEPS=${FS_WEB_DEPS} holds no libSDL2.a: run web/deps.sh first")
endif()

# The libraries' own headers must come before the copies the toolchain carries in its sysroot
# (an older SDL 2), so imported include folders are plain -I here, not -isystem.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${FS_WEB_DEPS}/include" "${FS_WEB_DEPS}/include/SDL2")
# Linked by path: -lSDL2 would make emcc reach for its own downloadable port.
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${FS_WEB_DEPS}/lib/libSDL2_mixer.a" "${FS_WEB_DEPS}/lib/libSDL2_ttf.a" "${FS_WEB_DEPS}/lib/libSDL2_image.a"
  "${FS_WEB_DEPS}/lib/libSDL2.a" "${FS_WEB_DEPS}/lib/libpng16.a" "${FS_WEB_DEPS}/lib/libfreetype.a"
  "${FS_WEB_DEPS}/lib/libz.a")
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_link_libraries(SQLite::SQLite3 INTERFACE "${FS_WEB_DEPS}/lib/libsqlite3.a")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${FS_WEB_DEPS}/include")
add_library(Threads::Threads INTERFACE IMPORTED)
# No libcurl in the browser: platform/Http.cpp answers every request with a failure there.
add_library(PkgConfig::CURL INTERFACE IMPORTED)

# clang 14 still takes the experimental coroutines the web compat header maps to, with a warning.
add_compile_options(-pthread -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
# The toolchain's default throws C++ exceptions but never catches them (the page stops instead),
# and the game catches its own: a malformed data file, a bad number in a store, a usage error.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
