# The e-mail alerts tab.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/email/EmailAlertSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/email/EmailAlertSettingTab.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/email)
