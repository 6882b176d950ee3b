# Helpers shared by the windows and tabs.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/common/WidgetsHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/common/WidgetsHelper.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/common)
