# What the start-up tells the operator when the station cannot start, and
# the check that it has a display at all.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/DisplayCheck.h
  ${CMAKE_CURRENT_LIST_DIR}/application/DisplayCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application/StartupReport.h
  ${CMAKE_CURRENT_LIST_DIR}/application/StartupReport.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/application)
