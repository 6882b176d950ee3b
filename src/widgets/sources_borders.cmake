# The borders and partial-matte tabs and the border editor.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/borders/BorderServices.h
  ${CMAKE_CURRENT_LIST_DIR}/borders/BorderServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/borders/BorderImageFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/borders/BorderImageFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/borders/AdjustBorderScene.h
  ${CMAKE_CURRENT_LIST_DIR}/borders/AdjustBorderScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/borders/EditBorderDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/borders/EditBorderDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/borders/AvailableBorderWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/borders/AvailableBorderWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/borders/BorderListSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/borders/BorderListSettingTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/borders/BordersSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/borders/BordersSettingTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/borders/PartialMatteSettingsTab.h
  ${CMAKE_CURRENT_LIST_DIR}/borders/PartialMatteSettingsTab.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/borders)
