# Widgets and helpers shared by several windows: the flow layout, the
# layout helper, the frame with handles of the crop and border editors,
# the label that elides a long text, the rule that input widgets take the
# mouse wheel only when focused.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/common/FlowLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/common/FlowLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/WidgetsHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/common/WidgetsHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/FrameHandles.h
  ${CMAKE_CURRENT_LIST_DIR}/common/FrameHandles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/ElidedLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/common/ElidedLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/WheelGuard.h
  ${CMAKE_CURRENT_LIST_DIR}/common/WheelGuard.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/common)
