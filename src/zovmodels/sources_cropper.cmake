# The crop queue of the watch-folder road (its photo items live in the
# application library, which this library links in turn).
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ZovCropResult.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovCropItem.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovImageCropper.h
  ${CMAKE_CURRENT_LIST_DIR}/ZovImageCropper.cpp
)
