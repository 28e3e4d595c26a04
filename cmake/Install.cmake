# What the game installs besides its binary and built assets: the launcher entry, its icons,
# the AppStream metadata with screenshots the game takes of itself, the manual page; and the
# Debian package (cpack -G DEB from the build folder).

set(FS_APP_ID "org.fashionstage.FashionStage")
set(FS_DESKTOP_OUT "${CMAKE_BINARY_DIR}/desktop")
set(FS_SCREENSHOT_BASE_URL "" CACHE STRING
    "Web address where the metadata's screenshots are published (empty: the metadata lists none)")
set(FS_RELEASE_DATE "2026-12-24")  # the date of the release named in the metadata

configure_file(dist/linux/fashion-stage.desktop.in "${FS_DESKTOP_OUT}/${FS_APP_ID}.desktop" @ONLY)

# AppStream takes screenshots only as web addresses; without a place that publishes them the
# block is left out rather than pointing at an address nobody serves.
file(READ dist/linux/metainfo.xml.in _fs_metainfo)
if(FS_SCREENSHOT_BASE_URL STREQUAL "")
  string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" _fs_metainfo "${_fs_metainfo}")
else()
  string(REPLACE "file://@FS_SCREENSHOT_DIR@" "${FS_SCREENSHOT_BASE_URL}" _fs_metainfo "${_fs_metainfo}")
endif()
file(CONFIGURE OUTPUT "${FS_DESKTOP_OUT}/${FS_APP_ID}.metainfo.xml" CONTENT "${_fs_metainfo}" @ONLY)

set(FS_ICON_SIZES 48 64 128 256 512)
set(FS_ICON_OUTPUTS "${FS_DESKTOP_OUT}/icons/scalable/${FS_APP_ID}.svg")
foreach(n ${FS_ICON_SIZES})
  list(APPEND FS_ICON_OUTPUTS "${FS_DESKTOP_OUT}/icons/${n}x${n}/${FS_APP_ID}.png")
endforeach()
string(REPLACE ";" "," _fs_sizes "${FS_ICON_SIZES}")
# The window wears the 128-pixel icon too, so a copy goes with the game's own files.
set(FS_WINDOW_ICON "${FS_ASSETS_OUT}/icons/fashion-stage.png")
add_custom_command(
  OUTPUT ${FS_ICON_OUTPUTS} "${FS_WINDOW_ICON}"
  COMMAND "${FS_PYTHON3}" "${CMAKE_SOURCE_DIR}/tools/desktop/make_icon.py"
          --out "${FS_DESKTOP_OUT}/icons" --sizes ${_fs_sizes}
  COMMAND ${CMAKE_COMMAND} -E copy "${FS_DESKTOP_OUT}/icons/128x128/${FS_APP_ID}.png" "${FS_WINDOW_ICON}"
  DEPENDS tools/desktop/make_icon.py tools/artgen/svg.py
  COMMENT "Drawing the launcher icon"
  VERBATIM)
add_custom_target(icons DEPENDS ${FS_ICON_OUTPUTS} "${FS_WINDOW_ICON}")
add_dependencies(fashion-stage icons)

add_custom_command(
  OUTPUT "${FS_DESKTOP_OUT}/fashion-stage.6"
  COMMAND "${FS_PYTHON3}" "${CMAKE_SOURCE_DIR}/tools/desktop/make_manpage.py"
          --readme "${CMAKE_SOURCE_DIR}/README.md" --version "${PROJECT_VERSION}"
          --out "${FS_DESKTOP_OUT}/fashion-stage.6"
  DEPENDS tools/desktop/make_manpage.py README.md
  COMMENT "Writing the manual page from the README"
  VERBATIM)

# The screenshots come from the game's own script runner, headless; they are retaken when the
# script or the art changes, not on every rebuild of the binary.
set(FS_SHOTS "${FS_DESKTOP_OUT}/screenshots")
add_custom_command(
  OUTPUT "${FS_SHOTS}/menu.png" "${FS_SHOTS}/dressup.png"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${FS_SHOTS}"
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:fashion-stage> --headless --seed 7 --data-dir "${FS_DESKTOP_OUT}/shot-data"
          --script "${CMAKE_SOURCE_DIR}/tools/desktop/screenshots.fss"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${FS_DESKTOP_OUT}/shot-data"
  WORKING_DIRECTORY "${FS_SHOTS}"
  DEPENDS tools/desktop/screenshots.fss "${CMAKE_BINARY_DIR}/assets.stamp"
  COMMENT "Taking the listing's screenshots"
  VERBATIM)

add_custom_target(desktop-files ALL DEPENDS "${FS_DESKTOP_OUT}/fashion-stage.6"
                  "${FS_SHOTS}/menu.png" "${FS_SHOTS}/dressup.png")
add_dependencies(desktop-files fashion-stage icons)

set(FS_DATA_DEST "${CMAKE_INSTALL_DATADIR}/fashion-stage")
install(TARGETS fashion-stage RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The asset build keeps its hash cache beside the files; it is no part of the game.
install(DIRECTORY "${FS_ASSETS_OUT}/" DESTINATION "${FS_DATA_DEST}" PATTERN ".cache" EXCLUDE)
install(DIRECTORY "${FS_SHOTS}/" DESTINATION "${FS_DATA_DEST}/screenshots")
install(FILES "${FS_DESKTOP_OUT}/${FS_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${FS_DESKTOP_OUT}/${FS_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${FS_DESKTOP_OUT}/icons/scalable/${FS_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(n ${FS_ICON_SIZES})
  install(FILES "${FS_DESKTOP_OUT}/icons/${n}x${n}/${FS_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps")
endforeach()
install(FILES "${FS_DESKTOP_OUT}/fashion-stage.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# cpack -G DEB: dpkg-shlibdeps reads the binary's shared libraries into the dependencies.
set(CPACK_PACKAGE_NAME "fashion-stage")
set(CPACK_PACKAGE_VENDOR "Fashion Stage developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fashion dress-up game with eight themed events")
set(CPACK_PACKAGE_CONTACT "Fashion Stage developers <fashion-stage@localhost>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "fashion-stage")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# CPack's own SHLIBDEPS runs `file` on each of the ~1,200 installed files (most of a minute);
# only the binary links libraries, so dpkg-shlibdeps reads just that one (cmake/DebDepends.cmake).
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake" CONTENT
  "set(FS_PACKAGED_BINARY \"$<TARGET_FILE:fashion-stage>\")\ninclude(\"${CMAKE_SOURCE_DIR}/cmake/DebDepends.cmake\")\n")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake")
# Text shows in fonts the game ships, and falls back to the system font by name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
