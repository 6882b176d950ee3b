# The options dialog's tab base and the factory that builds its tabs.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/options/ISettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/options/ISettingTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options/SettingTabFactory.h
  ${CMAKE_CURRENT_LIST_DIR}/options/SettingTabFactory.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/options)
