# The record of prints still owed for each prepared print file.
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PreparedFileRecord.h
  ${CMAKE_CURRENT_LIST_DIR}/PreparedFileRecord.cpp
)
# The name of each prepared print file.
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PreparedFileName.h
  ${CMAKE_CURRENT_LIST_DIR}/PreparedFileName.cpp
)
# The release of the photo a print file was made from.
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PhotoRelease.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoRelease.cpp
)
# What became of the pages of the print files (one owner of their states).
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PageFate.h
  ${CMAKE_CURRENT_LIST_DIR}/PageFate.cpp
)
# The free buffers each printer has when it holds nothing, where a unit
# differs from its model.
list(APPEND ZOV_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BufferFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/BufferFigures.cpp
)
