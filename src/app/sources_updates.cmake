# Software and firmware updates (signed packages from the update server) and
# the settings archive (export and import of the repository's folders).

# Installation settings of the updates: a release's update settings
# (release_settings.cmake), read afresh at every configuration.
include(${CMAKE_CURRENT_LIST_DIR}/release_settings.cmake)
zov_read_release_settings()
if(NOT ZOVLUMO_RELEASE_SETTINGS_FILE STREQUAL "")
  # Edits of the file configure the build again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZOVLUMO_RELEASE_SETTINGS_FILE}")
  message(STATUS "Update settings (release file ${ZOVLUMO_RELEASE_SETTINGS_FILE}):\n${ZOVLUMO_UPDATE_SUMMARY}")
else()
  message(STATUS "Update settings:\n${ZOVLUMO_UPDATE_SUMMARY}")
endif()
# What tools/bootstrap.sh package tells of the package it made.
file(WRITE ${CMAKE_BINARY_DIR}/update-settings.txt "${ZOVLUMO_UPDATE_SUMMARY}")
# Updates come over https:// only. A build for tests may also take a plain
# http:// server on this machine (127.0.0.1 or localhost), never another one.
option(ZOVLUMO_UPDATE_TEST_SERVER
  "Also accept http://127.0.0.1 and http://localhost update servers (test builds only)" OFF)
set(ZOVLUMO_MAX_UPDATE_ARCHIVE_MB 512 CACHE STRING
    "Largest software or firmware update archive the station downloads, in MiB")
if(NOT ZOVLUMO_MAX_UPDATE_ARCHIVE_MB MATCHES "^[1-9][0-9]*$" OR ZOVLUMO_MAX_UPDATE_ARCHIVE_MB GREATER 8192)
  message(FATAL_ERROR "ZOVLUMO_MAX_UPDATE_ARCHIVE_MB must be a whole number of MiB from 1 to 8192")
endif()
foreach(_server ZOVLUMO_SOFTWARE_UPDATE_SERVER ZOVLUMO_FIRMWARE_UPDATE_SERVER)
  if("${${_server}}" STREQUAL "" OR "${${_server}}" MATCHES "^https://[-A-Za-z0-9.:_]+/?$")
  elseif(ZOVLUMO_UPDATE_TEST_SERVER AND "${${_server}}" MATCHES "^http://(127\\.0\\.0\\.1|localhost)(:[0-9]+)?/?$")
  else()
    message(FATAL_ERROR "${_server} must be https:// with a host and optional port such as "
      "https://updates.example.com (http://127.0.0.1 only with -DZOVLUMO_UPDATE_TEST_SERVER=ON), or empty")
  endif()
endforeach()
foreach(_key ZOVLUMO_SOFTWARE_PUBLIC_KEY ZOVLUMO_FIRMWARE_PUBLIC_KEY)
  if(NOT "${${_key}}" MATCHES "^[A-Za-z0-9+/=]*$")
    message(FATAL_ERROR "${_key} must be base64 text")
  endif()
endforeach()
if(ZOVLUMO_UPDATE_TEST_SERVER)
  set(_local_test_server 1)
else()
  set(_local_test_server 0)
endif()
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/updates/UpdateSettings.cpp PROPERTIES
  COMPILE_DEFINITIONS
  "ZOVLUMO_SOFTWARE_UPDATE_SERVER=\"${ZOVLUMO_SOFTWARE_UPDATE_SERVER}\";ZOVLUMO_FIRMWARE_UPDATE_SERVER=\"${ZOVLUMO_FIRMWARE_UPDATE_SERVER}\";ZOVLUMO_SOFTWARE_PUBLIC_KEY=\"${ZOVLUMO_SOFTWARE_PUBLIC_KEY}\";ZOVLUMO_FIRMWARE_PUBLIC_KEY=\"${ZOVLUMO_FIRMWARE_PUBLIC_KEY}\";ZOVLUMO_LOCAL_TEST_SERVER=${_local_test_server};ZOVLUMO_MAX_UPDATE_ARCHIVE_MB=${ZOVLUMO_MAX_UPDATE_ARCHIVE_MB}")

list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/updates/UpdateSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/UpdateSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/PackageSignature.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/PackageSignature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/UpdateInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/UpdateInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/UpdateFetcher.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/UpdateFetcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/UpdateFetchFailure.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/UpdateFetchFailure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/VerifiedUnpack.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/VerifiedUnpack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/FirmwarePackage.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/FirmwarePackage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/FirmwareUpdateCache.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/FirmwareUpdateCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/FirmwareUpdateFlow.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/FirmwareUpdateFlow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/SoftwareUpdateFlow.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/SoftwareUpdateFlow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/SettingsArchive.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/LogArchive.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/LogArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/SettingsArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updates/SettingsTransfer.h
  ${CMAKE_CURRENT_LIST_DIR}/updates/SettingsTransfer.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/updates)
# The signature check uses OpenSSL's libcrypto (deferred: zov_app is defined
# after this file is read).
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
  CALL target_link_libraries zov_app PUBLIC OpenSSL::Crypto)
