# The main window and its dialogs, the station's look, and two auxiliary
# widgets beside the shared ones in common/.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainWindow.ui
  ${CMAKE_CURRENT_LIST_DIR}/style/StationStyle.h
  ${CMAKE_CURRENT_LIST_DIR}/style/StationStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/StretchedLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/common/StretchedLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/PleaseWaitDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/common/PleaseWaitDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/PrinterDashboardLineWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/window/PrinterDashboardLineWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/ZovPrinterSummaryDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/window/ZovPrinterSummaryDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/SoftwareSummaryDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/window/SoftwareSummaryDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/EventRegistryViewerDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/window/EventRegistryViewerDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/OptionsContainerDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/window/OptionsContainerDialog.cpp
)
list(APPEND ZOV_WIDGETS_INCLUDE_DIRS
  ${CMAKE_CURRENT_LIST_DIR}/style
  ${CMAKE_CURRENT_LIST_DIR}/window
)
