# Read by cpack before it packs: the package takes the version the build
# wrote (CPACK_ZOVLUMO_VERSION_FILE, see version.cmake), the one its
# manual page names, and the time of its commit (CPACK_ZOVLUMO_EPOCH_FILE)
# as SOURCE_DATE_EPOCH, which cpack gives every file, folder and member of
# the package in place of the time it packs: two packages of one commit are
# the same byte for byte. A SOURCE_DATE_EPOCH of the environment wins.
file(STRINGS "${CPACK_ZOVLUMO_VERSION_FILE}" _zov_version LIMIT_COUNT 1)
if(NOT _zov_version MATCHES "^[0-9][0-9A-Za-z.+~]*$")
  message(FATAL_ERROR "${CPACK_ZOVLUMO_VERSION_FILE} holds no package version: '${_zov_version}'")
endif()
set(CPACK_PACKAGE_VERSION "${_zov_version}")
set(CPACK_DEBIAN_PACKAGE_VERSION "${_zov_version}")
file(STRINGS "${CPACK_ZOVLUMO_EPOCH_FILE}" _zov_epoch LIMIT_COUNT 1)
if(NOT _zov_epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${CPACK_ZOVLUMO_EPOCH_FILE} holds no time: '${_zov_epoch}'")
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(ENV{SOURCE_DATE_EPOCH} "${_zov_epoch}")
endif()
