# The ICC profiles tab and its check of added profile files.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/icm/IccProfileCheck.h
  ${CMAKE_CURRENT_LIST_DIR}/icm/IccProfileCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icm/IcmSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/icm/IcmSettingTab.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/icm)
