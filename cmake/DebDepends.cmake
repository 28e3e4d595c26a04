# Run by cpack (CPACK_PROJECT_CONFIG_FILE): the Debian package's Depends, read by dpkg-shlibdeps
# from the shared libraries the game's binary links.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_PACKAGE_DEPENDS)
  find_program(_fs_shlibdeps dpkg-shlibdeps)
  if(NOT _fs_shlibdeps)
    message(FATAL_ERROR "dpkg-shlibdeps (package dpkg-dev) is needed to work out the package's dependencies")
  endif()
  # dpkg-shlibdeps wants a debian/control beside it, even an empty one.
  string(RANDOM LENGTH 8 _fs_tag)
  get_filename_component(_fs_bin_dir "${FS_PACKAGED_BINARY}" DIRECTORY)
  set(_fs_dir "${_fs_bin_dir}/_shlibdeps-${_fs_tag}")
  file(MAKE_DIRECTORY "${_fs_dir}/debian")
  file(WRITE "${_fs_dir}/debian/control" "")
  execute_process(COMMAND "${_fs_shlibdeps}" -O "${FS_PACKAGED_BINARY}"
                  WORKING_DIRECTORY "${_fs_dir}" OUTPUT_VARIABLE _fs_out ERROR_VARIABLE _fs_err RESULT_VARIABLE _fs_rc)
  file(REMOVE_RECURSE "${_fs_dir}")
  if(NOT _fs_rc EQUAL 0 OR NOT _fs_out MATCHES "shlibs:Depends=([^\n]*)")
    message(FATAL_ERROR "dpkg-shlibdeps could not read ${FS_PACKAGED_BINARY}: ${_fs_err}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
endif()
