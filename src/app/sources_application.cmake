# The application object and service hub (application/).
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application/LMApplication.h
  ${CMAKE_CURRENT_LIST_DIR}/application/LMApplication.cpp
)
list(APPEND ZOV_APP_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/application)
