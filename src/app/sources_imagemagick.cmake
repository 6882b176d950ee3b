# The photo pipeline's ImageMagick commands (photo/): EXIF tags and colour
# correction. The tools are located and run by ChildProgram (src/foundation).
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/photo/ImageMagickHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/photo/ImageMagickHelper.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/photo)
