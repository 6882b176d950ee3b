# What the start-up tells the operator when the station cannot start.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/StartupReport.h
  ${CMAKE_CURRENT_LIST_DIR}/application/StartupReport.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/application)
