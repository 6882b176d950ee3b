# Widgets and helpers shared by several windows: the flow layout, the
# layout helper, the eliding label and the frame with handles of the crop and border editors.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/common/FlowLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/common/FlowLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/WidgetsHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/common/WidgetsHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/FrameHandles.h
  ${CMAKE_CURRENT_LIST_DIR}/common/FrameHandles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/ElidedLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/common/ElidedLabel.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/common)
