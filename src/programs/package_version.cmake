# The Debian package's version of a build. The program's own version is the
# project's dotted number (project(... VERSION), ZovVersion.h): the software
# update compares it. The package's version tells every build apart and is
# ordered as apt orders versions:
#   a release build             <number>                     1.2.22
#   a build of a git commit     <number>~git<count>.<hash>   1.2.22~git1510.4f0c2a9e1b
#   a build without git         <number>~src<UTC time>       1.2.22~src20261215184100
# "~" sorts below the end of a version, so every build that is not a release
# lies between the release before (1.2.21) and the release of its number,
# which installs over it; the number of commits orders the builds of one
# branch, the hash keeps two commits apart. Without git (a copied source
# tree) the time of the build (SOURCE_DATE_EPOCH where set) stands in.
#
# zov_package_version(<variable> <number> <source folder> <release: ON|OFF>)
# sets <variable> in the caller's scope.
# zov_package_is_release(<variable>) sets <variable> ON for a release build:
# one built with the release's software update server and public key
# (release_settings.cmake, read before), the build that is published and
# installs over every development build of its number.
#
# Run as a script it writes the version into a file, touched only when the
# version changed (the build runs it every time, so that a new commit gives a
# new version without configuring again, and what depends on the file, the
# manual page and the package, is made again only then):
#   cmake -DNUMBER=<number> -DSOURCE=<folder> -DRELEASE=<ON|OFF> -DOUTPUT=<file>
#         -P package_version.cmake
function(zov_package_version variable number source release)
  if(release)
    set(${variable} "${number}" PARENT_SCOPE)
    return()
  endif()
  set(_git_version "")
  find_program(ZOV_GIT_EXECUTABLE git)
  if(ZOV_GIT_EXECUTABLE)
    # Only the source folder's own repository counts, not one that happens
    # to hold a copied source tree.
    execute_process(COMMAND "${ZOV_GIT_EXECUTABLE}" -C "${source}" rev-parse --show-toplevel
                    RESULT_VARIABLE _top_result OUTPUT_VARIABLE _top ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_source_real "${source}" REALPATH)
    if(_top_result EQUAL 0 AND NOT _top STREQUAL "")
      get_filename_component(_top_real "${_top}" REALPATH)
    else()
      set(_top_real "")
    endif()
    if(_top_real STREQUAL _source_real)
      execute_process(COMMAND "${ZOV_GIT_EXECUTABLE}" -C "${source}" rev-list --count HEAD
                      RESULT_VARIABLE _count_result OUTPUT_VARIABLE _count ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      execute_process(COMMAND "${ZOV_GIT_EXECUTABLE}" -C "${source}" rev-parse --short=10 HEAD
                      RESULT_VARIABLE _hash_result OUTPUT_VARIABLE _hash ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(_count_result EQUAL 0 AND _hash_result EQUAL 0 AND _count MATCHES "^[0-9]+$" AND _hash MATCHES "^[0-9a-f]+$")
        set(_git_version "${number}~git${_count}.${_hash}")
      endif()
    endif()
  endif()
  if(NOT _git_version STREQUAL "")
    set(${variable} "${_git_version}" PARENT_SCOPE)
  else()
    string(TIMESTAMP _now "%Y%m%d%H%M%S" UTC)
    set(${variable} "${number}~src${_now}" PARENT_SCOPE)
  endif()
endfunction()

function(zov_package_is_release variable)
  if(NOT "${ZOVLUMO_SOFTWARE_UPDATE_SERVER}" STREQUAL "" AND NOT "${ZOVLUMO_SOFTWARE_PUBLIC_KEY}" STREQUAL "")
    set(${variable} ON PARENT_SCOPE)
  else()
    set(${variable} OFF PARENT_SCOPE)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED OUTPUT)
  zov_package_version(_version "${NUMBER}" "${SOURCE}" "${RELEASE}")
  set(_old "")
  if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" _old)
  endif()
  # Without git the build folder keeps the time of its first build: the
  # same sources give the same version until the folder is made anew.
  string(REPLACE "." "\\." _number_pattern "${NUMBER}")
  if(_version MATCHES "~src[0-9]+$" AND _old MATCHES "^${_number_pattern}~src[0-9]+\n$")
    set(_version "${_old}")
    string(STRIP "${_version}" _version)
  endif()
  if(NOT _old STREQUAL "${_version}\n")
    file(WRITE "${OUTPUT}" "${_version}\n")
  endif()
endif()
