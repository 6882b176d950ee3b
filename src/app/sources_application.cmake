# The application object and service hub.
list(APPEND ZOV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LMApplication.h
  ${CMAKE_CURRENT_LIST_DIR}/LMApplication.cpp
)
