# Builds the game's assets into ${CMAKE_BINARY_DIR}/assets (pictures, sprites.json,
# thumbnails, sounds, fonts, data). The build tool keeps a per-output hash cache,
# and this custom command only runs when a source under assets/ or tools/ changed,
# so an unchanged build does nothing.

get_filename_component(FS_REPO_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(FS_ASSETS_OUT "${CMAKE_BINARY_DIR}/assets")
set(FS_ASSETS_STAMP "${CMAKE_BINARY_DIR}/assets.stamp")

# The tool needs Debian's python3 with PIL (python3-pil); prefer /usr/bin over
# other interpreters on PATH that lack the Debian modules.
find_program(FS_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT FS_PYTHON3)
  find_program(FS_PYTHON3 NAMES python3 REQUIRED)
endif()
find_program(FS_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(FS_SOX sox REQUIRED)
find_program(FS_ESPEAK espeak-ng REQUIRED)
execute_process(COMMAND "${FS_PYTHON3}" -c "import PIL"
                RESULT_VARIABLE _fs_pil_missing OUTPUT_QUIET ERROR_QUIET)
if(_fs_pil_missing)
  message(FATAL_ERROR "${FS_PYTHON3} cannot import PIL: install the packages listed in tools/debian-packages.txt")
endif()

cmake_host_system_information(RESULT _fs_cores QUERY NUMBER_OF_LOGICAL_CORES)

file(GLOB_RECURSE FS_ASSET_SOURCES CONFIGURE_DEPENDS
     "${FS_REPO_ROOT}/assets/*"
     "${FS_REPO_ROOT}/tools/*.py")

add_custom_command(
  OUTPUT "${FS_ASSETS_STAMP}"
  COMMAND "${FS_PYTHON3}" "${FS_REPO_ROOT}/tools/build_assets.py"
          --root "${FS_REPO_ROOT}" --out "${FS_ASSETS_OUT}"
          --jobs ${_fs_cores} --stamp "${FS_ASSETS_STAMP}"
  DEPENDS ${FS_ASSET_SOURCES}
  COMMENT "Building game assets into ${FS_ASSETS_OUT}"
  VERBATIM)

add_custom_target(assets ALL DEPENDS "${FS_ASSETS_STAMP}")

# Review sheets on demand: cmake --build . --target contact-sheets
add_custom_target(contact-sheets
  COMMAND "${FS_PYTHON3}" "${FS_REPO_ROOT}/tools/contact_sheets.py"
          --assets "${FS_ASSETS_OUT}" --root "${FS_REPO_ROOT}"
          --out "${CMAKE_BINARY_DIR}/contact-sheets"
  DEPENDS assets
  VERBATIM)
