# One station per program folder (application/).
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/StationLock.h
  ${CMAKE_CURRENT_LIST_DIR}/application/StationLock.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/application)
