# The release's update settings as the build reads them
# (src/app/release_settings.cmake), run with
#   cmake -DSETTINGS=<release_settings.cmake> -DWORK=<folder> -P test_release_settings.cmake
# (WORK is made afresh). Each case sets the environment and variables as a
# release build would and checks what the build takes and what it says.
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: got '${actual}', expected '${expected}'")
  endif()
endfunction()
function(expect_contains what text part)
  string(FIND "${text}" "${part}" _at)
  if(_at LESS 0)
    message(SEND_ERROR "${what}: '${text}' lacks '${part}'")
  endif()
endfunction()
function(expect_lacks what text part)
  string(FIND "${text}" "${part}" _at)
  if(NOT _at LESS 0)
    message(SEND_ERROR "${what}: '${text}' holds '${part}'")
  endif()
endfunction()

# Nothing inherited from the shell that runs the test.
foreach(_name ZOVLUMO_RELEASE_CONFIG ZOVLUMO_RELEASE ${ZOVLUMO_RELEASE_SETTING_NAMES})
  unset(ENV{${_name}})
endforeach()

# 1. A build without any: nothing set up, and it says so.
block()
  zov_read_release_settings()
  expect("no settings: software server" "${ZOVLUMO_SOFTWARE_UPDATE_SERVER}" "")
  expect("no settings: software key" "${ZOVLUMO_SOFTWARE_PUBLIC_KEY}" "")
  expect("no settings: file" "${ZOVLUMO_RELEASE_SETTINGS_FILE}" "")
  expect_contains("no settings: summary" "${ZOVLUMO_UPDATE_SUMMARY}" "Software updates: not set up")
  expect_contains("no settings: summary" "${ZOVLUMO_UPDATE_SUMMARY}" "Updates are not set up in this build")
  expect("no settings: release" "${ZOVLUMO_RELEASE}" OFF)
endblock()

# 2. The release file: comments, blank lines, spaces and quotes.
file(WRITE ${WORK}/release.conf [[
# the release's settings

ZOVLUMO_SOFTWARE_UPDATE_SERVER=https://sw.example.com
ZOVLUMO_FIRMWARE_UPDATE_SERVER = "https://fw.example.com"
  ZOVLUMO_SOFTWARE_PUBLIC_KEY='QUJD'
ZOVLUMO_FIRMWARE_PUBLIC_KEY=REVG
]])
set(ENV{ZOVLUMO_RELEASE_CONFIG} ${WORK}/release.conf)
block()
  zov_read_release_settings()
  expect("file: software server" "${ZOVLUMO_SOFTWARE_UPDATE_SERVER}" "https://sw.example.com")
  expect("file: firmware server" "${ZOVLUMO_FIRMWARE_UPDATE_SERVER}" "https://fw.example.com")
  expect("file: software key" "${ZOVLUMO_SOFTWARE_PUBLIC_KEY}" "QUJD")
  expect("file: firmware key" "${ZOVLUMO_FIRMWARE_PUBLIC_KEY}" "REVG")
  expect("file: file" "${ZOVLUMO_RELEASE_SETTINGS_FILE}" "${WORK}/release.conf")
  expect_contains("file: summary" "${ZOVLUMO_UPDATE_SUMMARY}" "Software updates: https://sw.example.com, key set")
  expect_contains("file: summary" "${ZOVLUMO_UPDATE_SUMMARY}" "Firmware updates: https://fw.example.com, key set")
  expect_lacks("file: summary" "${ZOVLUMO_UPDATE_SUMMARY}" "not set up")
  expect("file: servers and keys alone make no release" "${ZOVLUMO_RELEASE}" OFF)
endblock()

# 3. The environment wins over the file; a variable of an older build
#    folder's cache counts only where neither names the setting.
set(ENV{ZOVLUMO_SOFTWARE_PUBLIC_KEY} "ZW52")
file(WRITE ${WORK}/partial.conf "ZOVLUMO_SOFTWARE_UPDATE_SERVER=https://sw.example.com\n")
set(ENV{ZOVLUMO_RELEASE_CONFIG} ${WORK}/partial.conf)
block()
  set(ZOVLUMO_SOFTWARE_UPDATE_SERVER "https://cache.example.com")
  set(ZOVLUMO_FIRMWARE_UPDATE_SERVER "https://cache.example.com")
  set(ZOVLUMO_FIRMWARE_PUBLIC_KEY "Y2FjaGU=")
  zov_read_release_settings()
  expect("precedence: software server from the file" "${ZOVLUMO_SOFTWARE_UPDATE_SERVER}" "https://sw.example.com")
  expect("precedence: software key from the environment" "${ZOVLUMO_SOFTWARE_PUBLIC_KEY}" "ZW52")
  expect("precedence: firmware server from the variable" "${ZOVLUMO_FIRMWARE_UPDATE_SERVER}" "https://cache.example.com")
  expect("precedence: firmware key from the variable" "${ZOVLUMO_FIRMWARE_PUBLIC_KEY}" "Y2FjaGU=")
