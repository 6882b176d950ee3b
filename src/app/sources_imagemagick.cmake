# Runs of the ImageMagick command-line tools (photo/).
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/photo/ImageMagickHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ImageMagickHelper.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/photo)
