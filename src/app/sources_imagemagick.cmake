# Runs of the ImageMagick command-line tools.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ColorProfileInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageMagickHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageMagickHelper.cpp
)
