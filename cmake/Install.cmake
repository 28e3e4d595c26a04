# What the game installs besides its binary and built assets: the launcher entry, its icons,
# the AppStream metadata with screenshots the game takes of itself, the manual page, the
# copyright file and changelog; and the Debian package (cpack -G DEB from the build folder).
#
# An install to a prefix (`cmake --install build --prefix P [--strip]`) puts the binary in
# P/bin and leaves P/share/fashion-stage/uninstall with the list of what it wrote. The package
# puts it in /usr/games, as Debian does with games, and has dpkg to remove it: its binary and
# the prefix's own files are install components of their own (`deb`, `prefix`).

set(FS_APP_ID "org.fashionstage.FashionStage")
set(FS_DESKTOP_OUT "${CMAKE_BINARY_DIR}/desktop")
set(FS_SCREENSHOT_BASE_URL "" CACHE STRING
    "Web address where the metadata's screenshots are published (empty: the metadata lists none)")
set(FS_RELEASE_DATE "2026-12-24")  # the date of the release named in the metadata
# Fields of the metadata and the package; nothing in the game or its tests fetches them.
set(FS_HOMEPAGE "https://fashionstage.org/")
set(FS_DEVELOPER "Fashion Stage developers")
set(FS_MAINTAINER "${FS_DEVELOPER} <developers@fashionstage.org>")

# The changelog's newest entry names the version being built: a release bumps both. Both files
# read here at configure time configure again when they change.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS dist/linux/changelog dist/linux/metainfo.xml.in)
file(STRINGS dist/linux/changelog _fs_changelog_top LIMIT_COUNT 1)
if(NOT _fs_changelog_top MATCHES "^fashion-stage \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/linux/changelog starts with \"${_fs_changelog_top}\", not version ${PROJECT_VERSION}")
endif()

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

set(FS_ICON_SIZES 16 24 32 48 64 128 256 512)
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

# The manual page lists what `fashion-stage --help` prints; it and the changelog are installed
# compressed (gzip -n: no name or time in the header, so a rebuild gives the same bytes).
add_custom_command(
  OUTPUT "${FS_DESKTOP_OUT}/fashion-stage.6" "${FS_DESKTOP_OUT}/fashion-stage.6.gz"
  COMMAND "${FS_PYTHON3}" "${CMAKE_SOURCE_DIR}/tools/desktop/make_manpage.py"
          --binary $<TARGET_FILE:fashion-stage> --metainfo "${FS_DESKTOP_OUT}/${FS_APP_ID}.metainfo.xml"
          --version "${PROJECT_VERSION}" --out "${FS_DESKTOP_OUT}/fashion-stage.6"
  COMMAND sh -c "gzip -9nc fashion-stage.6 > fashion-stage.6.gz"
  WORKING_DIRECTORY "${FS_DESKTOP_OUT}"
  DEPENDS fashion-stage tools/desktop/make_manpage.py dist/linux/metainfo.xml.in
  COMMENT "Writing the manual page from the game's --help"
  VERBATIM)
add_custom_command(
  OUTPUT "${FS_DESKTOP_OUT}/changelog.gz"
  COMMAND sh -c "gzip -9nc '${CMAKE_SOURCE_DIR}/dist/linux/changelog' > changelog.gz"
  WORKING_DIRECTORY "${FS_DESKTOP_OUT}"
  DEPENDS dist/linux/changelog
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

add_custom_target(desktop-files ALL DEPENDS "${FS_DESKTOP_OUT}/fashion-stage.6.gz" "${FS_DESKTOP_OUT}/changelog.gz"
                  "${FS_SHOTS}/menu.png" "${FS_SHOTS}/dressup.png")
add_dependencies(desktop-files fashion-stage icons)

set(FS_DATA_DEST "${CMAKE_INSTALL_DATADIR}/fashion-stage")
set(FS_DOC_DEST "${CMAKE_INSTALL_DATADIR}/doc/fashion-stage")  # named after the package
set(FS_ICON_DESTS "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(n ${FS_ICON_SIZES})
  list(APPEND FS_ICON_DESTS "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps")
endforeach()
# Every folder the install writes into, for the uninstall's list of the folders it made.
set(FS_INSTALL_DESTS "${CMAKE_INSTALL_BINDIR}" "${FS_DATA_DEST}" "${CMAKE_INSTALL_DATADIR}/applications"
    "${CMAKE_INSTALL_DATADIR}/metainfo" "${CMAKE_INSTALL_MANDIR}/man6" "${FS_DOC_DEST}" ${FS_ICON_DESTS})

set(_fs_manifest_args "\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" \"${FS_DATA_DEST}\"")
install(CODE "include(\"${CMAKE_SOURCE_DIR}/cmake/InstallManifest.cmake\")
  fs_manifest_before(${_fs_manifest_args} ${FS_INSTALL_DESTS})" COMPONENT prefix)

install(TARGETS fashion-stage RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT prefix)
install(TARGETS fashion-stage RUNTIME DESTINATION games COMPONENT deb EXCLUDE_FROM_ALL)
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
install(FILES "${FS_DESKTOP_OUT}/fashion-stage.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES dist/linux/copyright "${FS_DESKTOP_OUT}/changelog.gz" DESTINATION "${FS_DOC_DEST}")
install(PROGRAMS dist/linux/uninstall DESTINATION "${FS_DATA_DEST}" COMPONENT prefix)

# The list goes in last, after every other rule of the project has run.
function(_fs_install_manifest_last)
  install(CODE "fs_manifest_write(${_fs_manifest_args} \${CMAKE_INSTALL_MANIFEST_FILES})" COMPONENT prefix)
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _fs_install_manifest_last)

# cpack -G DEB: dpkg-shlibdeps reads the binary's shared libraries into the dependencies.
set(CPACK_PACKAGE_NAME "fashion-stage")
set(CPACK_PACKAGE_VENDOR "Fashion Stage developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fashion dress-up game with eight themed events")
# cpack puts the summary above it as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pick free mode or a multiplayer event against a computer rival, choose one of
eight themed events and dress a layered character from more than twenty
wardrobe categories. The judges score the look and pay coins; in a match both
looks are judged side by side. Looks can be saved, shared as short codes and
photographed; goals, a daily gift and a profile keep the progress.")
set(CPACK_PACKAGE_CONTACT "${FS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FS_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "fashion-stage")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# The shared files and the package's binary in /usr/games; not the prefix's binary and uninstall.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};FashionStage;Unspecified;/;${CMAKE_BINARY_DIR};FashionStage;deb;/")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# CPack's own SHLIBDEPS runs `file` on each of the ~1,200 installed files (most of a minute);
# only the binary links libraries, so dpkg-shlibdeps reads just that one (cmake/DebDepends.cmake).
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake" CONTENT
  "set(FS_PACKAGED_BINARY \"$<TARGET_FILE:fashion-stage>\")\ninclude(\"${CMAKE_SOURCE_DIR}/cmake/DebDepends.cmake\")\n")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake")
# Text shows in fonts the game ships, and falls back to the system font by name; outward links
# open through xdg-open, and the reminders are sent with notify-send, when they are there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, libnotify-bin, xdg-utils")
# The package's binary is stripped; its debug information goes in a package of its own.
set(CPACK_STRIP_FILES ON)
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/DebugPackage.cmake")
include(CPack)
