# Names in the watch folders that are not valid UTF-8 (application/).
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/UndecodableNames.h
  ${CMAKE_CURRENT_LIST_DIR}/application/UndecodableNames.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/application)
