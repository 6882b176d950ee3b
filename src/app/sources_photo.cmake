# The photo pipeline: photo items and their crop task, the orientation and
# border helpers, the Velk enhancement command, the colour correction values
# and the process's private temporary folder.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BorderFrame.h
  ${CMAKE_CURRENT_LIST_DIR}/BorderFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorCorrections.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorCorrections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CropTask.h
  ${CMAKE_CURRENT_LIST_DIR}/CropTask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExifTags.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageCommand.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageOrientation.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageOrientation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoItem.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoItemRecords.h
  ${CMAKE_CURRENT_LIST_DIR}/Product.h
  ${CMAKE_CURRENT_LIST_DIR}/TempFolder.h
  ${CMAKE_CURRENT_LIST_DIR}/TempFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelkImageCommand.h
  ${CMAKE_CURRENT_LIST_DIR}/VelkImageCommand.cpp
)
# The Velk enhancement is called in the velkfx library (zov_app is defined
# after this file is read, hence the deferred call).
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
  CALL target_link_libraries zov_app PUBLIC velkfx)
