# Printing by hand: the prints tab of the options dialog, its photo tiles and
# the crop dialog.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/prints/PrintsSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/prints/PrintsSettingTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prints/PhotoItemPreview.h
  ${CMAKE_CURRENT_LIST_DIR}/prints/PhotoItemPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prints/CropDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/prints/CropDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prints/CropScene.h
  ${CMAKE_CURRENT_LIST_DIR}/prints/CropScene.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/prints)
