# Run by cpack after it made the package (CPACK_POST_BUILD_SCRIPTS): the debug information the
# package's stripped binary lacks, as Debian keeps it, in fashion-stage-dbgsym_VERSION_ARCH.ddeb
# beside the package, at /usr/lib/debug/.build-id/NN/REST.debug where gdb and debuginfod look it
# up by the binary's build id. (CPack's own debuginfo package runs `file` on every installed file,
# most of a minute; only the binary has any.)
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(_fs_objcopy objcopy REQUIRED)
find_program(_fs_readelf readelf REQUIRED)
find_program(_fs_dpkg_deb dpkg-deb REQUIRED)
find_program(_fs_dpkg dpkg REQUIRED)

execute_process(COMMAND env LC_ALL=C "${_fs_readelf}" -n "${FS_PACKAGED_BINARY}"
                OUTPUT_VARIABLE _fs_notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT _fs_notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "${FS_PACKAGED_BINARY} has no build id; the debug package needs one")
endif()
set(_fs_id_dir "${CMAKE_MATCH_1}")
set(_fs_id_rest "${CMAKE_MATCH_2}")
execute_process(COMMAND "${_fs_dpkg}" --print-architecture OUTPUT_VARIABLE _fs_arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(_fs_version "${CPACK_PACKAGE_VERSION}")
set(_fs_root "${CPACK_TOPLEVEL_DIRECTORY}/fashion-stage-dbgsym")
file(REMOVE_RECURSE "${_fs_root}")
file(MAKE_DIRECTORY "${_fs_root}/DEBIAN" "${_fs_root}/usr/lib/debug/.build-id/${_fs_id_dir}"
     "${_fs_root}/usr/share/doc")
execute_process(COMMAND "${_fs_objcopy}" --only-keep-debug --compress-debug-sections "${FS_PACKAGED_BINARY}"
                "${_fs_root}/usr/lib/debug/.build-id/${_fs_id_dir}/${_fs_id_rest}.debug" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${_fs_root}/usr/lib/debug/.build-id/${_fs_id_dir}/${_fs_id_rest}.debug"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(_fs_debug_rel "usr/lib/debug/.build-id/${_fs_id_dir}/${_fs_id_rest}.debug")
file(MD5 "${_fs_root}/${_fs_debug_rel}" _fs_md5)
file(WRITE "${_fs_root}/DEBIAN/md5sums" "${_fs_md5}  ${_fs_debug_rel}\n")
# As Debian's own debug packages do, the documentation is the main package's.
file(CREATE_LINK fashion-stage "${_fs_root}/usr/share/doc/fashion-stage-dbgsym" SYMBOLIC)
file(WRITE "${_fs_root}/DEBIAN/control" "Package: fashion-stage-dbgsym
Source: fashion-stage
Version: ${_fs_version}
Auto-Built-Package: debug-symbols
Architecture: ${_fs_arch}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Priority: optional
Section: debug
Depends: fashion-stage (= ${_fs_version})
Description: debug symbols for fashion-stage
Build-Ids: ${_fs_id_dir}${_fs_id_rest}
")
set(_fs_ddeb "${CPACK_PACKAGE_DIRECTORY}/fashion-stage-dbgsym_${_fs_version}_${_fs_arch}.ddeb")
execute_process(COMMAND "${_fs_dpkg_deb}" --root-owner-group -Zxz -z1 --build "${_fs_root}" "${_fs_ddeb}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${_fs_root}")
message(STATUS "fashion-stage: debug package ${_fs_ddeb} generated.")
