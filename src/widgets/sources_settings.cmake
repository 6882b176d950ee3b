# The general settings tab.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settings/SettingsSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/settings/SettingsSettingTab.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/settings)
