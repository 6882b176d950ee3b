# The manual page of this build, run with
#   cmake -DSOURCE=<zovlumo.1.in> -DVERSION_FILE=<package version file>
#         -DDATE_FILE=<package date file> -DPROJECT_VERSION=<number>
#         -DOUTPUT=<zovlumo.1> -P make_manpage.cmake
# @ZOVLUMO_PACKAGE_VERSION@ becomes the package's version of the build,
# @ZOVLUMO_PACKAGE_DATE@ the date of its commit (YYYY-MM-DD, never the day
# of the build), @PROJECT_VERSION@ the program's own.
file(STRINGS "${VERSION_FILE}" ZOVLUMO_PACKAGE_VERSION LIMIT_COUNT 1)
if(NOT ZOVLUMO_PACKAGE_VERSION MATCHES "^[0-9][0-9A-Za-z.+~]*$")
  message(FATAL_ERROR "${VERSION_FILE} holds no package version: '${ZOVLUMO_PACKAGE_VERSION}'")
endif()
file(STRINGS "${DATE_FILE}" ZOVLUMO_PACKAGE_DATE LIMIT_COUNT 1)
if(NOT ZOVLUMO_PACKAGE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "${DATE_FILE} holds no date: '${ZOVLUMO_PACKAGE_DATE}'")
endif()
configure_file("${SOURCE}" "${OUTPUT}" @ONLY)
