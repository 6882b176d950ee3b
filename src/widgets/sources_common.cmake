# Widgets and helpers shared by several windows: the flow layout and the
# layout helper.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/common/FlowLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/common/FlowLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/WidgetsHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/common/WidgetsHelper.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/common)
