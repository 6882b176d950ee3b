# What the watch-folder intake needs to lose nothing: a file's identity on
# disk, the check that an image file is whole, and writes that survive a
# power cut.
list(APPEND ZOV_FOUNDATION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FileIdentity.h
  ${CMAKE_CURRENT_LIST_DIR}/FileIdentity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageFileCheck.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageFileCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DurableFile.h
  ${CMAKE_CURRENT_LIST_DIR}/DurableFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LatestFileWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/LatestFileWriter.cpp
)
