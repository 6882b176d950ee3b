# One station per program folder.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StationLock.h
  ${CMAKE_CURRENT_LIST_DIR}/StationLock.cpp
)
