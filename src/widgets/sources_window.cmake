# The main window and its dialogs, the shared widgets and the station's look.
list(APPEND ZOV_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainWindow.ui
  ${CMAKE_CURRENT_LIST_DIR}/style/StationStyle.h
  ${CMAKE_CURRENT_LIST_DIR}/style/StationStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shared/WidgetsHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/shared/WidgetsHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shared/FlowLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/shared/FlowLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shared/StretchedLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/shared/StretchedLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shared/PleaseWaitDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/shared/PleaseWaitDialog.cpp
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
  ${CMAKE_CURRENT_LIST_DIR}/shared
  ${CMAKE_CURRENT_LIST_DIR}/window
)