endblock()
unset(ENV{ZOVLUMO_SOFTWARE_PUBLIC_KEY})
unset(ENV{ZOVLUMO_RELEASE_CONFIG})

# 4. The placeholder server an older build folder keeps in its cache is no
#    server.
block()
  set(ZOVLUMO_SOFTWARE_UPDATE_SERVER "https://updates.zovlumo.example")
  set(ZOVLUMO_SOFTWARE_PUBLIC_KEY "QUJD")
  zov_read_release_settings()
  expect("placeholder: software server" "${ZOVLUMO_SOFTWARE_UPDATE_SERVER}" "")
  expect_contains("placeholder: summary" "${ZOVLUMO_UPDATE_SUMMARY}" "Software updates: not set up")
endblock()

# 5. A release file that is not there, or names what the build does not
#    know, stops the configuration instead of building without updates.
file(WRITE ${WORK}/typo.conf "ZOVLUMO_SOFTWARE_UPDATE_SEVER=https://sw.example.com\n")
file(WRITE ${WORK}/read.cmake "cmake_minimum_required(VERSION 3.25)\ninclude(${SETTINGS})\nzov_read_release_settings()\n")
foreach(_case "${WORK}/missing.conf;which is no file" "${WORK}/typo.conf;unknown setting ZOVLUMO_SOFTWARE_UPDATE_SEVER")
  list(GET _case 0 _file)
  list(GET _case 1 _why)
  set(ENV{ZOVLUMO_RELEASE_CONFIG} ${_file})
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/read.cmake RESULT_VARIABLE _result ERROR_VARIABLE _error)
  if(_result EQUAL 0)
    message(SEND_ERROR "${_file}: the configuration went on")
  endif()
  string(REGEX REPLACE "[ \n]+" " " _error "${_error}")
  expect_contains("${_file}" "${_error}" "${_why}")
endforeach()
unset(ENV{ZOVLUMO_RELEASE_CONFIG})

# 6. The release is named only by the release file or the environment:
#    ZOVLUMO_RELEASE=ON (or yes, true, 1), OFF (or no, false, 0, empty); the
#    environment wins; a variable of the build folder's cache makes no
#    release; any other value stops the configuration.
foreach(_case "ON;;ON" "yes;;ON" "1;;ON" "OFF;;OFF" ";;OFF" "ON;OFF;OFF" "OFF;on;ON" "ON;;ON")
  list(GET _case 0 _in_file)
  list(GET _case 1 _in_environment)
  list(GET _case 2 _expected)
  file(WRITE ${WORK}/named.conf "ZOVLUMO_RELEASE=${_in_file}\nZOVLUMO_SOFTWARE_UPDATE_SERVER=https://sw.example.com\n")
  set(ENV{ZOVLUMO_RELEASE_CONFIG} ${WORK}/named.conf)
  if(NOT _in_environment STREQUAL "")
    set(ENV{ZOVLUMO_RELEASE} "${_in_environment}")
  endif()
  block()
    zov_read_release_settings()
    expect("release: file '${_in_file}', environment '${_in_environment}'" "${ZOVLUMO_RELEASE}" "${_expected}")
  endblock()
  unset(ENV{ZOVLUMO_RELEASE})
endforeach()
unset(ENV{ZOVLUMO_RELEASE_CONFIG})
file(WRITE ${WORK}/cached.cmake "cmake_minimum_required(VERSION 3.25)\ninclude(${SETTINGS})\n"
     "set(ZOVLUMO_RELEASE ON CACHE BOOL \"\")\nzov_read_release_settings()\nmessage(STATUS \"release=\${ZOVLUMO_RELEASE}\")\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/cached.cmake RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
expect_contains("a cached ZOVLUMO_RELEASE" "${_out}" "release=OFF")
string(REGEX REPLACE "[ \n]+" " " _out "${_out}")
expect_contains("a cached ZOVLUMO_RELEASE" "${_out}" "is not read")
file(WRITE ${WORK}/maybe.conf "ZOVLUMO_RELEASE=maybe\n")
set(ENV{ZOVLUMO_RELEASE_CONFIG} ${WORK}/maybe.conf)
execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/read.cmake RESULT_VARIABLE _result ERROR_VARIABLE _error)
if(_result EQUAL 0)
  message(SEND_ERROR "ZOVLUMO_RELEASE=maybe: the configuration went on")
endif()
string(REGEX REPLACE "[ \n]+" " " _error "${_error}")
expect_contains("ZOVLUMO_RELEASE=maybe" "${_error}" "ZOVLUMO_RELEASE must be ON")
unset(ENV{ZOVLUMO_RELEASE_CONFIG})
