# The photo pipeline (photo/): photo items and their crop task, the crop
# queue that drives them, the orientation and border helpers, the Velk
# enhancement command and the colour correction values.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/photo/BorderFrame.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/BorderFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/photo/ColorCorrections.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ColorCorrections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/photo/CropTask.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/CropTask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/photo/ExifTags.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ImageCommand.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ImageOrientation.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ImageOrientation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/photo/PhotoItem.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/PhotoItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/photo/PhotoItemRecords.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/Product.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/VelkImageCommand.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/VelkImageCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/photo/ZovCropResult.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ZovCropItem.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ZovImageCropper.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ZovImageCropper.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/photo)
# The Velk enhancement is called in the velkfx library (zov_app is defined
# after this file is read, hence the deferred call).
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
  CALL target_link_libraries zov_app PUBLIC velkfx)
