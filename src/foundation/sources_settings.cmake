# Settings model, its scrambled file, XML conversion, repository, borders
# and ICC profile folders.

# Key of the settings file scrambler: installation configuration. Every
# installation that exchanges settings files (export and import) must be
# built with the same key.
set(ZOVLUMO_SETTINGS_KEY "0x1d5e2f60a4b8c913" CACHE STRING
    "64-bit key of the settings file scrambler, as a hexadecimal number (0x...)")
if(NOT ZOVLUMO_SETTINGS_KEY MATCHES "^0[xX][0-9a-fA-F]+$")
  message(FATAL_ERROR "ZOVLUMO_SETTINGS_KEY must be a hexadecimal number such as 0x1d5e2f60a4b8c913")
endif()
string(LENGTH "${ZOVLUMO_SETTINGS_KEY}" _zov_key_length)
if(_zov_key_length GREATER 18)
  message(FATAL_ERROR "ZOVLUMO_SETTINGS_KEY is wider than 64 bits")
endif()
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/LMRepository.cpp PROPERTIES
  COMPILE_DEFINITIONS "ZOVLUMO_SETTINGS_KEY=${ZOVLUMO_SETTINGS_KEY}ULL")

list(APPEND ZOV_FOUNDATION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ColorRGBSetting.h
  ${CMAKE_CURRENT_LIST_DIR}/SimpleCrypt.h
  ${CMAKE_CURRENT_LIST_DIR}/SimpleCrypt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlConverter.h
  ${CMAKE_CURRENT_LIST_DIR}/XmlConverter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsModel.h
  ${CMAKE_CURRENT_LIST_DIR}/SettingsModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BorderModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BorderModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImagingUtils.h
  ${CMAKE_CURRENT_LIST_DIR}/ImagingUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IcmInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/IcmInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintersColorProfile.h
  ${CMAKE_CURRENT_LIST_DIR}/PrintersColorProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrinterMutex.h
  ${CMAKE_CURRENT_LIST_DIR}/PrinterMutex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LMRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/LMRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderSwap.h
  ${CMAKE_CURRENT_LIST_DIR}/FolderSwap.cpp
)
