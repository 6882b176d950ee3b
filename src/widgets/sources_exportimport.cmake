# Export and import of the station's settings, export of the logs.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/exportimport/ExportImportSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/exportimport/ExportImportSettingTab.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/exportimport)
