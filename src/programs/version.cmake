# The station's version header (ZovVersion.h) from project(... VERSION), for
# the programs and tools that name the version; the update check compares
# that number.
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZovVersion.h.in ${CMAKE_BINARY_DIR}/generated/version/ZovVersion.h @ONLY)
add_library(zov_version INTERFACE)
target_include_directories(zov_version INTERFACE ${CMAKE_BINARY_DIR}/generated/version)

# The package's version (package_version.cmake): the number of a release
# build (the release file says ZOVLUMO_RELEASE=ON), else the number with the
# time and hash of the commit the build was made of (and a digest of its
# update settings, where it has any). Written into
# ${ZOVLUMO_PACKAGE_VERSION_FILE}, and the commit's date for the manual page
# into ${ZOVLUMO_PACKAGE_DATE_FILE}, its time (seconds since 1970) for the
# package's file times into ${ZOVLUMO_PACKAGE_EPOCH_FILE}, when configuring and again at every
# build, so that a build of a new commit packs a new version without
# configuring again; the manual page and cpack (package.cmake) read them
# from there. What the script says (uncommitted changes, a clone that cannot
# tell whether the release is out, which commit a release's tag must name)
# shows once, at every build; the configuration writes the files without
# saying it again, and a release it refuses stops it with that one error.
include(${CMAKE_CURRENT_LIST_DIR}/../app/release_settings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/package_version.cmake)
block(SCOPE_FOR VARIABLES PROPAGATE ZOVLUMO_PACKAGE_RELEASE ZOVLUMO_PACKAGE_SETTINGS)
  zov_read_release_settings()
  zov_package_is_release(ZOVLUMO_PACKAGE_RELEASE)
  zov_update_settings_digest(ZOVLUMO_PACKAGE_SETTINGS)
endblock()
set(ZOVLUMO_PACKAGE_VERSION_FILE ${CMAKE_BINARY_DIR}/package_version.txt)
set(ZOVLUMO_PACKAGE_DATE_FILE ${CMAKE_BINARY_DIR}/package_date.txt)
set(ZOVLUMO_PACKAGE_EPOCH_FILE ${CMAKE_BINARY_DIR}/package_epoch.txt)
set(_zov_version_command ${CMAKE_COMMAND} -DNUMBER=${PROJECT_VERSION} -DSOURCE=${PROJECT_SOURCE_DIR}
    -DBUILD=${CMAKE_BINARY_DIR} -DRELEASE=${ZOVLUMO_PACKAGE_RELEASE}
    -DUPDATE_SETTINGS=${ZOVLUMO_PACKAGE_SETTINGS} -DOUTPUT=${ZOVLUMO_PACKAGE_VERSION_FILE}
    -DDATE_OUTPUT=${ZOVLUMO_PACKAGE_DATE_FILE} -DEPOCH_OUTPUT=${ZOVLUMO_PACKAGE_EPOCH_FILE} -P ${CMAKE_CURRENT_LIST_DIR}/package_version.cmake)
block(SCOPE_FOR VARIABLES PROPAGATE _zov_package_version)
  set(ZOV_PACKAGE_VERSION_QUIET ON)
  zov_package_version(_zov_package_version "${PROJECT_VERSION}" "${PROJECT_SOURCE_DIR}" "${ZOVLUMO_PACKAGE_RELEASE}"
                      "${CMAKE_BINARY_DIR}" "${ZOVLUMO_PACKAGE_SETTINGS}")
  zov_write_package_version("${ZOVLUMO_PACKAGE_VERSION_FILE}" "${ZOVLUMO_PACKAGE_DATE_FILE}"
                            "${ZOVLUMO_PACKAGE_EPOCH_FILE}" _zov_package_version)
endblock()
if(ZOVLUMO_PACKAGE_RELEASE)
  message(STATUS "Package version: ${_zov_package_version} (the release: ZOVLUMO_RELEASE=ON)")
else()
  message(STATUS "Package version: ${_zov_package_version} (a development build)")
endif()
add_custom_target(zov_package_version ALL
  COMMAND ${_zov_version_command}
  BYPRODUCTS ${ZOVLUMO_PACKAGE_VERSION_FILE} ${ZOVLUMO_PACKAGE_DATE_FILE} ${ZOVLUMO_PACKAGE_EPOCH_FILE}
  COMMENT "The package's version"
  VERBATIM)
