# The about tab: product line and the station's own software update.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/about/AboutSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/about/AboutSettingTab.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/about)
