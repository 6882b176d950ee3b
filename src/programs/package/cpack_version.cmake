# Read by cpack before it packs: the package takes the version the build
# wrote (CPACK_ZOVLUMO_VERSION_FILE, see version.cmake), the one its
# manual page names.
file(STRINGS "${CPACK_ZOVLUMO_VERSION_FILE}" _zov_version LIMIT_COUNT 1)
if(NOT _zov_version MATCHES "^[0-9][0-9A-Za-z.+~]*$")
  message(FATAL_ERROR "${CPACK_ZOVLUMO_VERSION_FILE} holds no package version: '${_zov_version}'")
endif()
set(CPACK_PACKAGE_VERSION "${_zov_version}")
set(CPACK_DEBIAN_PACKAGE_VERSION "${_zov_version}")
