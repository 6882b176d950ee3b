# The stop signals (SIGTERM, SIGINT, SIGHUP) quit the station as its window
# does (application/).
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/QuitOnSignals.h
  ${CMAKE_CURRENT_LIST_DIR}/application/QuitOnSignals.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/application)
