# The package's version of a build (src/programs/package_version.cmake) as
# apt orders it, run with
#   cmake -DVERSIONS=<package_version.cmake> -DSETTINGS=<release_settings.cmake>
#         -DWORK=<folder> -P test_package_version.cmake
# (WORK is made afresh): a repository with two commits is built as a
# development build at each commit and as a release (with the release's
# update settings) at the second; a copied source tree without git is built
# too. dpkg --compare-versions decides the order.
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})
include(${VERSIONS})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
find_program(GIT git REQUIRED)
find_program(DPKG dpkg REQUIRED)
set(NUMBER 1.2.22)
set(PREVIOUS 1.2.21)
set(NEXT 1.2.23)

foreach(_name ZOVLUMO_RELEASE_CONFIG ${ZOVLUMO_RELEASE_SETTING_NAMES})
  unset(ENV{${_name}})
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}/source RESULT_VARIABLE _result
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${_out}")
  endif()
endfunction()
# "a <op> b" as dpkg orders versions.
function(expect_order a op b)
  execute_process(COMMAND ${DPKG} --compare-versions "${a}" ${op} "${b}" RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(SEND_ERROR "expected ${a} ${op} ${b}")
  endif()
endfunction()
# The version a build of the source tree takes, with the release's update
# settings of the file given (or none), as the build decides it.
function(build_version variable release_file)
  if(release_file)
    set(ENV{ZOVLUMO_RELEASE_CONFIG} ${release_file})
  else()
    unset(ENV{ZOVLUMO_RELEASE_CONFIG})
  endif()
  zov_read_release_settings()
  zov_package_is_release(_release)
  zov_package_version(_version ${NUMBER} ${WORK}/source ${_release})
  unset(ENV{ZOVLUMO_RELEASE_CONFIG})
  set(${variable} "${_version}" PARENT_SCOPE)
endfunction()

# The source tree: two commits.
file(MAKE_DIRECTORY ${WORK}/source)
file(WRITE ${WORK}/source/main.c "int main(void) { return 0; }\n")
set(_identity -c user.name=Builder -c user.email=builder@example.com)
run(${GIT} init -q)
run(${GIT} add main.c)
run(${GIT} ${_identity} commit -q -m first)
build_version(first "")
file(APPEND ${WORK}/source/main.c "/* second */\n")
run(${GIT} ${_identity} commit -q -a -m second)
build_version(second "")
file(WRITE ${WORK}/release.conf "ZOVLUMO_SOFTWARE_UPDATE_SERVER=https://sw.example.com\nZOVLUMO_SOFTWARE_PUBLIC_KEY=QUJD\n")
build_version(release ${WORK}/release.conf)
message(STATUS "first commit: ${first}, second: ${second}, release of the second: ${release}")

# Three versions, each a valid Debian version, ordered
# previous release < first < second < release < next release.
if(first STREQUAL second)
  message(SEND_ERROR "two commits share the version ${first}")
endif()
expect_order("${PREVIOUS}" lt "${first}")
expect_order("${first}" lt "${second}")
expect_order("${second}" lt "${release}")
expect_order("${release}" lt "${NEXT}")
if(NOT release STREQUAL NUMBER)
  message(SEND_ERROR "the release's package version is ${release}, not ${NUMBER}")
endif()
# Release settings without the software server and key make no release.
file(WRITE ${WORK}/firmware.conf "ZOVLUMO_FIRMWARE_UPDATE_SERVER=https://fw.example.com\nZOVLUMO_FIRMWARE_PUBLIC_KEY=REVG\n")
build_version(firmware_only ${WORK}/firmware.conf)
if(NOT firmware_only STREQUAL second)
  message(SEND_ERROR "a build without software updates took ${firmware_only}, not ${second}")
endif()

# A copy of the sources without git, also one inside another repository:
# below the release, above the previous one; the build folder keeps it.
foreach(_copy ${WORK}/copy ${WORK}/source/sub/copy)
  file(MAKE_DIRECTORY ${_copy})
  zov_package_version(_plain ${NUMBER} ${_copy} OFF)
  if(NOT _plain MATCHES "^1\\.2\\.22~src[0-9]+$")
    message(SEND_ERROR "${_copy}: ${_plain}")
  endif()
  expect_order("${PREVIOUS}" lt "${_plain}")
  expect_order("${_plain}" lt "${NUMBER}")
endforeach()

# As the build runs it: the file holds the version, the same sources give
# the same file, a new commit a new version.
set(_script ${CMAKE_COMMAND} -DNUMBER=${NUMBER} -DSOURCE=${WORK}/source -DRELEASE=OFF
            -DOUTPUT=${WORK}/package_version.txt -P ${VERSIONS})
run(${_script})
file(READ ${WORK}/package_version.txt _written)
if(NOT _written STREQUAL "${second}\n")
  message(SEND_ERROR "the build wrote '${_written}', not '${second}'")
endif()
file(APPEND ${WORK}/source/main.c "/* third */\n")
run(${GIT} ${_identity} commit -q -a -m third)
run(${_script})
file(READ ${WORK}/package_version.txt _third)
string(STRIP "${_third}" _third)
expect_order("${second}" lt "${_third}")
set(_script ${CMAKE_COMMAND} -DNUMBER=${NUMBER} -DSOURCE=${WORK}/copy -DRELEASE=OFF
            -DOUTPUT=${WORK}/copy_version.txt -P ${VERSIONS})
run(${_script})
file(READ ${WORK}/copy_version.txt _copy_first)
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
run(${_script})
file(READ ${WORK}/copy_version.txt _copy_again)
if(NOT _copy_first STREQUAL _copy_again)
  message(SEND_ERROR "a build folder without git changed its version: ${_copy_first} then ${_copy_again}")
endif()
