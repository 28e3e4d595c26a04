# The browser page: fashion-stage.html (the game's own page, web/shell.html), .js and .wasm. The
# assets are downloaded by the page in packs as the game needs them (web/pack.py, packs/).
# Threads run on Web Workers, so the page must be served cross-origin isolated (web/serve.py does).
set(FS_WEB_ASSETS "" CACHE PATH "the browser's copy of the built assets (web/shrink.py)")
if(NOT EXISTS "${FS_WEB_ASSETS}/pictures/sprites.json")
  message(FATAL_ERROR "FS_WEB_ASSETS=${FS_WEB_ASSETS} holds no built assets: build the desktop 'assets' target first")
endif()

set_target_properties(fashion-stage PROPERTIES SUFFIX ".html")
# Flags whose values hold brackets and quotes go through a response file, untouched by the shell.
file(WRITE "${CMAKE_BINARY_DIR}/web-link.rsp"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n"
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"addRunDependency\",\"removeRunDependency\",\"ccall\"]\n")
# Threads: a Web Worker can only be made while the page's thread is back in the browser, so a
# thread started beyond the pool while that thread waits for it (a join) never starts, and the
# page hangs before its first frame. The pool covers the most threads alive at once: the event
# log, two advert services, two download workers, the picture writer and the share decoder, plus
# a scene's picture decoders (four for the frame shown, four preloading, two in a background load)
# and the lookbook's decoder of kept pictures (one at most, while its panel reads a page): 18.
# -Oz: the toolchain's WebAssembly optimiser runs over the whole program for size when linking (the
# code is most of what a phone downloads before the first frame; web/build.sh compiles it for size).
target_link_options(fashion-stage PRIVATE
  -Oz -pthread -sPTHREAD_POOL_SIZE=20 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lidbfs.js
  "@${CMAKE_BINARY_DIR}/web-link.rsp"
  "--shell-file=${CMAKE_SOURCE_DIR}/web/shell.html")
set_property(TARGET fashion-stage APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html")

# The outward pages the game ships open in a new tab, so the server has them beside the game.
add_custom_command(TARGET fashion-stage POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${FS_WEB_ASSETS}/data/pages" "${CMAKE_BINARY_DIR}/assets/data/pages")
