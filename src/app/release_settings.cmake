# A release's update settings: the update servers and the publishers' public
# keys the station is built with. The servers are scheme, host and port
# ("https://updates.example.com"); the fixed folders "/files/ZOVLM/Updates"
# and "/files/ZOVLM/Firmwares" are appended. The keys are Ed25519 public keys
# as the base64 text of their DER form (the line between BEGIN and END of
# "openssl pkey -pubout"). A build without a server and a key takes no
# update: the station says that updates are not set up in it.
#
# zov_read_release_settings() reads them afresh at every configuration, so a
# clean build folder keeps them:
#  - from the release file named by ZOVLUMO_RELEASE_CONFIG (an environment
#    variable, or -DZOVLUMO_RELEASE_CONFIG=<file>): lines NAME=value, "#"
#    begins a comment, quotes around a value are dropped; a name it does
#    not know, or a file that is not there, stops the configuration;
#  - from environment variables of the same names, which win over the file;
#  - a -DNAME=value (a variable already set) counts only where neither
#    names the setting.
# The release file (or the environment) also says whether the build is the
# release: ZOVLUMO_RELEASE=ON (else OFF, a development build, whatever its
# servers and keys: a staging build with another server is no release; see
# src/programs/package_version.cmake). Only the file and the environment
# name it, never a variable of the build folder's cache, so a folder once
# configured for the release does not make releases of later commits.
# It sets the four ZOVLUMO_* update settings, ZOVLUMO_RELEASE (ON or OFF),
# ZOVLUMO_RELEASE_SETTINGS_FILE (the file read, or empty) and
# ZOVLUMO_UPDATE_SUMMARY (lines for the operator building the package) in
# the caller's scope.
set(ZOVLUMO_RELEASE_SETTING_NAMES
  ZOVLUMO_SOFTWARE_UPDATE_SERVER ZOVLUMO_FIRMWARE_UPDATE_SERVER
  ZOVLUMO_SOFTWARE_PUBLIC_KEY ZOVLUMO_FIRMWARE_PUBLIC_KEY)

function(zov_read_release_settings)
  set(_names ${ZOVLUMO_RELEASE_SETTING_NAMES} ZOVLUMO_RELEASE)
  if(DEFINED ENV{ZOVLUMO_RELEASE_CONFIG})
    set(_file "$ENV{ZOVLUMO_RELEASE_CONFIG}")
  elseif(DEFINED ZOVLUMO_RELEASE_CONFIG)
    set(_file "${ZOVLUMO_RELEASE_CONFIG}")
  else()
    set(_file "")
  endif()
  if(NOT _file STREQUAL "")
    get_filename_component(_file "${_file}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
    if(NOT EXISTS "${_file}" OR IS_DIRECTORY "${_file}")
      message(FATAL_ERROR "ZOVLUMO_RELEASE_CONFIG names ${_file}, which is no file")
    endif()
    file(STRINGS "${_file}" _lines)
    foreach(_line IN LISTS _lines)
      string(STRIP "${_line}" _line)
      if(_line STREQUAL "" OR _line MATCHES "^#")
        continue()
      endif()
      if(NOT _line MATCHES "^([A-Z_]+)[ \t]*=[ \t]*(.*)$")
        message(FATAL_ERROR "${_file}: not NAME=value: ${_line}")
      endif()
      set(_name "${CMAKE_MATCH_1}")
      set(_value "${CMAKE_MATCH_2}")
      if(NOT _name IN_LIST _names)
        message(FATAL_ERROR "${_file}: unknown setting ${_name} (known: ${_names})")
      endif()
      if(_value MATCHES "^\"(.*)\"$")
        set(_value "${CMAKE_MATCH_1}")
      elseif(_value MATCHES "^'(.*)'$")
        set(_value "${CMAKE_MATCH_1}")
      endif()
      set(_from_file_${_name} "${_value}")
      set(_in_file_${_name} ON)
    endforeach()
  endif()
  foreach(_name IN LISTS ZOVLUMO_RELEASE_SETTING_NAMES)
    if(DEFINED ENV{${_name}})
      set(_value "$ENV{${_name}}")
    elseif(_in_file_${_name})
      set(_value "${_from_file_${_name}}")
    elseif(DEFINED ${_name} AND NOT "${${_name}}" STREQUAL "https://updates.zovlumo.example")
      # (not the placeholder server older build folders keep in their cache)
      set(_value "${${_name}}")
    else()
      set(_value "")
    endif()
    string(STRIP "${_value}" _value)
    set(${_name} "${_value}" PARENT_SCOPE)
    set(_${_name} "${_value}")
  endforeach()
  if(DEFINED ENV{ZOVLUMO_RELEASE})
    set(_release "$ENV{ZOVLUMO_RELEASE}")
  elseif(_in_file_ZOVLUMO_RELEASE)
    set(_release "${_from_file_ZOVLUMO_RELEASE}")
  else()
    set(_release "")
    if(DEFINED CACHE{ZOVLUMO_RELEASE})
      message(WARNING "ZOVLUMO_RELEASE of the build folder's cache (-DZOVLUMO_RELEASE) is not read: "
                      "a release is named in the release file (or the environment), so this build is a "
                      "development build")
    endif()
  endif()
  string(STRIP "${_release}" _release)
  string(TOUPPER "${_release}" _release)
  if(_release MATCHES "^(ON|YES|TRUE|1)$")
    set(ZOVLUMO_RELEASE ON PARENT_SCOPE)
  elseif(_release MATCHES "^(OFF|NO|FALSE|0|)$")
    set(ZOVLUMO_RELEASE OFF PARENT_SCOPE)
  else()
    message(FATAL_ERROR "ZOVLUMO_RELEASE must be ON (the release) or OFF (a development build), "
                        "not '${_release}'")
  endif()
  set(_summary "")
  set(_not_set_up OFF)
  foreach(_kind SOFTWARE FIRMWARE)
    string(SUBSTRING "${_kind}" 0 1 _first)
    string(SUBSTRING "${_kind}" 1 -1 _rest)
    string(TOLOWER "${_rest}" _rest)
    if(_ZOVLUMO_${_kind}_UPDATE_SERVER STREQUAL "" OR _ZOVLUMO_${_kind}_PUBLIC_KEY STREQUAL "")
      string(APPEND _summary "${_first}${_rest} updates: not set up\n")
      set(_not_set_up ON)
    else()
      string(APPEND _summary "${_first}${_rest} updates: ${_ZOVLUMO_${_kind}_UPDATE_SERVER}, key set\n")
    endif()
  endforeach()
  if(_not_set_up)
    string(APPEND _summary
      "Updates are not set up in this build: set the servers and keys in the release file "
      "named by ZOVLUMO_RELEASE_CONFIG (README, \"Making a release\").\n")
  endif()
  set(ZOVLUMO_RELEASE_SETTINGS_FILE "${_file}" PARENT_SCOPE)
  set(ZOVLUMO_UPDATE_SUMMARY "${_summary}" PARENT_SCOPE)
endfunction()
