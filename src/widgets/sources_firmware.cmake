# The printer firmware update tab and its printer rows.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/firmware/FirmwareUpdatePrinterWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/firmware/FirmwareUpdatePrinterWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/firmware/FirmwareUpdateSettingTab.h
  ${CMAKE_CURRENT_LIST_DIR}/firmware/FirmwareUpdateSettingTab.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/firmware)
